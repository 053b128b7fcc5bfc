#pragma once

#include "engine/scene/Transitions.h"
#include "engine/widgets/Control.h"
#include "zmlibrary/controls/buttons/ButtonActions.h"
#include "zmlibrary/controls/buttons/PushButtonLooks.h"

namespace mw {
class Engine;
}

namespace mw::zm {

class ButtonLabel;
struct StyleServices;

/// What a push button falls back on where its options are silent.
struct PushButtonTheme {
    /// The later generation of themes has a larger, lighter label, which fades while it is pressed.
    bool laterGeneration = false;
    std::optional<Size> size;
    std::optional<std::string> font;
    std::optional<double> fontSize;
    /// Only the later generation reads it.
    std::optional<DefaultAndOver<Color>> labelColor;
};

/// A control with a released and a pressed look, a label and optional extra content. It has no lifecycle, is
/// placed by its centre, and claims every touch that reaches it, enabled or not.
class PushButton : public Control {
public:
    struct Options {
        PushButtonLook look;
        /// A sheet look ignores it.
        std::optional<Size> size;
        ControlPlacement placement;
        std::string id = "button";

        std::string label;
        /// Black, and white while pressed, when absent.
        std::optional<DefaultAndOver<Color>> labelColor;
        DefaultAndOver<Vec2> labelScale{{1, 1}};
        std::optional<std::string> font;
        std::optional<double> fontSize;
        /// Of the label's box; 0 fits the text.
        double labelWidth = 0;
        double labelHeight = 0;
        /// Centred when absent.
        std::optional<Align> labelAlign;
        Vec2 labelOffset;
        bool emboss = false;

        /// Offset from the centre of the look.
        DefaultAndOver<ExtraContent> extraContent;
        /// Its place among the button's children, 0 being under the look; on top when absent.
        std::optional<std::size_t> extraContentIndex;

        bool isEnabled = true;
        /// The target of their events is the button. A touch cancelled inside it counts as a release.
        ButtonAction onPress;
        ButtonAction onRelease;
        std::function<void(const TouchEvent&, bool withinBounds)> onDrag;
        /// Hears every phase in place of the three above, with an end outside the button as a cancellation.
        /// Given together with `onPress` or `onRelease`, none of them is called.
        ButtonAction onEvent;
    };

    PushButton(const StyleServices& services, Options options, const PushButtonTheme& theme = {});

    void setLabel(std::string text);
    [[nodiscard]] std::string getLabel() const;
    /// Disabling a button that is held lets it go.
    void setEnabled(bool enabled);
    [[nodiscard]] bool isPressed() const { return isOver_; }
    /// These colour the look; the label has its own colours unless it is the look.
    void setFillColor(const Color& color);
    void setStrokeColor(const Color& color);

    /// Drops `onPress`, `onDrag` and `onRelease`.
    void removeTouchListeners();
    void loseFocus() override;

private:
    void addLabel(const StyleServices& services, const PushButtonTheme& theme);
    void alignLabel();
    void addExtraContent();
    void show(bool isOver);
    bool touch(TouchEvent event);
    void follow(const TouchEvent& event, bool inside);

    Engine& engine_;
    Options options_;
    bool fadesLabel_;
    std::shared_ptr<PushButtonFace> face_;
    std::shared_ptr<ButtonLabel> label_;
    Transition labelFade_;
    bool isOver_ = false;
    /// The touch that began on the button and is being followed.
    std::optional<int> touchId_;
};

} // namespace mw::zm
