/// The one door through which the game and the library report usage.
#pragma once

#include "zmlibrary/analytics/AnalyticsTracker.h"
#include "zmlibrary/analytics/ZMAnalyticsConfig.h"

#include <vector>

namespace mw {
struct HttpReply;
}

namespace mw::zm {

class AppOpenings;
struct StorageServices;

/// An install collects or doesn't, by one draw against a remote percentage. View, event, social and timing
/// hits wait for that decision and are dropped when it is against them; errors and purchases always go out.
class ZMAnalytics {
public:
    /// Whether the JSON text of a message from another app bears a true seal.
    using SealCheck = std::function<bool(std::string_view message)>;

    /// Starts the download of the sampling document.
    ZMAnalytics(const StorageServices& services, const std::optional<ZMAnalyticsConfig>& config);
    ZMAnalytics(const ZMAnalytics&) = delete;
    ZMAnalytics& operator=(const ZMAnalytics&) = delete;
    ~ZMAnalytics();

    /// Decides by the saved draw, or for collecting when there is none, and restores the tracker's rate.
    void initCollectingHits();
    /// Until it has one, no app that opens this one is believed about its name.
    void setSealCheck(SealCheck check);

    /// Each of these sends a view hit when it names a screen.
    void setScreenName(std::string_view screenName);
    void pushScreenName(std::string_view screenName);
    /// Only taking the top name off changes the screen.
    void popScreenName(std::string_view screenName);
    void setGameLevel(int level);
    void setGameLevel(int pack, int level);

    void sendViewHit();
    /// An empty label is none.
    void sendEventHit(std::string_view category, std::string_view action, std::string_view label = {},
                      std::optional<double> value = {});
    void sendMultipleHits(const std::vector<EventHit>& hits);
    /// Also counted as an event of the category "ZM-Social".
    void sendSocialHit(std::string_view network, std::string_view action, std::string_view target = {});
    void sendTimingHit(std::string_view category, double value, std::string_view name = {},
                       std::string_view label = {});

    /// The multiples of `step` up to `maxValue`.
    [[nodiscard]] static std::vector<double> buildSegments(double step, double maxValue);
    /// An event labelled with the value's place among ascending bounds: "<10", "10~20" or ">20".
    void sendSegmentedValueHit(std::string_view category, std::string_view action,
                               const std::vector<double>& segments, double value);

    /// The same as a report to the engine's diagnostics, which is how lower layers send one.
    void sendErrorHit(std::string_view description);
    void sendPurchaseHit(std::string_view productId, double price, std::string_view currencyCode);
    /// Goes to the session-analytics service, not to the tracker.
    void logEvent(std::string_view name, const SessionAnalytics::Parameters& parameters = {});

    /// The tracker's own sampling, in percent; remembered for the next start.
    void setSampleRate(double rate);
    void setSessionTimeout(Seconds timeout) { tracker_->setSessionTimeout(timeout); }
    void setDryRun(bool enabled) { tracker_->setDryRun(enabled); }
    [[nodiscard]] bool isDryRunEnabled() { return tracker_->isDryRunEnabled(); }
    void setLocalDispatchPeriod(Seconds period) { tracker_->setLocalDispatchPeriod(period); }
    void setAppOptOut(bool optOut) { tracker_->setAppOptOut(optOut); }
    void dispatchLocalHits() { tracker_->dispatchLocalHits(); }

private:
    void startTracking(const ZMAnalyticsConfig& config);
    void startSessionAnalytics(const std::optional<ZMAnalyticsConfig>& config);
    void listenToLowerLayers();
    void onSamplingDocument(const HttpReply& reply);
    void drawFor(double rate);
    void decide(bool collecting);
    void whenCollecting(std::function<void()> send);

    const StorageServices& services_;
    std::shared_ptr<AnalyticsTracker> tracker_;
    SessionAnalytics* sessions_ = nullptr;
    std::unique_ptr<AppOpenings> openings_;

    std::optional<bool> collectingHits_;
    std::vector<std::function<void()>> pendingRequests_;
    bool sampleRateSet_ = false;
    std::string screenName_;
    std::vector<std::string> screenNamesStack_;
    std::vector<Subscription> subscriptions_;
};

} // namespace mw::zm
