/// The first version of the analytics module, known to the loader as "zmlibrary.old.ZMAnalytics-v1". It
/// reports to one service of named events: every hit is one event whose name joins its parts with dashes.
/// Loading it starts the service with the store's key and reports the program's unhandled errors.
#pragma once

#include "base/Signal.h"
#include "zmlibrary/analytics/AnalyticsTracker.h"
#include "zmlibrary/core/ZMConfigSelectorByStore.h"

#include <optional>
#include <string_view>

namespace mw::zm {

struct CoreServices;

class ZMAnalyticsv1 {
public:
    static constexpr std::string_view kModulePath = "zmlibrary.old.ZMAnalytics-v1";

    /// The service's key for each store, under "android", "iOS" and "amazon".
    using Config = StoreTable;

    ZMAnalyticsv1(const CoreServices& services, const Config& config);

    /// Category and action are required.
    void sendEventHit(std::string_view category, std::string_view action,
                      std::optional<std::string_view> label = {}, std::optional<double> value = {});
    void sendSocialHit(std::string_view network, std::string_view action,
                       std::optional<std::string_view> target = {});

    /// What every user of the service logs through: a failure becomes the event "analyticsError", and in a
    /// debug build the event is only printed.
    void logEvent(std::string_view name, const SessionAnalytics::Parameters& parameters = {});

    [[nodiscard]] static std::string eventName(std::string_view category, std::string_view action,
                                               std::optional<std::string_view> label,
                                               std::optional<double> value);

private:
    void guardedLog(std::string_view name, const SessionAnalytics::Parameters& parameters, bool reporting);

    const CoreServices& services_;
    /// Null on a platform without the service.
    SessionAnalytics* service_ = nullptr;
    Subscription unhandledErrors_;
};

} // namespace mw::zm
