/// Where analytics hits go.
#pragma once

#include "base/Time.h"
#include "zmlibrary/core/EventHits.h"

#include <map>
#include <string>
#include <string_view>

namespace mw::zm {

struct SocialHit {
    std::string network;
    std::string action;
    std::string target{};
};

struct TimingHit {
    std::string category;
    double value = 0;
    std::string name{};
    std::string label{};
};

struct PurchaseHit {
    std::string productId;
    double price = 0;
    std::string currencyCode{};
};

/// As it stands, a tracker that drops everything.
class AnalyticsTracker {
public:
    virtual ~AnalyticsTracker() = default;

    virtual void newTracker(std::string_view /*propertyId*/) {}
    /// Later view hits are counted for this name.
    virtual void setScreenName(std::string_view /*name*/) {}

    virtual void sendViewHit() {}
    virtual void sendEventHit(const EventHit&) {}
    virtual void sendSocialHit(const SocialHit&) {}
    virtual void sendTimingHit(const TimingHit&) {}
    virtual void sendPurchaseHit(const PurchaseHit&) {}
    virtual void sendErrorHit(std::string_view /*description*/) {}

    virtual void dispatchLocalHits() {}
    [[nodiscard]] virtual bool isDryRunEnabled() { return false; }
    virtual void setDryRun(bool /*enabled*/) {}
    virtual void setLocalDispatchPeriod(Seconds) {}
    virtual void setAppOptOut(bool /*optOut*/) {}
    virtual void setSampleRate(double /*percent*/) {}
    virtual void setSessionTimeout(Seconds) {}
};

/// The platform's library for named events, on iOS and Android; an extension of the engine.
class SessionAnalytics {
public:
    using Parameters = std::map<std::string, std::string>;

    virtual ~SessionAnalytics() = default;
    virtual void init(std::string_view apiKey) = 0;
    virtual void logEvent(std::string_view name, const Parameters& parameters) = 0;
};

} // namespace mw::zm
