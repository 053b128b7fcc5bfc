#pragma once

#include "zmlibrary/services/ZMContents/BlockedVersionConfig.h"
#include "zmlibrary/services/ZMContents/BoxPopup.h"

namespace mw::zm {

/// Asks the player to update the app, and keeps its stack above everything that is made later.
class ZMContentBlockedVersion final : public BoxPopup {
public:
    static constexpr std::string_view kPath = BlockedVersionConfig::kPath;
    static constexpr bool kNeedsConfig = false;
    using Config = BlockedVersionConfig;

    static void provide(const LibraryServices& services, BlockedVersionDefaults defaults);

    ZMContentBlockedVersion(const LibraryServices& services, ZMContentStack& stack, Route route,
                            const BlockedVersionDefaults& defaults,
                            const BlockedVersionStylesheet& stylesheet);

private:
    void onAppearing() override;
    void update();
    void close(std::string_view choice);

    bool canClose_;
};

} // namespace mw::zm
