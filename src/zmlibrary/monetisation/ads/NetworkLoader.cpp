/*
 * Maps network names to module paths and ad types through a fixed table, and loads each module on
 * first use. getInstance checks the names already loaded, then loads the module, then files the
 * network under its module pointer, so several names can share one AdNetwork. The static lookups
 * read only the table and load nothing.
 */
#include "zmlibrary/monetisation/ads/NetworkLoader.h"

#include "zmlibrary/core/ZMRequire.h"

namespace mw::zm {
namespace {

// Gives each ad type a bit of its own, so one unsigned can hold a set of types; the enum's values
// must stay below the width of unsigned.
constexpr unsigned bit(AdType type) {
    return 1U << static_cast<unsigned>(type);
}

constexpr unsigned kBanner = bit(AdType::Banner);
constexpr unsigned kInterstitial = bit(AdType::Interstitial);
constexpr unsigned kRewarded = bit(AdType::IncentivizedInterstitial);

struct KnownNetwork {
    std::string_view name;
    std::string_view modulePath;
    // A row that leaves this out, as "leadbolt" does, is a known name that isNetworkOfType refuses
    // for each type.
    unsigned types = 0;
};

constexpr KnownNetwork kKnownNetworks[] = {
    {"dummyInterstitial", "zmlibrary.ZMAds.Modules.ZMDummyInterstitial", kInterstitial},
    {"dummyBanner", "zmlibrary.ZMAds.Modules.ZMDummyBanner", kBanner},
    {"dummyIncentivizedInterstitial", "zmlibrary.ZMAds.Modules.ZMDummyIncentivizedInterstitial", kRewarded},
    {"chartboost", "zmlibrary.ZMNatives.ZMChartboost", kInterstitial | kRewarded | bit(AdType::MoreGames)},
    {"playhaven", "zmlibrary.ZMNatives.ZMPlayhaven", kInterstitial},
    {"mopub", "zmlibrary.ZMNatives.ZMMoPub", kBanner | kInterstitial},
    {"vungle", "zmlibrary.ZMNatives.ZMVungle", kInterstitial | kRewarded},
    {"mmedia", "zmlibrary.ZMNatives.ZMMMedia", kBanner | kInterstitial},
    {"smaato", "zmlibrary.ZMNatives.ZMSmaato", kBanner | kInterstitial},
    {"applovin", "zmlibrary.ZMNatives.ZMAppLovin", kInterstitial | kRewarded},
    {"inmobi", "zmlibrary.ZMNatives.ZMInMobi", kBanner | kInterstitial},
    {"adx", "zmlibrary.ZMNatives.ZMAdX", kBanner | kInterstitial},
    {"mobilecore", "zmlibrary.ZMNatives.ZMMobileCore", kInterstitial},
    {"startapp", "zmlibrary.ZMNatives.ZMStartApp", kBanner | kInterstitial},
    {"amazon", "zmlibrary.ZMNatives.ZMAmazonAds", kBanner},
    {"leadbolt", "zmlibrary.ZMPluginWrappers.ZMLeadbolt"},
    {"vmax", "zmlibrary.ZMNatives.ZMVmax", kBanner | kInterstitial},
    {"adcolony", "zmlibrary.ZMNatives.ZMAdcolony", kInterstitial | kRewarded},
    {"pubnative", "zmlibrary.ZMPluginWrappers.ZMPubNative", bit(AdType::Native)},
    {"supersonic", "zmlibrary.ZMNatives.ZMSupersonic", kInterstitial | kRewarded},
};

std::string_view withoutInstanceNumber(std::string_view name) {
    const std::size_t dash = name.find_last_not_of("0123456789");
    // For "adx-2" the last character that is no digit is the dash at 3, and 4 < 5, so the result
    // is "adx". "adx" and "adx-" have no digits at the end and come back whole, as does a name
    // made of digits alone.
    return dash != name.npos && dash + 1 < name.size() && name[dash] == '-' ? name.substr(0, dash) : name;
}

/// An empty row for an unknown name.
KnownNetwork lookUp(std::string_view name) {
    for (const KnownNetwork& network : kKnownNetworks)
        if (network.name == withoutInstanceNumber(name))
            return network;
    return {};
}

} // namespace

NetworkSettings AdNetwork::getConfiguration(AdType type, const std::string& placement) const {
    const auto general = settings_.find(type);
    NetworkSettings settings = general == settings_.end() ? NetworkSettings{} : general->second;
    // Works on a copy, and replaces a value only where the placement has one. With weight 50 and
    // priority 2 for the type and only weight 0 for the placement, the result is weight 0 and
    // priority 2.
    if (const auto extra = extraSettings_.find({type, placement}); extra != extraSettings_.end()) {
        if (extra->second.weight)
            settings.weight = extra->second.weight;
        if (extra->second.backfillPriority)
            settings.backfillPriority = extra->second.backfillPriority;
    }
    return settings;
}

std::string_view NetworkLoader::modulePath(std::string_view name) {
    return lookUp(name).modulePath;
}

bool NetworkLoader::isNetworkOfType(std::string_view name, AdType type) {
    return (lookUp(name).types & bit(type)) != 0;
}

AdNetwork* NetworkLoader::getInstance(const std::string& name) {
    if (const auto loaded = named_.find(name); loaded != named_.end())
        return loaded->second;
    // A failure isn't recorded in named_, so the next call with the same name tries again.
    auto module = networkExists(name) ? modules_.require<AdNetworkModule>(modulePath(name)) : nullptr;
    if (!module)
        return nullptr;
    if (auto instance = module->getInstance(name))
        module = std::move(instance);
    // If the module is already a key, try_emplace returns the existing network with its settings
    // intact. Map nodes don't move, so the pointers in named_ stay good as more networks are
    // added.
    AdNetwork& network = networks_.try_emplace(module.get(), module).first->second;
    network.name_ = name;
    return named_[name] = &network;
}

} // namespace mw::zm
