/// Turns the back key into a call of the front handler of a list, which contents fill as they come and go.
#pragma once

#include "zmlibrary/core/ZMGameObject.h"
#include "zmlibrary/stage/ZMTracker.h"

namespace mw {
struct KeyEvent;
}

namespace mw::zm {

struct StorageServices;

/// Listens while it is alive; the one among the services always is. A handler stays in the list for as long
/// as its subscription is kept.
class ZMBackKeyListeners : public ZMGameObject {
public:
    using Owner = ZMTracker::Owner;

    explicit ZMBackKeyListeners(const StorageServices& services);

    /// Another list, not started, that obeys the same locks and shares the one exit alert.
    [[nodiscard]] std::unique_ptr<ZMBackKeyListeners> newInstance() const;

    /// Position 1 is the front, the only handler that runs.
    Subscription insertBackKeyListener(std::function<void()> handler, std::size_t position = 1);
    /// Makes it the only handler.
    Subscription addBackKeyListener(std::function<void()> handler);
    void removeAllBackKeyListeners();

    /// The handler that asks whether to leave the application: at the front, or behind all others.
    Subscription addConfirmExit();
    Subscription addHomeBackKeyListener();

    /// The key does nothing while any owner holds a lock. An owner is a name or a node: `lock(*this)`.
    void lock(Owner owner);
    void unlock(const Owner& owner);
    [[nodiscard]] bool isLocked() const;
    [[nodiscard]] bool isLockedBy(const Owner& owner) const;

    /// Silences this list alone.
    void addBackKeyBlocker();
    void removeBackKeyBlocker();

    /// Kept for older screens; leaving goes through the confirm-exit handler alone.
    void addQuitAppEvent() {}
    void removeQuitAppEvent() {}

private:
    struct Handler;
    struct Shared;

    void onStart() override;
    bool onKey(const KeyEvent& event);
    void confirmExit();
    void dropEndedHandlers();

    const StorageServices& services_;
    std::shared_ptr<Shared> shared_;
    std::vector<std::shared_ptr<Handler>> listeners_;
    ZMTracker blockers_;
};

} // namespace mw::zm
