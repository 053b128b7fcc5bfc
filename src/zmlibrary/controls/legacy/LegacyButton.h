#pragma once

#include "base/Color.h"
#include "engine/render/Fonts.h"
#include "engine/scene/Group.h"

namespace mw::zm {

struct StyleServices;

/// The library's oldest button: two images and a label that may be embossed.
class LegacyButton : public Group {
public:
    struct Event {
        enum class Phase { Press, Release };

        Phase phase;
        /// From the button's top left corner on the stage.
        Vec2 position;
        LegacyButton& target;
    };

    /// The answer of a callback says whether the touch is claimed; without one it is not.
    struct Params {
        std::shared_ptr<Node> defaultSrc;
        std::shared_ptr<Node> overSrc;
        std::optional<double> overAlpha;
        std::optional<double> overScale;

        std::optional<std::string> text;
        double size = 20;
        std::string font{kSystemFontBold};
        Color textColor;
        Vec2 offset;
        bool emboss = false;

        std::function<bool(const TouchEvent&)> onPress;
        std::function<bool(const TouchEvent&)> onRelease;
        /// Takes the place of the other two.
        std::function<bool(const Event&)> onEvent;
        Vec2 position;
        std::string id;
    };

    LegacyButton(const StyleServices& services, Params params);

    [[nodiscard]] const std::string& id() const { return params_.id; }
    void setText(const std::string& text);
    /// While the button is selected, its two images swap roles.
    void setPressed(bool pressed);
    void setSelected(bool selected);
    /// An inactive button lets new touches pass.
    void setActive(bool active) { isActive_ = active; }

private:
    bool touch(const TouchEvent& event);
    bool report(Event::Phase phase, const TouchEvent& event);

    const StyleServices& services_;
    Params params_;
    std::shared_ptr<Group> label_;
    bool isActive_ = true;
    bool isSelected_ = false;
    bool isFocus_ = false;
};

/// Legacy buttons of which one shows at a time; a release moves on to the next.
class LegacyStateButton : public Group {
public:
    struct State {
        std::shared_ptr<Node> image;
        std::shared_ptr<Node> overImage;
        std::function<void()> onPress;
        std::function<void()> onRelease;
    };

    /// Fewer than two states is an error. Without `defaultVisible`, an index from 0, none shows.
    LegacyStateButton(const StyleServices& services, const std::vector<State>& states,
                      std::optional<std::size_t> defaultVisible);
};

} // namespace mw::zm
