/// The older lifecycle: an object that follows five program-wide signals. New code uses `ZMGameObject`.
#pragma once

#include "zmlibrary/core/CoreServices.h"
#include "zmlibrary/core/ZMTimer.h"
#include "zmlibrary/core/ZMTransitionImproved.h"

namespace mw::zm {

class ZMEntity : public ZMTimer, public ZMTweenControls {
public:
    /// Their names belong to the app.
    struct Signals {
        SignalPath pause;
        SignalPath resume;
        SignalPath restart;
        SignalPath gameOver;
        SignalPath exitGame;
    };

    struct Callbacks {
        std::function<void()> onInit{};
        std::function<void()> onPause{};
        std::function<void()> onResume{};
        std::function<void()> onFinish{};
    };

    ZMEntity(const CoreServices& services, Signals signals, Callbacks callbacks);

    /// Does nothing for an entity that is initialised or finished; only the restart signal revives one.
    void init();
    /// There is no paused state: pausing twice calls back twice.
    void doPause();
    void resume();
    void finish();

    [[nodiscard]] bool initialized() const { return initialized_; }
    [[nodiscard]] bool finished() const { return finished_; }

private:
    void restart();

    ZMNotification& notifications_;
    Signals signals_;
    Callbacks callbacks_;
    std::vector<Subscription> listeners_;
    bool initialized_ = false;
    bool finished_ = false;
};

} // namespace mw::zm
