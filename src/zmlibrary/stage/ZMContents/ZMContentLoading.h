#pragma once

#include "zmlibrary/stage/Content.h"
#include "zmlibrary/stage/LoadingConfig.h"

namespace mw::zm {

struct StageServices;

/// Shows the launch image and a small animation for a fixed time, and swallows every touch meanwhile.
class ZMContentLoading final : public Content {
public:
    static constexpr std::string_view kPath = "zmlibrary.ZMContents.ZMContentLoading.ZMContentLoading";
    static constexpr bool kNeedsConfig = false;
    using Config = LoadingConfig;

    ZMContentLoading(const StageServices& services, ZMContentStack& stack, Route route);

private:
    void onStart() override;
};

} // namespace mw::zm
