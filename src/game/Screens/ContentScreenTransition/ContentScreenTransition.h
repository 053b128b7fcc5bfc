#pragma once

#include "game/Screens/MainStack.h"

namespace mw::zm {
class ZMSkeleton;
}

namespace mw::game {

/// The cover that closes over the main stack and opens again. It opens once when it is started.
class ContentScreenTransition final : public Group, public zm::ZMGameObject {
public:
    explicit ContentScreenTransition(const zm::SkeletonServices& services);

    /// Closes, calls `onFadeIn`, and goes on with `fadeOut`. Each replaces whatever the cover was doing.
    void fadeIn(FadeCallbacks callbacks);
    /// Opens, and calls `onFadeOut`.
    void fadeOut(FadeCallbacks callbacks);

private:
    void play(std::string_view animation, std::function<void()> onComplete);

    std::shared_ptr<zm::ZMSkeleton> skeleton_;
    std::function<void()> onComplete_;
};

} // namespace mw::game
