#pragma once

#include "zmlibrary/stage/ZMContentStack.h"

#include <deque>

namespace mw::zm {
struct SkeletonServices;
}

namespace mw::game {

class ContentScreenTransition;
class Screen;

struct FadeCallbacks {
    /// While the cover is closed.
    std::function<void()> onFadeIn;
    /// When it is open again, just before the locks are lifted.
    std::function<void()> onFadeOut;
};

/// The stack of full screens, which change under a fade.
class MainStack final : public zm::ZMContentStack {
public:
    /// The cover belongs directly above this stack, and the banners above that.
    MainStack(const zm::SkeletonServices& services, ContentScreenTransition& cover, Group& bannerStack);

    /// Locks this stack, the banners and the back key, but not the popups, while the cover closes and opens.
    /// A fade that is asked for during another follows it.
    void fade(FadeCallbacks callbacks = {});
    [[nodiscard]] bool isFading() const { return !fades_.empty(); }

    /// The screen on show, also when slides or a prompt lie over it. Null while the game loads.
    [[nodiscard]] Screen* currentScreen() const;
    /// Whether there is a screen that others may finish.
    [[nodiscard]] bool canLeave() const;
    /// For a popup or a banner that leads elsewhere: finishes everything on the stack from the top down, and
    /// then opens `next`. Does nothing unless `canLeave`.
    void leaveFor(zm::Route next);

private:
    void beginFade();
    void endFade();

    ContentScreenTransition& contentScreenTransition_;
    Group& bannerStack_;
    /// The first is running.
    std::deque<FadeCallbacks> fades_;
};

} // namespace mw::game
