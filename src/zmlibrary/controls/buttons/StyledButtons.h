/// The style factory's buttons. What it makes has no parent yet.
#pragma once

#include "zmlibrary/controls/buttons/ZMStateButton.h"
#include "zmlibrary/style/ImageStyles.h"

namespace mw::zm {

struct ButtonStyle {
    static constexpr std::string_view kCategory = "buttons";

    /// With a sheet, the style names both of the two images or else all of the slices.
    SheetRef imageSheet;
    std::string defaultImage;
    std::string overImage;
    /// Row by row from the top left.
    std::array<std::string, 9> sliceImages;
    std::array<std::string, 9> sliceOverImages;
    /// Takes the frames from the current locale's sheet, if that has them.
    bool localize = false;

    /// The label's font and colours, the size of a nine-slice button, the look where there is no sheet…
    PushButton::Options options;
};

struct ButtonParams {
    StyleRef<ButtonStyle> style;
    std::string label;
    /// Of the centre.
    double x = 0;
    double y = 0;
    /// Each wins over the style's.
    std::optional<Size> size;
    std::optional<double> labelWidth;
    std::optional<double> labelHeight;
    /// The style's is not used.
    Align labelAlign = Align::Center;

    ButtonAction onPress;
    ButtonAction onRelease;
    std::function<void(const TouchEvent&, bool withinBounds)> onDrag;
    ButtonAction onEvent;
    DefaultAndOver<ExtraContent> extraContent;
    std::string id = "bt";
    StyleSheetRef styleSheet;
};

struct StateButtonParams {
    struct State {
        /// Here the style's size, label box and alignment win, and the position is not used.
        ButtonParams button;
        std::optional<ZMStateButton::Key> state;
    };

    std::vector<State> states;
    ZMStateButton::Key initialState = 0;
    double x = 0;
    double y = 0;
};

/// A frame that the sheet lacks is an error.
[[nodiscard]] PushButton::Options getButtonParamsForStyle(const StyleServices& services,
                                                          const StyleRef<ButtonStyle>& style,
                                                          const StyleSheetRef& styleSheet = {});
[[nodiscard]] std::shared_ptr<PushButton> newButton(const StyleServices& services,
                                                    const ButtonParams& params);
[[nodiscard]] std::shared_ptr<ZMStateButton> newStateButton(const StyleServices& services,
                                                            const StateButtonParams& params);

} // namespace mw::zm
