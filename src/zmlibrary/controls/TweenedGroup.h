#pragma once

#include "engine/scene/Group.h"
#include "zmlibrary/core/ZMTransitionImproved.h"

namespace mw::zm {

/// The base of the gauges and other small controls that animate their own parts. It has no lifecycle: its
/// owner stops, pauses and resumes it. Removal ends its tweens without completing them.
class TweenedGroup : public Group, public ZMTweenControls {
public:
    virtual void stop() { cancelAllTransitions(); }
    virtual void pause() { pauseAllTransitions(); }
    virtual void resume() { resumeAllTransitions(); }

protected:
    explicit TweenedGroup(ZMTransitionImproved& tweens) : tweens_(tweens) {}

    /// Takes the place of the running tween of that id, if one is given.
    void tween(Node& part, TweenParams params, std::string_view id = {}) {
        if (!isRemoved())
            startTransition(id, tweens_.to(part, std::move(params)));
    }

    void finalize() override {
        cancelAllTransitions();
        Group::finalize();
    }

private:
    ZMTransitionImproved& tweens_;
};

} // namespace mw::zm
