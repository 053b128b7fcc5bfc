#pragma once

#include "game/Screens/ContentPopupBase/IllustratedPopup.h"
#include "zmlibrary/services/LibraryServices.h"

namespace mw::game {

/// Closes a season with an invitation to another of our games.
class ContentPopupCross final : public IllustratedPopup {
public:
    static constexpr std::string_view kPath = paths::kPopupCross;

    struct Config {
        /// One that `promotes` accepts.
        std::string gameName;
        /// The screen that opened the popup, as analytics knows it.
        std::string screenID;
        /// Runs once the popup is gone, however it was closed.
        std::function<void()> callback;
    };
    static constexpr bool kNeedsConfig = true;

    ContentPopupCross(const zm::LibraryServices& services, zm::ZMContentStack& stack, const zm::Route& route);

    /// Whether there is a picture and a text for the game of that name.
    [[nodiscard]] static bool promotes(std::string_view gameName);
};

} // namespace mw::game
