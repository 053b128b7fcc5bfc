/*
 * Passes analytics hits to the platform's measurement client, if a port installed one.
 * `newTracker` starts the client with the build's name and version and the device id, and
 * `setSampleRate` decides whether this install collects. Until a rate is set, `collecting_` is
 * true and hits go out.
 */
#include "zmlibrary/services/winphone/ZMGAWrapper.h"

#include "base/Json.h"
#include "base/Random.h"
#include "engine/native/Extensions.h"
#include "zmlibrary/analytics/ZMGoogleAnalytics.h"
#include "zmlibrary/core/CoreServices.h"
#include "zmlibrary/core/ZMRequire.h"
#include "zmlibrary/services/winphone/WinPhoneServices.h"

namespace mw::zm {
namespace {

constexpr std::string_view kBuildSettingsFile = "ZMBuildSettings.json";

// With exceptions turned off, malformed text gives a discarded value and a missing file gives
// null. Neither is an object, so callers test `is_object()` before reading fields.
Json readJson(const Files& files, std::string_view name, Directory directory) {
    const auto text = files.read(name, directory);
    return text ? Json::parse(*text, nullptr, false) : Json();
}

} // namespace

void ZMGAWrapper::provide(const CoreServices& services) {
    services.modules.provide<AnalyticsTracker>(ZMGoogleAnalytics::kMicrosoftTrackerPath, [&services] {
        return std::make_shared<ZMGAWrapper>(services);
    });
}

ZMGAWrapper::ZMGAWrapper(const CoreServices& services)
    : services_(services), client_(services.engine.extensions().find<MeasurementClient>()) {}

void ZMGAWrapper::newTracker(std::string_view propertyId) {
    if (!client_)
        return;
    const Json build = readJson(services_.engine.files(), kBuildSettingsFile, Directory::Resource);
    const auto field = [&build](const char* key) {
        return build.is_object() ? build.value(key, std::string()) : std::string();
    };
    // The one property id fills both the test and the production slot, while `live` and `debug`
    // keep their defaults.
    client_->start({.testTrackingId = std::string(propertyId),
                    .productionTrackingId = std::string(propertyId),
                    .appName = field("appName"),
                    .appVersion = field("version"),
                    .clientId = SystemInfoWrapper(services_.engine.events()).getAnonId()});
}

void ZMGAWrapper::setScreenName(std::string_view name) {
    if (auto* client = collectingClient())
        client->screenHit(std::string(name));
}

void ZMGAWrapper::sendEventHit(const EventHit& hit) {
    if (auto* client = collectingClient())
        client->eventHit(hit);
}

void ZMGAWrapper::sendSocialHit(const SocialHit& hit) {
    if (auto* client = collectingClient())
        client->socialHit(hit.network, hit.target, hit.action);
}

void ZMGAWrapper::sendTimingHit(const TimingHit& hit) {
    if (auto* client = collectingClient())
        client->timingHit(hit.value, hit.category, hit.name, hit.label);
}

// Bypasses `collectingClient`, so sampling does not hold errors back; each is reported as fatal.
void ZMGAWrapper::sendErrorHit(std::string_view description) {
    if (client_)
        client_->errorHit(std::string(description), true);
}

void ZMGAWrapper::setSampleRate(double percent) {
    Files& files = services_.engine.files();
    const Json stored = readJson(files, kSampleFile, Directory::Documents);
    // When the file holds no object, both iterators equal `end()`, the check below fails and a new
    // draw is made.
    const auto rate = stored.is_object() ? stored.find("rate") : stored.end();
    const auto drawn = stored.is_object() ? stored.find("collecting") : stored.end();
    // A kept draw counts only for the very same rate, so an install does not switch sides between
    // runs; a changed rate draws afresh.
    if (rate != stored.end() && drawn != stored.end() && rate->is_number() && drawn->is_boolean() &&
        rate->get<double>() == percent) {
        collecting_ = drawn->get<bool>();
        return;
    }
    // At 25 percent the limit is 0.25: a draw of 0.1 collects and one of 0.6 does not. If the
    // write then fails, the draw still holds for this run.
    collecting_ = services_.engine.random().unit() <= percent / 100;
    if (!files.write(kSampleFile, Directory::Documents,
                     Json{{"rate", percent}, {"collecting", collecting_}}.dump()))
        services_.engine.console().print("ZMGAWrapper :: Warning :: Could not keep the sampling draw");
}

} // namespace mw::zm
