/*
 * Runs the lifecycle as a state machine. Inputs come from the public methods, from signals or from
 * the parent, and a transition runs one or two of the `run…` routines. These call the overridable
 * callback, pass the input on to the children, handle timers and transitions, and switch the
 * signal listeners to those that fit the new state. Parent and child point at each other without
 * owning, so both links must be changed together.
 */
#include "zmlibrary/core/ZMGameObject.h"

#include <set>

namespace mw::zm {

// Allocated only for an object that is given a callback or a signal, so `hooks_` may be null and
// has to be tested before use. `centre` is a reference and must outlive the object.
struct ZMGameObject::Hooks {
    struct Trigger {
        std::optional<SignalPath> signal{};
        Subscription listening{};
    };

    GameObjectCallbacks callbacks;
    ZMNotification& centre;
    std::map<Input, Trigger> triggers{};
};

ZMGameObject::ZMGameObject(const CoreServices& services, GameObjectCallbacks callbacks,
                           GameObjectNotifications notifications)
    : ZMTimer(services.timers), ZMTransition(services.engine.transitions()), coreServices_(services),
      machine_(*this, lifecycle()) {
    const auto& [centre, pause, resume, stop] = notifications;
    if (!(callbacks.onStart || callbacks.onStop || callbacks.onPause || callbacks.onResume || pause ||
          resume || stop))
        return;
    hooks_ = std::make_unique<Hooks>(Hooks{std::move(callbacks), centre ? *centre : services.notifications});
    hooks_->triggers[Input::Pause].signal = pause;
    hooks_->triggers[Input::Resume].signal = resume;
    hooks_->triggers[Input::Stop].signal = stop;
}

// Unlinks both ways so that neither side keeps a dangling pointer. The children keep their state
// and merely become parentless.
ZMGameObject::~ZMGameObject() {
    if (gameObjectParent_)
        std::erase(gameObjectParent_->gameObjectChildren_, this);
    for (ZMGameObject* child : gameObjectChildren_)
        child->gameObjectParent_ = nullptr;
}

const ZMGameObject::Machine::Definition& ZMGameObject::lifecycle() {
    using enum GameObjectState;
    // Makes a target whose action runs the given member routines from left to right.
    const auto to = [](GameObjectState state, auto... routines) {
        return Machine::Target{state, [=](ZMGameObject& object, GameObjectState, GameObjectState) {
                                   ((object.*routines)(), ...);
                               }};
    };
    // One table serves all objects, so its actions take the object as an argument and capture
    // none. Stopping from Paused runs `runResume` before `runStop`, so `onStop` finds the object
    // resumed, as it would from Alive.
    static const Machine::Definition kLifecycle{
        .initialState = Dead,
        .states = {
            {Dead, {.transitionTable = {{Input::Start, to(Alive, &ZMGameObject::runStart)}}}},
            {Alive,
             {.transitionTable = {{Input::Pause, to(Paused, &ZMGameObject::runPause)},
                                  {Input::Stop, to(Dead, &ZMGameObject::runStop)}}}},
            {Paused,
             {.transitionTable = {{Input::Resume, to(Alive, &ZMGameObject::runResume)},
                                  {Input::Stop,
                                   to(Dead, &ZMGameObject::runResume, &ZMGameObject::runStop)}}}},
        }};
    return kLifecycle;
}

void ZMGameObject::gameObject_insert(ZMGameObject& child) {
    gameObject_insert(child, {});
}

void ZMGameObject::gameObject_insert(ZMGameObject& child, InsertOptions options) {
    // Inserting a child that is already here skips the linking, which would list it twice, but
    // still brings its state into line.
    if (child.gameObjectParent_ != this) {
        if (child.gameObjectParent_)
            child.gameObject_removeSelf();
        child.gameObjectParent_ = this;
        gameObjectChildren_.push_back(&child);
    }
    if (options.noAutoSync)
        return;

    // Within the parent's `onStart` the state is still Dead, so a child inserted there is stopped
    // at first; `runStart` then starts it along with the others.
    switch (gameObject_state()) {
    case GameObjectState::Dead:
        child.gameObject_stop();
        break;
    case GameObjectState::Alive:
        child.gameObject_isDead() ? child.gameObject_start() : child.gameObject_resume();
        break;
    case GameObjectState::Paused:
        // A dead child passes through Alive and so gets both callbacks. One that is already alive
        // ignores the start and is just paused.
        child.gameObject_start();
        child.gameObject_pause();
        break;
    }
}

void ZMGameObject::gameObject_remove(ZMGameObject& child) {
    if (std::erase(gameObjectChildren_, &child) == 0)
        core().engine.console().print("WARNING : ZMGameObject : remove - no such child");
    else
        child.gameObjectParent_ = nullptr;
}

void ZMGameObject::gameObject_removeSelf() {
    if (gameObjectParent_)
        gameObjectParent_->gameObject_remove(*this);
    else
        core().engine.console().print("WARNING : ZMGameObject : removeSelf - no parent");
}

void ZMGameObject::whileAlive(Subscription subscription) {
    // Dropping ended subscriptions on each addition keeps the list from growing throughout a long
    // life.
    std::erase_if(whileAlive_, [](const Subscription& kept) { return !kept.active(); });
    whileAlive_.push_back(std::move(subscription));
}

// An override replaces this method, and with it the callback in `hooks_`, unless it calls the base
// version.
void ZMGameObject::onStart() {
    if (hooks_ && hooks_->callbacks.onStart)
        hooks_->callbacks.onStart();
}

void ZMGameObject::onStop() {
    if (hooks_ && hooks_->callbacks.onStop)
        hooks_->callbacks.onStop();
}

void ZMGameObject::onPause() {
    if (hooks_ && hooks_->callbacks.onPause)
        hooks_->callbacks.onPause();
}

void ZMGameObject::onResume() {
    if (hooks_ && hooks_->callbacks.onResume)
        hooks_->callbacks.onResume();
}

// `onStart` comes before the children are fed, so children that it inserts are started in the same
// step.
void ZMGameObject::runStart() {
    listenFor(Input::Pause);
    listenFor(Input::Stop);
    onStart();
    feedChildren(Input::Start);
}

void ZMGameObject::runPause() {
    listenFor(Input::Resume);
    feedChildren(Input::Pause);
    onPause();
    // Follows `onPause`, so that timers and transitions begun in that callback are paused as well.
    pauseAllTimers();
    pauseAllTransitions();
    ignore(Input::Pause);
}

void ZMGameObject::runResume() {
    listenFor(Input::Pause);
    // The object's own timers run again before `onResume` and before any child resumes.
    resumeAllTimers();
    resumeAllTransitions();
    onResume();
    feedChildren(Input::Resume);
    ignore(Input::Resume);
}

void ZMGameObject::runStop() {
    feedChildren(Input::Stop);
    onStop();
    // Cleared after `onStop`, which can still rely on these listeners. Timers and transitions that
    // the callback begins are ended just below.
    whileAlive_.clear();
    stopAllTimers();
    cancelAllTransitions();
    // Needed from Paused too, because `runResume` has just subscribed to the pause signal again.
    ignore(Input::Pause);
    ignore(Input::Stop);
}

void ZMGameObject::feedChildren(Input input) {
    // Callbacks may insert, remove and destroy children, so the walk repeats until it meets no new one.
    std::set<std::weak_ptr<void>, std::owner_less<>> visited;
    // A copy of the list, since callbacks may change `gameObjectChildren_` during the walk.
    // Children are told apart by their existence tokens and not by address: a new child may occupy
    // the memory of a destroyed one, and would then be taken for visited.
    std::vector<std::pair<ZMGameObject*, std::weak_ptr<void>>> pass;
    do {
        pass.clear();
        for (ZMGameObject* child : gameObjectChildren_)
            if (visited.insert(child->existence()).second)
                pass.emplace_back(child, child->existence());
        for (const auto& [child, existence] : pass)
            if (!existence.expired())
                child->machine_.transitionWithInput(input);
    } while (!pass.empty());
}

void ZMGameObject::listenFor(Input input) {
    if (!hooks_)
        return;
    // Does nothing for an input without a signal. Assigning replaces an earlier subscription, so
    // an input has one at most.
    if (auto& [signal, listening] = hooks_->triggers[input]; signal)
        listening =
            hooks_->centre.registerListener(*signal, [this, input] { machine_.transitionWithInput(input); });
}

void ZMGameObject::ignore(Input input) {
    if (hooks_)
        hooks_->triggers[input].listening.reset();
}

} // namespace mw::zm
