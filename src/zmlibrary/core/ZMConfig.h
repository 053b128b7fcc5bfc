/// What an app tells the library about itself.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace mw::zm {

/// The store that a build serves; a sound build sets one flag.
struct ZMStore {
    bool apple = false;
    bool google = false;
    bool amazon = false;
    bool microsoft = false;
    /// The shop sells without asking a store.
    bool bypassOnlineProducts = false;
};

struct ZMConfig {
    static constexpr std::string_view libPath = "zmlibrary.";
    static constexpr std::string_view libFolder = "zmlibrary/";
    static constexpr std::string_view libConfigPath = "ZMConfig.";
    static constexpr std::string_view libAssetsFolder = "zmlibrary/ZMAssets/";
    static constexpr std::string_view libAssetsPath = "zmlibrary.ZMAssets.";

    /// Switches on the overlay, the logger and the library's stricter checks.
    bool debug = false;
    /// The app's identifiers in the stores; empty where it is not sold.
    std::string appstoreID{};
    std::string androidBundle{};
    std::string nookAppEAN{};
    bool forKids = false;
    /// Hides Android's system bars.
    bool forceImmersive = false;
    std::string assetsFolder{};

    ZMStore store{};
    /// Short module names and the paths that the loader sends them to.
    std::map<std::string, std::string, std::less<>> requireConfig{};
};

} // namespace mw::zm
