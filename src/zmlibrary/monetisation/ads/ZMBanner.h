/// Keeps one banner on screen: drawn by weight, changed every so often, backfilled when a network fails.
#pragma once

#include "zmlibrary/monetisation/ads/AdTimers.h"
#include "zmlibrary/monetisation/ads/NetworkRoster.h"

namespace mw::zm {

struct CoreServices;

/// Only one network is asked at a time: a show that comes while a request is out waits for its answer.
class ZMBanner {
public:
    ZMBanner(const CoreServices& services, NetworkLoader& loader);

    [[nodiscard]] static std::vector<std::string> getAvailableNetworks() {
        return {"mopub", "mmedia", "smaato",   "amazon",      "inmobi",
                "adx-1", "adx-2",  "startapp", "dummyBanner", "vmax"};
    }

    /// On, every show takes the dummy network and no other is added. Off, the dummy stays among the others.
    void setDebugMode(bool enabled);
    void setConfiguration(const BannerConfig& config) { config_ = config; }
    void addNetwork(const NetworkEntry& entry) { roster_.addNetwork(entry); }

    /// From the network of that name, or from one drawn by weight when no name is given.
    void showBanner(const std::optional<std::string>& networkName = {});
    void hideBanner();
    /// These hold from the next show on.
    void setBannerPosition(Vec2 position) { position_ = position; }
    void setAnchorPoint(AnchorPoint point) { anchor_ = point; }

private:
    struct Request {
        AdNetwork* network = nullptr;
        /// It was hidden before its answer came.
        bool canceled = false;
        /// It has failed, which is about to be dealt with.
        bool failed = false;
        /// The network of a show that waits for it to end; null for a show that found none.
        std::optional<AdNetwork*> showAfter;
        PausableTimerHandle timeout{};
    };

    void show(AdNetwork* network);
    void hide(AdNetwork& network) const;
    void onAnswer(AdNetwork& network, bool loaded);
    void onLoaded();
    void onFailed();
    void backfill(const AdNetwork* failed);
    void onBlockUI();

    const CoreServices& services_;
    NetworkRoster roster_;
    AdTimers timers_;
    BannerConfig config_;
    Vec2 position_;
    AnchorPoint anchor_;

    std::optional<Request> request_;
    /// Asked to show, and not asked to hide since.
    AdNetwork* active_ = nullptr;
    AdNetworks usedBackfill_;
    PausableTimerHandle cycle_;
};

} // namespace mw::zm
