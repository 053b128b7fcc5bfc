#pragma once

#include "game/Screens/ContentPopupBase/NoticePopup.h"

namespace mw::game {

/// Says that the device's clock has gone backwards.
class ContentPopupTimeTravel final : public NoticePopup {
public:
    static constexpr std::string_view kPath = paths::kPopupTimeTravel;
    static constexpr bool kNeedsConfig = false;

    ContentPopupTimeTravel(const zm::SkeletonServices& services, zm::ZMContentStack& stack, zm::Route route);
};

} // namespace mw::game
