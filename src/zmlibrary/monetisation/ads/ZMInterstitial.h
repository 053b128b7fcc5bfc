/// Keeps interstitials ready for each placement, and decides whether one is shown when a screen asks.
#pragma once

#include "zmlibrary/monetisation/ads/AdCache.h"
#include "zmlibrary/monetisation/ads/AdWaterfall.h"
#include "zmlibrary/monetisation/ads/NetworkRoster.h"
#include "zmlibrary/storage/documents/SavedRecord.h"

#include <deque>

namespace mw {
struct SystemEvent;
}

namespace mw::zm {

struct StorageServices;

/// A placement that the ad document does not list is served as "defaultScreen". Placements are fetched for
/// one at a time, and not while an interstitial is on screen.
class ZMInterstitial {
public:
    /// `isVideoOnScreen` tells of the rewarded videos, which an interstitial never covers.
    ZMInterstitial(const StorageServices& services, NetworkLoader& loader,
                   std::function<bool()> isVideoOnScreen);

    /// The networks of a placement that lists none.
    [[nodiscard]] static std::vector<PlacementNetwork> getAvailableNetworks();

    /// Configuration, in this order.
    void enableDebugMode() { roster_.restrictToDummy("dummyInterstitial"); }
    void setConfiguration(const InterstitialConfig& config) { config_ = config; }
    void addNetwork(const NetworkEntry& entry) { roster_.addNetwork(entry); }
    void addScreensInfo(PlacementInfos infos);

    /// True when one was shown, or is being fetched in order to be shown.
    bool showInterstitial(std::string_view placement);
    void ignorePendingInterstitial();
    [[nodiscard]] PreparedAdPtr hasInterstitialReady(std::string_view placement);
    [[nodiscard]] bool isOnScreen() const { return onScreen_ != nullptr; }

    void printDebugInformation() const;

private:
    struct Placement {
        std::string name;
        PlacementInfo info;
        AdCache cache;
        /// The default placement keeps no ads until it is first asked for.
        bool inUse = true;
        /// A request is standing, so an ad that arrives for it may still be shown.
        bool displayable = false;
        bool showWhenCached = false;
    };

    [[nodiscard]] Placement* find(std::string_view name);
    [[nodiscard]] double countRequest();
    [[nodiscard]] bool refuse(std::string_view reason) const;
    [[nodiscard]] bool passesCutOff(const Placement& placement);
    [[nodiscard]] PreparedAdPtr heldByNetworks(Placement& placement) const;
    bool decideOnDisplay(Placement& placement);
    void show(const PreparedAdPtr& ad, Placement& placement);

    void enqueue(Placement& placement);
    void enqueueEmptyPlacements();
    void runQueue();
    void cache(Placement& placement);
    void onCached(bool success);
    void addToCaches(const PreparedAdPtr& ad);
    void removeFromCaches(const PreparedAdPtr& ad);

    void onClosed();
    void onInvalidated(const PreparedAdPtr& ad);
    void onSystemEvent(const SystemEvent& event);
    void revalidate();

    const StorageServices& services_;
    std::function<bool()> isVideoOnScreen_;
    NetworkRoster roster_;
    AdWaterfall waterfall_;
    AdTimers timers_;
    SavedRecord info_;
    InterstitialConfig config_;

    std::map<std::string, Placement, std::less<>> placements_;
    /// The first is being fetched for while `caching_`.
    std::deque<Placement*> queue_;
    bool caching_ = false;

    const AdNetwork* onScreen_ = nullptr;
    PausableTimerHandle onScreenReset_;
    std::optional<Milliseconds> lastAttempt_;
    WallTime suspendedAt_;
    Subscription systemEvents_;
};

} // namespace mw::zm
