/*
 * Turns the text of the ad configuration into an AdDocument. Parsing fails early on bad JSON or a
 * missing network list; after that the general settings, the network entries and the placements
 * are read in turn, with defaults for what is absent. Network entries get their defaults here,
 * while the settings of a placement's networks stay empty when not given, so that the two can be
 * told apart.
 */
#include "zmlibrary/monetisation/ads/AdDocument.h"

#include "base/Json.h"

#include <algorithm>

namespace mw::zm {
namespace {

/// The word for a type in an entry's list, which also begins the names of its settings.
struct TypeName {
    AdType type;
    std::string_view name;
};

constexpr TypeName kTypeNames[] = {{AdType::Banner, "banner"},
                                   {AdType::Interstitial, "interstitial"},
                                   {AdType::IncentivizedInterstitial, "incentivizedInterstitial"},
                                   {AdType::MoreGames, "moreGames"},
                                   {AdType::Native, "native"}};

// The type name is the prefix of both keys: "banner" reads "bannerWeight" and
// "bannerBackfillPriority".
NetworkSettings settingsIn(const Json& object, std::string_view typeName) {
    const std::string prefix(typeName);
    return {numberAt(object, prefix + "Weight"), numberAt(object, prefix + "BackfillPriority")};
}

NetworkSettings entrySettings(const Json& entry, const TypeName& type) {
    const NetworkSettings given = settingsIn(entry, type.name);
    // This type takes neither the shared "weight" nor a backfill priority.
    if (type.type == AdType::MoreGames)
        return {.weight = given.weight.value_or(1)};
    // The type's own weight goes before the shared one: with "weight" 5 and "bannerWeight" 2,
    // banners get 2 and interstitials 5.
    return {given.weight.value_or(numberAt(entry, "weight").value_or(0)),
            given.backfillPriority.value_or(type.type == AdType::Native ? 1 : kDefaultBackfillPriority)};
}

NetworkEntry readEntry(const Json& entry) {
    const Json& types = member(entry, "type");
    // Only an array counts; a bare string such as "banner" lists nothing.
    const auto lists = [&](std::string_view name) {
        return types.is_array() && std::find(types.begin(), types.end(), Json(name)) != types.end();
    };
    const Json& params = member(entry, "networkParams");
    // The parameters are copied, because the parsed JSON is gone once parse returns.
    NetworkEntry result{.name = textAt(entry, "name").value_or(""),
                        .enabled = boolAt(entry, "enabled").value_or(false),
                        .alert = lists("alert"),
                        .sound = lists("sound"),
                        .networkParams =
                            std::make_shared<const Json>(params.is_object() ? params : Json::object())};
    for (const TypeName& type : kTypeNames)
        if (lists(type.name))
            result.types[type.type] = entrySettings(entry, type);
    return result;
}

PlacementInfo readPlacement(const Json& placement, std::string_view typeName) {
    PlacementInfo info;
    // The struct's own initial values serve as the fallbacks, so those defaults are set in one
    // place.
    info.prob = numberAt(placement, "prob").value_or(info.prob);
    info.initialLoadPriority = numberAt(placement, "initialLoadPriority").value_or(info.initialLoadPriority);
    info.ignoreCutOff = boolAt(placement, "ignoreCutOff").value_or(false);
    if (const Json& networks = member(placement, "networks"); networks.is_array()) {
        // Created even for an empty array, which keeps "no networks" distinct from "none
        // specified".
        info.networks.emplace();
        // Each item is either a plain name or an object with a "name" and settings of its own; one
        // without a name is skipped.
        for (const Json& network : networks)
            if (const auto name = network.is_string() ? network.get<std::string>() : textAt(network, "name"))
                info.networks->push_back({*name, settingsIn(network, typeName)});
    }
    return info;
}

std::optional<PlacementInfos> readPlacements(const Json& placements, std::string_view typeName) {
    if (!placements.is_object())
        return std::nullopt;
    PlacementInfos infos;
    for (const auto& [name, placement] : placements.items())
        infos.emplace(name, readPlacement(placement, typeName));
    return infos;
}

template <class Duration>
void readDuration(const Json& object, std::string_view key, Duration& duration) {
    // The number is taken in the unit of the target, so seconds for cutOffTimer but milliseconds
    // for delayCacheFor; without one the duration stays as it was.
    duration = Duration(numberAt(object, key).value_or(duration.count()));
}

void readConfigs(const Json& configs, AdDocument& document) {
    document.debug = boolAt(configs, "debug").value_or(false);
    readDuration(member(configs, "banner"), "cyclingPeriod", document.banner.cyclingPeriod);

    const Json& interstitial = member(configs, "interstitial");
    readDuration(interstitial, "cutOffTimer", document.interstitial.cutOffTimer);
    document.interstitial.showAfterCalls = numberAt(interstitial, "showAfterCalls").value_or(0);

    const Json& moreGames = member(configs, "moreGames");
    document.moreGames.cache = boolAt(moreGames, "cache").value_or(false);
    readDuration(moreGames, "delayCacheFor", document.moreGames.delayCacheFor);

    // Only presence is noted: an empty object is enough.
    document.hasIncentivizedConfig = !member(configs, "incentivizedInterstitial").is_null();
}

} // namespace

Result<AdDocument> AdDocument::parse(std::string_view text) {
    const auto json = parseJson(text);
    if (!json)
        return json.failure();
    const Json& networks = member(*json, "networks");
    if (!networks.is_array())
        return Failure{"the document lists no networks"};

    AdDocument document;
    readConfigs(member(*json, "configs"), document);
    for (const Json& entry : networks)
        if (entry.is_object())
            document.networks.push_back(readEntry(entry));
    const Json& types = member(*json, "types");
    // The section's key is plural, but the settings inside it start with the singular, as in
    // "interstitialWeight".
    document.interstitials = readPlacements(member(types, "interstitials"), "interstitial");
    document.native = readPlacements(member(types, "native"), "native");
    return document;
}

} // namespace mw::zm
