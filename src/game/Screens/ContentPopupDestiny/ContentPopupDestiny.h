#pragma once

#include "game/Screens/ContentPopupBase/IllustratedPopup.h"

namespace mw::game {

/// Asks before a past decision is reopened.
class ContentPopupDestiny final : public IllustratedPopup {
public:
    static constexpr std::string_view kPath = paths::kPopupDestiny;
    static constexpr bool kNeedsConfig = true;

    struct Config {
        /// Runs once the popup is gone, if the player said yes.
        std::function<void()> confirmCallback;
    };

    ContentPopupDestiny(const zm::SkeletonServices& services, zm::ZMContentStack& stack,
                        const zm::Route& route);

private:
    void onOpened() override;
};

} // namespace mw::game
