/// The looks of the library's boxes. A caller changes what it likes in a copy; positions are from the
/// centre of the box.
#pragma once

#include "zmlibrary/controls/buttons/ButtonOld.h"
#include "zmlibrary/services/ZMContents/LibraryAssets.h"
#include "zmlibrary/services/links/ZMLegalLinks.h"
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
/// A page of any size, in the binding of the tiles sheet.
[[nodiscard]] BoxStyle page(const std::string& tilesSheet);
/// The ribbon across the top of a page, as wide as the page.
[[nodiscard]] BoxStyle ribbon(const std::string& tilesSheet);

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

/// A page with a ribbon over its top edge, where the title is.
struct PageStylesheet : BoxStylesheet {
    std::string imageSheet;
    Size boxDimensions;
    BoxStyle box;
    /// Centred on the top edge.
    std::optional<BoxStyle> header;
    double headerHeight = 56;
    std::optional<ImageParams> icon;
    Vec2 iconPosition{-100, -125};
    std::optional<ImageParams> titleHolder;
    Vec2 titleHolderPosition;
    TextStyle title{std::string(kSystemFontBold), 15, kWhite};
    Vec2 titlePosition;
    double titleWidth = 0;
};

struct ParentalGateStylesheet : PageStylesheet {
    struct Keypad {
        double xOffset = 55;
        double yOffset = 55;
        /// Of the first row; the rows run downwards.
        double initialY = -50;
    };

    ParentalGateStylesheet();

    ImageParams answerBox;
    Vec2 answerPosition{40, -103};
    /// Where absent, the answer is at the answer box's centre, and the question ends at its left edge.
    std::optional<Vec2> answerTextPosition;
    std::optional<Vec2> questionPosition;
    /// Of the question and the answer.
    TextStyle answerText = boxStyles::text(22);

    ButtonOld::Style number;
    /// The erase button; without it, a number key without a label that shows `eraseImage`.
    std::optional<ButtonOld::Style> erase;
    std::optional<ImageParams> eraseImage;
    ButtonOld::Style close;
    Keypad keypad;
};

struct YearPickerStylesheet : PageStylesheet {
    struct Wheel {
        ImageParams background;
        ImageParams top;
        std::string mask = libraryAssets::kYearPickerMask;
        double maxLimitedSize = 80;
        double maxScrollableSize = 70;
        double minScrollableSize = -60;
        double scrollSize = 120;
        Vec2 touchAreaOffset{0, -57};
        Vec2 cellTextOffset;
    };

    YearPickerStylesheet();

    TextStyle subtitle = boxStyles::text(16);
    Vec2 subtitlePosition{0, -116};
    double subtitleWidth = 0;
    TextStyle years = boxStyles::text(18);
    /// Of its centre.
    Vec2 yearPickerPosition{0, -10};
    Wheel scrollPicker;
    /// The down arrow is this one turned round.
    ButtonOld::Style arrow;
    BoxButton confirm;
    ExternalLinkStyle externalLink;
    /// Of the lower line: the privacy policy stands on a line of its own above it.
    Vec2 externalLinksPosition{0, 142};
};

} // namespace mw::zm
