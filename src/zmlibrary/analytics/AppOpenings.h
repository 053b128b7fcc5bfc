#pragma once

#include "base/Signal.h"
#include "zmlibrary/core/ZMPausableTimer.h"

#include <string>
#include <string_view>

namespace mw {
struct NotificationEvent;
struct SystemEvent;
} // namespace mw

namespace mw::zm {

struct StorageServices;

/// Reports what brought the player into the app: a notification, or another of the maker's games.
class AppOpenings {
public:
    explicit AppOpenings(const StorageServices& services);

    /// Tests the JSON text of a message from another app; while it is unset no message counts as sealed.
    std::function<bool(std::string_view message)> isSealed;

private:
    void onSystemEvent(const SystemEvent& event);
    void onOpened(std::string_view url);
    void onNotification(const NotificationEvent& event);
    [[nodiscard]] std::string senderOf(const std::string& message) const;

    const StorageServices& services_;
    PausableTimerHandle forgetClosing_;
    Subscription systemEvents_;
    Subscription notifications_;
};

} // namespace mw::zm
