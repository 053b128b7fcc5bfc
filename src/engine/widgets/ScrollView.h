#pragma once

#include "base/Color.h"
#include "engine/scene/Transitions.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/ScrollAxis.h"

namespace mw {

class Engine;

/// A window on larger content, moved by dragging, by momentum and by the mouse wheel.
class ScrollView : public Control {
public:
    struct Options {
        ControlPlacement placement;
        Size size;
        /// How far the content is taken to reach; where absent, its far edge is measured.
        std::optional<double> scrollWidth;
        std::optional<double> scrollHeight;
        bool horizontalScrollDisabled = false;
        bool verticalScrollDisabled = false;
        bool isBounceEnabled = true;
        /// The share of its speed that coasting content keeps each frame.
        double friction = 0.965;
        bool hideBackground = false;
        Color backgroundColor;
        std::shared_ptr<const Mask> mask;
        /// Hears the touches that the view follows.
        std::function<void(const TouchEvent&)> listener;
    };

    struct Scroll {
        /// Offsets, kept within the content's reach; an absent one stays.
        std::optional<double> x;
        std::optional<double> y;
        Milliseconds time = 400ms;
        Milliseconds delay{};
        /// Called when the scroll is over, even if it had no way to go or the player or another scroll cut
        /// it short, so it is a safe place to undo a lock.
        std::function<void()> onComplete;
    };

    ScrollView(Engine& engine, Options options);

    /// What scrolls. Its origin is the view's top left corner when the offset is (0, 0).
    [[nodiscard]] Group& content() const { return *content_; }
    /// 0 at the top and at the left, negative further on, and beyond its range while the content bounces.
    [[nodiscard]] Vec2 offset() const { return content_->position(); }

    void setScrollWidth(double width) { options_.scrollWidth = width; }
    void setScrollHeight(double height) { options_.scrollHeight = height; }
    void scrollToPosition(Scroll scroll);

    /// Goes on with a touch that began on something in the content.
    void takeFocus(const TouchEvent& event);
    void loseFocus() override;

protected:
    void finalize() override;

private:
    bool touch(const TouchEvent& event);
    bool wheel(const WheelEvent& event);
    void grab(const TouchEvent& event);
    void measureReach();
    void step();
    void showOffset();

    Engine& engine_;
    Options options_;
    Group* content_ = nullptr;
    ScrollAxis horizontal_;
    ScrollAxis vertical_;
    std::optional<int> touchId_;
    /// On the stage, so that a view that is moved as it scrolls does not feed back into the drag.
    Vec2 grabPoint_;
    Transition scroll_;
    Subscription stepping_;
};

} // namespace mw
