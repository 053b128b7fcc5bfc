#include "zmlibrary/old/analytics/ZMAnalyticsv1.h"

#include "base/Json.h"
#include "engine/native/Extensions.h"
#include "engine/system/EventBus.h"
#include "zmlibrary/core/CoreServices.h"
#include "zmlibrary/core/debug/DebugText.h"

#include <fmt/core.h>

namespace mw::zm {
namespace {

/// The stores in the order in which their keys are looked for.
std::optional<std::string_view> keyName(std::optional<Store> store) {
    switch (store.value_or(Store::Microsoft)) {
    case Store::Google:
        return "android";
    case Store::Apple:
        return "iOS";
    case Store::Amazon:
        return "amazon";
    case Store::Microsoft:
        break;
    }
    return std::nullopt;
}

} // namespace

ZMAnalyticsv1::ZMAnalyticsv1(const CoreServices& services, const Config& config) : services_(services) {
    Engine& engine = services.engine;
    engine.console().print("Using old analytics !!!");
    if (services.platform.ios || services.platform.android)
        service_ = engine.extensions().find<SessionAnalytics>();

    if (const auto name = keyName(services.store.getCurrentStore()); name && service_) {
        if (const auto key = config.find(*name); key != config.end())
            service_->init(key->second);
    }
    unhandledErrors_ = engine.events().listen<UnhandledErrorEvent>([this](const UnhandledErrorEvent& error) {
        // The runtime keeps no stack trace of a C++ exception.
        logEvent("hostError", {{"error", error.errorMessage}, {"stackTrace", ""}});
    });
}

std::string ZMAnalyticsv1::eventName(std::string_view category, std::string_view action,
                                     std::optional<std::string_view> label, std::optional<double> value) {
    std::string name = fmt::format("{}-{}", category, action);
    if (label)
        name += fmt::format("-{}", *label);
    if (value)
        name += fmt::format("-{}", *value);
    return name;
}

void ZMAnalyticsv1::sendEventHit(std::string_view category, std::string_view action,
                                 std::optional<std::string_view> label, std::optional<double> value) {
    logEvent(eventName(category, action, label, value));
}

void ZMAnalyticsv1::sendSocialHit(std::string_view network, std::string_view action,
                                  std::optional<std::string_view> target) {
    sendEventHit(network, action, target);
}

void ZMAnalyticsv1::logEvent(std::string_view name, const SessionAnalytics::Parameters& parameters) {
    if (services_.config.debug) {
        Console& console = services_.engine.console();
        console.print(name);
        printTable(console, Json(parameters));
        return;
    }
    guardedLog(name, parameters, false);
}

void ZMAnalyticsv1::guardedLog(std::string_view name, const SessionAnalytics::Parameters& parameters,
                               bool reporting) {
    if (!service_)
        return;
    try {
        service_->logEvent(name, parameters);
    } catch (const std::exception&) {
        // Reporting a failure once is enough: the report itself may fail the same way.
        if (!reporting)
            guardedLog("analyticsError", {{"event", std::string(name)}}, true);
    }
}

} // namespace mw::zm
