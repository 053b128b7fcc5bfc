#pragma once

#include "game/Screens/ContentPopupBase/NoticePopup.h"
#include "zmlibrary/services/LibraryServices.h"

namespace mw::game {

/// Asks whether the game may send notifications. Closing it in any other way than with yes turns them off.
class ContentPopupNotificationOffer final : public NoticePopup {
public:
    static constexpr std::string_view kPath = paths::kPopupNotificationOffer;

    ContentPopupNotificationOffer(const zm::LibraryServices& services, zm::ZMContentStack& stack,
                                  zm::Route route);
};

} // namespace mw::game
