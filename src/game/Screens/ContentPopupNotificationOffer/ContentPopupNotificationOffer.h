#pragma once

#include "game/Screens/ContentPopupBase/NoticePopup.h"
#include "zmlibrary/services/LibraryServices.h"

#include <functional>

namespace mw::game {

class EnergyManager;

/// Asks whether the game may send notifications. Closing it in any other way than with yes turns them off.
class ContentPopupNotificationOffer final : public NoticePopup {
public:
    static constexpr std::string_view kPath = paths::kPopupNotificationOffer;
    static constexpr bool kNeedsConfig = false;

    ContentPopupNotificationOffer(const zm::LibraryServices& services, zm::ZMContentStack& stack,
                                  zm::Route route);
};

/// Asks the player for leave to notify, on `popups`, if the energy manager finds it due. `callback` runs at
/// once when it is not, and otherwise once the player has answered with a button.
void offerLocalNotifications(EnergyManager& energy, zm::ZMContentStack& popups,
                             std::function<void()> callback = {});

} // namespace mw::game
