/// The lifecycle of nearly every long-lived object: dead, alive or paused, with children that follow it.
#pragma once

#include "zmlibrary/core/CoreServices.h"
#include "zmlibrary/core/ZMStateMachine.h"
#include "zmlibrary/core/ZMTimer.h"
#include "zmlibrary/core/ZMTransition.h"

#include <optional>

namespace mw::zm {

enum class GameObjectState { Dead, Alive, Paused };

/// For an object that is used as it is; a derived class overrides the methods of these names instead.
struct GameObjectCallbacks {
    std::function<void()> onStart{};
    std::function<void()> onStop{};
    std::function<void()> onPause{};
    std::function<void()> onResume{};
};

/// Signals on which the object pauses, resumes and stops itself.
struct GameObjectNotifications {
    /// The global centre when null.
    ZMNotification* notificationsObserver = nullptr;
    std::optional<SignalPath> pause{};
    std::optional<SignalPath> resume{};
    std::optional<SignalPath> stop{};
};

/// A base beside a node's own: `class Vase : public Group, public ZMGameObject`.
///
/// Starting and resuming reach the object before its children, pausing and stopping the children first. Its
/// timers and transitions pause, resume and end with it. An input that does not fit the state is ignored, and
/// one fed from the object's own callback waits until that is over. During a callback the object still
/// reports the state that it is leaving, and must not be destroyed; removing a node is safe.
/// Destruction ends timers, transitions and subscriptions, but calls nothing.
class ZMGameObject : public ZMTimer, public ZMTransition {
public:
    struct InsertOptions {
        /// Leaves the child in the state it has.
        bool noAutoSync = false;
    };

    /// It starts dead.
    explicit ZMGameObject(const CoreServices& services, GameObjectCallbacks callbacks = {},
                          GameObjectNotifications notifications = {});
    virtual ~ZMGameObject();

    void gameObject_start() { machine_.transitionWithInput(Input::Start); }
    /// A paused object is resumed first. It can be started again.
    void gameObject_stop() { machine_.transitionWithInput(Input::Stop); }
    void gameObject_pause() { machine_.transitionWithInput(Input::Pause); }
    void gameObject_resume() { machine_.transitionWithInput(Input::Resume); }

    [[nodiscard]] GameObjectState gameObject_state() const { return machine_.state(); }
    [[nodiscard]] bool gameObject_isDead() const { return gameObject_state() == GameObjectState::Dead; }
    [[nodiscard]] ZMGameObject* gameObject_parent() const { return gameObjectParent_; }

    /// Takes the child from its old parent and brings it to this object's state. The parent does not own
    /// it: a child that is destroyed simply leaves.
    void gameObject_insert(ZMGameObject& child);
    void gameObject_insert(ZMGameObject& child, InsertOptions options);
    /// The same for a child that has just been made: `gameObject_insert(add<Button>(…))` answers it.
    template <class Child>
    std::shared_ptr<Child> gameObject_insert(std::shared_ptr<Child> child) {
        gameObject_insert(*child);
        return child;
    }
    /// These leave the child's state as it is.
    void gameObject_remove(ZMGameObject& child);
    void gameObject_removeSelf();

    /// Keeps a listener until the object stops.
    void whileAlive(Subscription subscription);

protected:
    virtual void onStart();
    virtual void onStop();
    virtual void onPause();
    virtual void onResume();

    [[nodiscard]] const CoreServices& core() const { return coreServices_; }

private:
    enum class Input { Start, Stop, Pause, Resume };
    using Machine = ZMStateMachine<ZMGameObject, GameObjectState, Input>;
    /// What few objects need is kept apart.
    struct Hooks;

    static const Machine::Definition& lifecycle();
    void runStart();
    void runPause();
    void runResume();
    void runStop();
    void feedChildren(Input input);
    void listenFor(Input input);
    void ignore(Input input);

    const CoreServices& coreServices_;
    Machine machine_;
    std::unique_ptr<Hooks> hooks_;
    ZMGameObject* gameObjectParent_ = nullptr;
    std::vector<ZMGameObject*> gameObjectChildren_;
    std::vector<Subscription> whileAlive_;
};

} // namespace mw::zm
