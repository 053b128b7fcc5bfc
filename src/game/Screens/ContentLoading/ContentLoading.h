#pragma once

#include "game/Screens/Routes.h"
#include "zmlibrary/stage/Content.h"
#include "zmlibrary/zmskeleton/SkeletonServices.h"

namespace mw::game {

/// The boot splash: an animation over the library's loading content. The start-up takes it away.
class ContentLoading final : public zm::Content {
public:
    static constexpr std::string_view kPath = paths::kSplash;
    static constexpr bool kNeedsConfig = false;

    ContentLoading(const zm::SkeletonServices& services, zm::ZMContentStack& stack, zm::Route route);
};

} // namespace mw::game
