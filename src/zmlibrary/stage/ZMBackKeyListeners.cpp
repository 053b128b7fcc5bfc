/*
 * Keeps an ordered list of handlers and, when the back key is released, calls the one at the front
 * unless a lock or this list's blocker holds it back. Handlers whose subscriptions have ended are
 * swept out before an insertion or a key press, not at the moment they end. Locks and the exit
 * alert live in a state shared by every list made through newInstance(), while handlers and
 * blockers belong to each list.
 */
#include "zmlibrary/stage/ZMBackKeyListeners.h"

#include "engine/input/Input.h"
#include "engine/native/Dialogs.h"
#include "zmlibrary/storage/StorageServices.h"
#include "zmlibrary/storage/ZMI18n.h"

namespace mw::zm {
namespace {

constexpr std::string_view kBlockerToken = "ZMBackKeyListenersBlockerToken";
// Must match the place of the confirm label in the alert's buttons.
constexpr std::size_t kConfirmButton = 0;

} // namespace

struct ZMBackKeyListeners::Handler : Subscription::Link {
    std::function<void()> call;
};

struct ZMBackKeyListeners::Shared {
    ZMTracker locks;
    Alert exitAlert{};
};

ZMBackKeyListeners::ZMBackKeyListeners(const StorageServices& services)
    : ZMGameObject(services), services_(services),
      shared_(std::make_shared<Shared>(Shared{ZMTracker(services.config.debug)})),
      blockers_(services.config.debug) {}

// The constructor gives the new list a state of its own, which is replaced here; without that,
// locks taken on one list would not hold the other.
std::unique_ptr<ZMBackKeyListeners> ZMBackKeyListeners::newInstance() const {
    auto instance = std::make_unique<ZMBackKeyListeners>(services_);
    instance->shared_ = shared_;
    return instance;
}

Subscription ZMBackKeyListeners::insertBackKeyListener(std::function<void()> handler, std::size_t position) {
    dropEndedHandlers();
    // Positions count from 1 and are clamped to the list: with two handlers, 0 becomes the front
    // and 5 becomes 3, which is offset 2, the end.
    const auto before =
        static_cast<std::ptrdiff_t>(std::clamp<std::size_t>(position, 1, listeners_.size() + 1) - 1);
    return Subscription(*listeners_.insert(listeners_.begin() + before,
                                           std::make_shared<Handler>(Handler{{}, std::move(handler)})));
}

Subscription ZMBackKeyListeners::addBackKeyListener(std::function<void()> handler) {
    removeAllBackKeyListeners();
    return insertBackKeyListener(std::move(handler));
}

void ZMBackKeyListeners::removeAllBackKeyListeners() {
    listeners_.clear();
}

Subscription ZMBackKeyListeners::addConfirmExit() {
    return insertBackKeyListener([this] { confirmExit(); });
}

// The position is computed before ended handlers are dropped and may be too large by then; the
// clamp brings it back to the end.
Subscription ZMBackKeyListeners::addHomeBackKeyListener() {
    return insertBackKeyListener([this] { confirmExit(); }, listeners_.size() + 1);
}

void ZMBackKeyListeners::lock(Owner owner) {
    shared_->locks.tracker_track(std::move(owner));
}

void ZMBackKeyListeners::unlock(const Owner& owner) {
    shared_->locks.tracker_untrack(owner);
}

bool ZMBackKeyListeners::isLocked() const {
    return shared_->locks.tracker_isTracked();
}

bool ZMBackKeyListeners::isLockedBy(const Owner& owner) const {
    return shared_->locks.tracker_isTrackedBy(owner);
}

void ZMBackKeyListeners::addBackKeyBlocker() {
    blockers_.tracker_track(kBlockerToken);
}

void ZMBackKeyListeners::removeBackKeyBlocker() {
    blockers_.tracker_untrack(kBlockerToken);
}

void ZMBackKeyListeners::onStart() {
    whileAlive(services_.engine.input().onKey([this](const KeyEvent& event) { return onKey(event); }));
}

// Other keys, and the press of the back key, are answered with false. Its release is answered with
// true even when a lock, a blocker or an empty list means that no handler runs.
bool ZMBackKeyListeners::onKey(const KeyEvent& event) {
    const bool isBackKey = event.keyName == "back" || (services_.platform.simulator && event.keyName == "b");
    if (!isBackKey || event.phase != KeyEvent::Phase::Up)
        return false;

    dropEndedHandlers();
    if (!listeners_.empty() && !isLocked() && !blockers_.tracker_isTracked()) {
        const auto front = listeners_.front(); // It may well leave the list as it runs.
        front->call();
    }
    return true;
}

void ZMBackKeyListeners::confirmExit() {
    // The alert is shared, so a second request from any of the linked lists doesn't stack another
    // question on the first.
    if (shared_->exitAlert.isOpen())
        return;
    ZMI18n& i18n = services_.i18n;
    shared_->exitAlert = services_.engine.dialogs().showAlert(
        {.title = i18n.t("ZMBackKeyListenerExitTitle"),
         .message = i18n.t("ZMBackKeyListenerExitDescription"),
         .buttons = {i18n.t("ZMBackKeyListenerConfirmExit"), i18n.t("ZMBackKeyListenerCancelExit")},
         .onAnswer =
             [&engine = services_.engine](std::optional<std::size_t> button) {
                 // An alert closed without a button gives an empty optional, which doesn't equal
                 // 0, so the application stays open.
                 if (button == kConfirmButton)
                     engine.requestExit();
             },
         // The key comes back here while the question is open, and leaves it open: only its buttons answer
         // it.
         .takesBackKey = false});
}

void ZMBackKeyListeners::dropEndedHandlers() {
    dropEnded(listeners_, [](const Handler& handler) { return !handler.active; });
}

} // namespace mw::zm
