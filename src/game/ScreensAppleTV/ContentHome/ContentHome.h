#pragma once

#include "game/ScreensAppleTV/Receiver.h"

namespace mw::game::television {

/// The home room in landscape, shown while the phone has nothing to mirror.
class ContentHome final : public Receiver {
public:
    static constexpr std::string_view kPath = paths::kTvHome;
    static constexpr bool kNeedsConfig = false;

    ContentHome(const zm::SkeletonServices& services, zm::ZMContentStack& stack, zm::Route route);
};

} // namespace mw::game::television
