#pragma once

#include "game/Screens/ContentPopupBase/IllustratedPopup.h"

namespace mw::game {

/// Closes a season.
class ContentPopupFinishedSeason final : public IllustratedPopup {
public:
    static constexpr std::string_view kPath = paths::kPopupFinishedSeason;
    static constexpr bool kNeedsConfig = true;

    struct Config {
        /// Runs once the popup is gone, however it was closed.
        std::function<void()> callback;
    };

    ContentPopupFinishedSeason(const zm::SkeletonServices& services, zm::ZMContentStack& stack,
                               const zm::Route& route);
};

} // namespace mw::game
