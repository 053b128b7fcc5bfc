#pragma once

#include "game/Screens/Routes.h"
#include "zmlibrary/stage/Content.h"
#include "zmlibrary/stage/StageServices.h"

namespace mw::game {

/// A content that dims what lies under it, and animates in and out with touches and the back key locked.
/// The back key and a touch on the dimmed background close it.
class Modal : public zm::Content {
public:
    /// Ignored unless it is active. `onClose` is not called.
    void finish(std::function<void()> callback = {}, bool keepSoundAlive = false) override;
    /// The action of the close button and of the back key: a click, then a finish with `onClose`.
    virtual void closeButtonEvent() = 0;

    /// From its start until it begins to leave.
    [[nodiscard]] bool isActive() const { return active_; }

protected:
    Modal(const zm::StageServices& services, zm::ZMContentStack& stack, zm::Route route);

    /// An override of either must call it.
    void onStart() override;
    void onStop() override { active_ = false; }

    /// Each calls `done` at its end. The background is seen to.
    virtual void animateIn(std::function<void()> done) = 0;
    virtual void animateOut(std::function<void()> done) = 0;
    /// When the in-animation has ended.
    virtual void onOpened() {}
    virtual void onBackgroundTouched() = 0;

    [[nodiscard]] Node& background() const { return *background_; }

private:
    void lockInput();
    void unlockInput();

    const zm::StageServices& services_;
    std::shared_ptr<Node> background_;
    bool active_ = false;
};

} // namespace mw::game
