/// The remote ad configuration.
#pragma once

#include "base/Error.h"
#include "base/JsonFwd.h"
#include "base/Time.h"
#include "zmlibrary/monetisation/ads/AdConstants.h"

#include <limits>
#include <map>
#include <memory>
#include <vector>

namespace mw::zm {

/// How a network ranks: the first is drawn by weight, and the others follow by ascending priority.
struct NetworkSettings {
    std::optional<double> weight{};
    std::optional<double> backfillPriority{};
};

struct NetworkEntry {
    std::string name;
    bool enabled = false;
    /// The types that it is offered to, with the defaults of their settings filled in.
    std::map<AdType, NetworkSettings> types{};
    /// Kinds of network that the library only takes note of.
    bool alert = false;
    bool sound = false;
    /// An object, never null.
    std::shared_ptr<const Json> networkParams;
};

struct PlacementNetwork {
    std::string name;
    /// What is set here holds for this placement alone.
    NetworkSettings settings{};
};

struct PlacementInfo {
    std::optional<std::vector<PlacementNetwork>> networks{};
    /// The chance that a ready interstitial is shown when it is asked for.
    double prob = 1;
    /// The lowest is fetched first; a negative one not until it is asked for.
    double initialLoadPriority = std::numeric_limits<double>::infinity();
    bool ignoreCutOff = false;
};

using PlacementInfos = std::map<std::string, PlacementInfo>;

struct BannerConfig {
    /// A banner stays when this is not above 0.
    Seconds cyclingPeriod = 30s;
};

struct InterstitialConfig {
    /// The least time between two attempts.
    Seconds cutOffTimer = -1s;
    /// How many requests of an install are skipped.
    double showAfterCalls = 0;
};

struct MoreGamesConfig {
    bool cache = false;
    Milliseconds delayCacheFor{};
};

struct AdDocument {
    /// Fails unless the text is an object with a list of networks. Within it, whatever has the wrong type
    /// counts as absent.
    [[nodiscard]] static Result<AdDocument> parse(std::string_view text);

    bool debug = false;
    BannerConfig banner{};
    InterstitialConfig interstitial{};
    MoreGamesConfig moreGames{};
    /// There are no such settings yet.
    bool hasIncentivizedConfig = false;

    std::vector<NetworkEntry> networks{};
    std::optional<PlacementInfos> interstitials{};
    std::optional<PlacementInfos> native{};
};

} // namespace mw::zm
