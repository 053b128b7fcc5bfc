#pragma once

#include "base/Signal.h"
#include "zmlibrary/controls/buttons/ButtonActions.h"

#include <optional>

namespace mw {
class Group;
class Rect;
} // namespace mw

namespace mw::zm {

struct StageServices;

/// How a button looks and what it does.
class ButtonBehaviour {
public:
    virtual ~ButtonBehaviour() = default;

    /// The finger has come inside.
    virtual void pressing() { pressed(); }
    /// The settled looks.
    virtual void pressed() {}
    virtual void released() {}
    /// The finger has left or lifted.
    virtual void releasing() { released(); }

    [[nodiscard]] virtual const ButtonActions& actions() const = 0;
};

/// Makes a group a button: it lays an invisible touch area on it and follows one finger at a time through it.
///
/// A finger that slides onto the button is adopted. The back key is locked while the button is held. An event
/// with the id 0 stands for a touch without identity, such as a tap made up by the program.
class ZMButton {
public:
    /// To be a member of `group`, as `behaviour` is to be the group itself or a part of it. It starts active.
    ZMButton(const StageServices& services, Group& group, ButtonBehaviour& behaviour, Size size);
    ZMButton(const ZMButton&) = delete;
    ZMButton& operator=(const ZMButton&) = delete;

    /// Centred on the group's origin until it is moved; the bounds move with it.
    [[nodiscard]] Node& touchArea() const;
    void setTouchAreaPosition(Vec2 position);
    /// Builds the touch area anew, on top, idle and inactive.
    void setupInteraction();
    /// Draws the touch area while it is active.
    void setDebug(bool debug);

    /// An inactive button lets touches pass, but follows one that it already has to its end.
    void setActive(bool active);
    [[nodiscard]] bool isActive() const;

    /// For a point of the stage; the edges count as inside.
    [[nodiscard]] bool isInBounds(Vec2 point) const;
    /// Whether the finger is inside; nothing without a finger.
    [[nodiscard]] std::optional<bool> getTouchState() const { return touchIsInBounds_; }

    /// Ends the touch without a click. Without an event it applies whichever finger the button has, or none.
    void cancelTouch(const TouchEvent& event = {});

private:
    bool touch(const TouchEvent& event);
    void begin(const TouchEvent& event);
    void move(const TouchEvent& event);
    bool finish(const TouchEvent& event);
    bool report(const TouchEvent& event);
    void show(void (ButtonBehaviour::*look)());
    void becomeIdle();

    const StageServices& services_;
    Group& group_;
    ButtonBehaviour& behaviour_;
    Size size_;
    bool debug_ = false;
    std::shared_ptr<Rect> touchArea_;
    Subscription touches_;
    Subscription removal_;

    std::optional<int> touchID_;
    std::optional<bool> touchIsInBounds_;
    /// The owner of the button's lock on the back key, which lapses when this is let go.
    std::shared_ptr<void> backKeyLock_;
};

} // namespace mw::zm
