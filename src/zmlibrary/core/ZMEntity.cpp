/*
 * Ties timers, transitions and callbacks to program-wide signals. `init` subscribes and `finish`
 * drops the subscriptions, so the entity reacts to signals only in between. Two flags guard
 * against running either twice.
 */
#include "zmlibrary/core/ZMEntity.h"

namespace mw::zm {

ZMEntity::ZMEntity(const CoreServices& services, Signals signals, Callbacks callbacks)
    : ZMTimer(services.timers), notifications_(services.notifications), signals_(std::move(signals)),
      callbacks_(std::move(callbacks)) {}

void ZMEntity::init() {
    if (finished_ || initialized_)
        return;
    // The listeners capture `this`; they are kept in `listeners_`, so that they end with the
    // entity.
    const auto follow = [this](const SignalPath& signal, void (ZMEntity::*action)()) {
        listeners_.push_back(notifications_.registerListener(signal, [this, action] { (this->*action)(); }));
    };
    follow(signals_.pause, &ZMEntity::doPause);
    follow(signals_.resume, &ZMEntity::resume);
    follow(signals_.restart, &ZMEntity::restart);
    follow(signals_.gameOver, &ZMEntity::finish);
    follow(signals_.exitGame, &ZMEntity::finish);
    if (callbacks_.onInit)
        callbacks_.onInit();
    initialized_ = true;
}

void ZMEntity::doPause() {
    pauseAllTimers();
    pauseAllTransitions();
    if (callbacks_.onPause)
        callbacks_.onPause();
}

void ZMEntity::resume() {
    resumeAllTimers();
    resumeAllTransitions();
    if (callbacks_.onResume)
        callbacks_.onResume();
}

void ZMEntity::finish() {
    if (finished_)
        return;
    // Timers and transitions are stopped before `onFinish` is called.
    stopAllTimers();
    cancelAllTransitions();
    listeners_.clear();
    if (callbacks_.onFinish)
        callbacks_.onFinish();
    finished_ = true;
}

void ZMEntity::restart() {
    finish();
    // Both flags must be cleared first, since `init` returns at once while either is set.
    initialized_ = finished_ = false;
    init();
}

} // namespace mw::zm
