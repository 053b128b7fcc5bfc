#pragma once

#include "zmlibrary/stage/Content.h"

namespace mw::zm {

/// Dims the screen and lifts a text field above it. Touches on the stack and the back key are locked during
/// the lift and during the fade at the end.
class ZMTextFieldInputHighlightPopup final : public Content {
public:
    struct Params {
        /// Moves into the pop-up and keeps its place on screen. It goes with the pop-up unless it is taken
        /// back first.
        std::weak_ptr<Node> textField;
        /// Where the lift takes it.
        Vec2 position;
        Milliseconds animationTime{};
        /// Called at the end of the lift.
        std::function<void()> onStartCallback;
        /// Called when the pop-up stops with the field still in it: the last chance to take it back.
        std::function<void()> onStopWithField;
    };

    ZMTextFieldInputHighlightPopup(ZMContentStack& stack, Route route, Params params);

    /// Fades out first. Only the first call after the start counts.
    void finish(std::function<void()> callback = {}, bool keepSoundAlive = false) override;

private:
    void onStart() override;
    void onStop() override;
    void setLocked(bool locked);

    Params params_;
    std::shared_ptr<Node> background_;
    bool active_ = false;
    bool locked_ = false;
};

} // namespace mw::zm
