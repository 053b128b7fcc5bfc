/// The looks of the library's boxes. A caller changes what it likes in a copy; positions are from the
/// centre of the box.
#pragma once

#include "zmlibrary/controls/buttons/ButtonOld.h"
#include "zmlibrary/services/ZMContents/LibraryAssets.h"
#include "zmlibrary/style/PanelStyles.h"

namespace mw::zm {

namespace boxStyles {

[[nodiscard]] TextStyle text(double size);
/// `pressedRise` lifts the label while the button is held.
[[nodiscard]] ButtonOld::Style shortButton(double fontSize, double pressedRise = 0);
[[nodiscard]] ButtonOld::Style longButton(double fontSize, double pressedRise = 0);
[[nodiscard]] ButtonOld::Style disabledButton(double fontSize);
/// A strip that is as wide as it is asked to be.
[[nodiscard]] BoxStyle strip();

} // namespace boxStyles

/// What every box has.
struct BoxStylesheet {
    struct Sound {
        std::string button = libraryAssets::kSFXButton;
        std::string group = libraryAssets::kSoundsGroup;
    };

    BackgroundStyle background{.color = kBlack.withAlpha(0.75)};
    /// Without it the buttons are silent.
    std::optional<Sound> sound = Sound();
};

struct BoxButton {
    ButtonOld::Style style;
    Vec2 position;
    double scale = 1;
};

struct RatingStylesheet : BoxStylesheet {
    BoxStyle box = boxStyles::strip();
    Size boxDimensions{320, 112};
    TextStyle title = boxStyles::text(14);
    Vec2 titlePosition{0, -23};
    double titleWidth = 300;

    /// The row places the buttons.
    BoxButton rateButton{boxStyles::longButton(15, 3)};
    BoxButton rateLaterButton{boxStyles::shortButton(10, 3)};
    BoxButton rateCancelButton{boxStyles::shortButton(10, 3)};
    Vec2 rowPosition{0, 28};
    /// The gap after a button, and how much lower the next one stands.
    Vec2 buttonOffset{5, 0};
};

struct ScreeningStylesheet : BoxStylesheet {
    struct StyledBox {
        BoxStyle style;
        Size size{320, 220};
    };

    std::string imageSheet = libraryAssets::kFeedbackSheet;
    /// In place of the sheet's "box_rating".
    std::optional<StyledBox> boxParams;
    TextStyle title = boxStyles::text(12);
    Vec2 titlePosition{0, -60};

    Vec2 starsPosition{0, -15};
    Vec2 starOffset{40, 0};
    TextStyle starsText = boxStyles::text(15);
    Vec2 starsTextPosition{0, 17};

    BoxButton later{boxStyles::shortButton(15, 3), {-65, 53}};
    BoxButton confirm{boxStyles::longButton(15, 3), {65, 53}};
    ButtonOld::Style confirmDisabled = boxStyles::disabledButton(15);
};

struct BlockedVersionStylesheet : BoxStylesheet {
    ImageParams boxImage{"box_rating", libraryAssets::kFeedbackSheet};
    TextStyle title = boxStyles::text(15);
    Vec2 titlePosition{0, -60};
    double titleWidth = 240;
    BoxButton confirm{boxStyles::longButton(15), {0, 18}, 1.25};
    BoxButton later{boxStyles::shortButton(15), {0, 62}, 0.75};
};

} // namespace mw::zm
