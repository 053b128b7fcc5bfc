#pragma once

#include "base/Color.h"
#include "zmlibrary/controls/buttons/Button.h"

namespace mw::zm {

/// Shows any node, tinted and shrunk while it is pressed.
class ButtonBaseBasic : public ButtonBase {
public:
    struct Look {
        Color color;
        Vec2 scale{1, 1};
    };

    struct Config {
        /// To follow the tint it must be a picture, a text or a `TintableGroup`.
        std::function<std::shared_ptr<Node>()> contents;
        /// Of the touch area; that of the contents when absent.
        std::optional<Size> size;
        ButtonActions action;
        Look pressedParams{Color::gray(0.75), {0.9, 0.9}};
        Look releasedParams;
    };

    ButtonBaseBasic(const SkeletonServices& services, Config config);

    [[nodiscard]] Node& contents() const { return *contents_; }

    void pressed() override { show(pressed_); }
    void released() override { show(released_); }

private:
    void show(const Look& look);

    std::shared_ptr<Node> contents_;
    Look pressed_;
    Look released_;
};

class ButtonBasic : public ButtonOf<ButtonBaseBasic> {
public:
    using ButtonOf::ButtonOf;
};

} // namespace mw::zm
