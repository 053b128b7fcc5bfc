/// Makes the superseded social clients known to the loader. Nothing is built until somebody asks for it by
/// its versioned name, such as "ZMFB-v1".
#pragma once

#include "zmlibrary/old/social/Twitterv1.h"
#include "zmlibrary/services/ServiceConfigs.h"

#include <filesystem>
#include <optional>

namespace mw::zm {

struct LibraryServices;

struct OldSocialConfig {
    ZMFBConfig fb{};
    /// Without it, the microblog client refuses every operation that needs it.
    std::optional<ZMTwitterConfig> twitter{};
    /// The microblog API's scheme and host, without a closing slash.
    std::string microblogApi{};
    /// Where the microblog client keeps its token; apart from the documents.
    std::filesystem::path credentials{};
};

void provideOldSocialModules(const LibraryServices& services, OldSocialConfig config);

} // namespace mw::zm
