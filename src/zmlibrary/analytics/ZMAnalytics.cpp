/*
 * Gathers hits from the game and the lower layers and passes them to a tracker, subject to a
 * per-install sampling decision. Until that decision falls, sampled hits wait in
 * `pendingRequests_`; then they are sent or dropped. The decision comes from a downloaded document
 * or, failing that, from the draw stored by an earlier run, and `initCollectingHits` settles it
 * after construction if the document has not. Errors, purchases and session events bypass the
 * sampling.
 */
#include "zmlibrary/analytics/ZMAnalytics.h"

#include "base/Json.h"
#include "base/Random.h"
#include "base/Text.h"
#include "engine/native/Extensions.h"
#include "engine/net/Http.h"
#include "engine/system/EventBus.h"
#include "zmlibrary/analytics/AppOpenings.h"
#include "zmlibrary/analytics/ConsoleTracker.h"
#include "zmlibrary/analytics/ZMGoogleAnalytics.h"
#include "zmlibrary/core/util/SafeCall.h"
#include "zmlibrary/storage/StorageServices.h"
#include "zmlibrary/storage/ZMSettingsFile.h"

#include <fmt/format.h>

#include <algorithm>

namespace mw::zm {
namespace {

// Holds an object with the percentage and the outcome drawn for it, while the key below holds a
// plain number.
constexpr std::string_view kDrawKey = "ZMCurrentLuaSampleRate";
constexpr std::string_view kTrackerRateKey = "ZMCurrentNativeSampleRate";
constexpr double kEverybody = 100;
/// Far more than a sampling document needs, and too little to hold up a frame.
constexpr std::size_t kMaxDocumentSize = 16 << 10;

/// A field that is a percentage, or an object with one for each store.
std::optional<double> percentage(const Json& field, const ZMConfigSelectorByStore& store) {
    // Numbers outside the range are pulled in, so 150 counts as 100; anything that is not a number
    // counts as absent.
    const Json& rate = field.is_object() ? store.indexJson(field, defaultMappings::analytics) : field;
    if (!rate.is_number())
        return std::nullopt;
    return std::clamp(rate.get<double>(), 0.0, kEverybody);
}

// The bounds must be in ascending order for the binary search. With 10, 20 and 30, a value of 5
// gives "<10", 12 gives "10~20", 20 gives "20~30" and 30 gives ">30": a value on a bound belongs
// to the segment above it.
std::string segmentLabel(const std::vector<double>& bounds, double value) {
    if (bounds.empty())
        throw Error("ERROR : ZMAnalytics : sendSegmentedValueHit - no segments");
    const auto above = std::upper_bound(bounds.begin(), bounds.end(), value);
    if (above == bounds.begin())
        return fmt::format("<{}", text::fromNumber(*above));
    if (above == bounds.end())
        return fmt::format(">{}", text::fromNumber(bounds.back()));
    return fmt::format("{}~{}", text::fromNumber(above[-1]), text::fromNumber(*above));
}

} // namespace

ZMAnalytics::ZMAnalytics(const StorageServices& services, const std::optional<ZMAnalyticsConfig>& config)
    : services_(services), tracker_(services.config.debug ? newConsoleTracker(services.engine.console())
                                                          : ZMGoogleAnalytics::load(services)) {
    // Without a property id there is no sampling document and no `AppOpenings`, but the listeners
    // below are still connected.
    if (config && !config->propertyId.empty())
        startTracking(*config);
    else
        services.engine.console().print("ZMAnalytics:: WARNING :: Analytics configuration not found");
    listenToLowerLayers();
    startSessionAnalytics(config);
}

ZMAnalytics::~ZMAnalytics() = default;

void ZMAnalytics::startTracking(const ZMAnalyticsConfig& config) {
    // A store without an id only causes a warning; the steps after it still run.
    if (const auto id = services_.store.indexTable(config.propertyId, defaultMappings::analytics))
        tracker_->newTracker(*id);
    else
        services_.engine.console().print(fmt::format("ZMAnalytics:: WARNING :: Missing GA id for store '{}'",
                                                     services_.store.currentStoreName()));
    openings_ = std::make_unique<AppOpenings>(services_);
    subscriptions_.push_back(
        services_.engine.http().request({.url = config.url, .maxReplySize = kMaxDocumentSize},
                                        [this](const HttpReply& reply) { onSamplingDocument(reply); }));
}

// Lower layers cannot call analytics directly, so their hits arrive through `eventHits` and take
// the same sampled route as the game's own. Errors go straight to the tracker, without waiting for
// the decision.
void ZMAnalytics::listenToLowerLayers() {
    Engine& engine = services_.engine;
    subscriptions_.push_back(services_.eventHits.connect(
        [this](const EventHit& hit) { sendEventHit(hit.category, hit.action, hit.label, hit.value); }));
    subscriptions_.push_back(engine.diagnostics().onError.connect([this](std::string_view description, bool) {
        tracker_->sendErrorHit(description);
        if (services_.config.debug)
            showRecoverableError(services_.engine, description);
    }));
    subscriptions_.push_back(
        engine.events().listen<UnhandledErrorEvent>([this](const UnhandledErrorEvent& error) {
            tracker_->sendErrorHit((error.safeCall ? "(safecall) " : "") + error.errorMessage);
        }));
}

// On other platforms, or without a key in the configuration, `sessions_` stays null and `logEvent`
// does nothing.
void ZMAnalytics::startSessionAnalytics(const std::optional<ZMAnalyticsConfig>& config) {
    if (!services_.platform.ios && !services_.platform.android)
        return;
    Console& console = services_.engine.console();
    if (!config || config->usageApiKey.empty())
        return console.print("ZMAnalytics :: Warning :: No flurry configuration found, loading empty module");
    sessions_ = services_.engine.extensions().find<SessionAnalytics>();
    const auto key = services_.store.indexTable(config->usageApiKey, defaultMappings::analytics);
    if (!key)
        console.print(fmt::format("ZMAnalytics:: WARNING :: Missing flurry id for store '{}'",
                                  services_.store.currentStoreName()));
    else if (sessions_)
        sessions_->init(*key);
}

// Has no effect when tracking never started, as there is then nothing to hold the check.
void ZMAnalytics::setSealCheck(SealCheck check) {
    if (openings_)
        openings_->isSealed = std::move(check);
}

// Does not override what the sampling document has already settled. With no stored draw the
// install collects; with one, its "collecting" field decides, and a missing field means no.
void ZMAnalytics::initCollectingHits() {
    if (!collectingHits_) {
        const Json& draw = services_.settings.read(kDrawKey);
        decide(draw.is_null() || boolAt(draw, "collecting").value_or(false));
    }
    if (const auto rate = services_.settings.read<double>(kTrackerRateKey); rate && !sampleRateSet_)
        setSampleRate(*rate);
}

// A failed download or a body that is not an object leaves the current decision and rates as they
// are.
void ZMAnalytics::onSamplingDocument(const HttpReply& reply) {
    if (!reply.ok() || reply.body.empty())
        return services_.engine.console().print(
            "ZMAnalytics :: Error ::  Download of analytics information failed");
    const auto document = parseJson(reply.body);
    if (!document || !document->is_object())
        return;
    const auto rate = [&](std::string_view field) {
        return percentage(member(*document, field), services_.store);
    };
    // The tracker's own rate falls back to "sampleRate" and then to 100, while the draw reads only
    // "luaSampleRate". A document with just "sampleRate" at 25 thus gives the tracker 25 and draws
    // at 100.
    setSampleRate(rate("nativeSampleRate").value_or(rate("sampleRate").value_or(kEverybody)));
    drawFor(rate("luaSampleRate").value_or(kEverybody));
}

// At a rate of 25, a random 0.2 collects and 0.3 does not.
void ZMAnalytics::drawFor(double rate) {
    ZMSettingsFile& settings = services_.settings;
    // An install keeps its draw for as long as the percentage stays the same.
    if (numberAt(settings.read(kDrawKey), "rate") != rate)
        settings.write(kDrawKey, Json{{"rate", rate},
                                      {"collecting", services_.engine.random().unit() <= rate / kEverybody}});
    // Reads the setting back, so a kept draw and a new one are treated alike.
    decide(boolAt(settings.read(kDrawKey), "collecting").value_or(false));
}

// The decision must be set before the waiting requests run, because each of them tests it again.
// Taking the list out first leaves the member empty, so a request that adds to it cannot disturb
// the loop. Debug builds collect whatever the draw says.
void ZMAnalytics::decide(bool collecting) {
    collectingHits_ = collecting || services_.config.debug;
    for (const auto& request : std::exchange(pendingRequests_, {}))
        request();
}

// Undecided queues the request, yes sends it at once, and no drops it.
void ZMAnalytics::whenCollecting(std::function<void()> send) {
    if (!collectingHits_)
        pendingRequests_.emplace_back([this, send = std::move(send)] { whenCollecting(send); });
    else if (*collectingHits_)
        send();
}

// The flag stops `initCollectingHits` from putting an older stored rate over this one; the stored
// copy serves the next run.
void ZMAnalytics::setSampleRate(double rate) {
    sampleRateSet_ = true;
    tracker_->setSampleRate(rate);
    services_.settings.write(kTrackerRateKey, rate);
}

// The tracker learns the name even when hits are not collected; only the view hit is sampled.
void ZMAnalytics::setScreenName(std::string_view screenName) {
    screenName_ = screenName;
    tracker_->setScreenName(screenName_);
    sendViewHit();
}

void ZMAnalytics::pushScreenName(std::string_view screenName) {
    setScreenName(screenNamesStack_.emplace_back(screenName));
}

// Searches from the top, so of two equal names the later one goes. With A, B, A stacked, popping A
// leaves A, B and shows B again, which counts another view. Removing a name below the top changes
// nothing on show, and emptying the stack keeps the last name.
void ZMAnalytics::popScreenName(std::string_view screenName) {
    const auto found = std::find(screenNamesStack_.rbegin(), screenNamesStack_.rend(), screenName);
    if (found == screenNamesStack_.rend())
        return services_.engine.console().print(fmt::format(
            "WARNING : ZMAnalytics : popScreenName - could not find stacked screenName {}.", screenName));
    // Has to be worked out before the erase, which invalidates `found`.
    const bool wasTop = found == screenNamesStack_.rbegin();
    // `base()` of a reverse iterator points one element further on, hence the `next` to reach the
    // element found.
    screenNamesStack_.erase(std::next(found).base());
    if (wasTop && !screenNamesStack_.empty())
        setScreenName(screenNamesStack_.back());
}

// Replaces the current name without touching the stack, so a later pop can bring back a stacked
// screen.
void ZMAnalytics::setGameLevel(int level) {
    setScreenName(fmt::format("GameLevel-Level{}", level));
}

void ZMAnalytics::setGameLevel(int pack, int level) {
    setScreenName(fmt::format("GameLevel-Pack{}-Level{}", pack, level));
}

void ZMAnalytics::sendViewHit() {
    // A view that has to wait is still counted for the screen that was showing.
    if (!collectingHits_)
        pendingRequests_.emplace_back([this, name = screenName_] { setScreenName(name); });
    else if (*collectingHits_)
        tracker_->sendViewHit();
}

void ZMAnalytics::sendEventHit(std::string_view category, std::string_view action, std::string_view label,
                               std::optional<double> value) {
    // Copies the texts, since a waiting hit may be sent long after the caller's views have
    // expired.
    const EventHit hit{std::string(category), std::string(action), std::string(label), value};
    whenCollecting([this, hit] { tracker_->sendEventHit(hit); });
}

void ZMAnalytics::sendMultipleHits(const std::vector<EventHit>& hits) {
    for (const EventHit& hit : hits)
        sendEventHit(hit.category, hit.action, hit.label, hit.value);
}

// Sent twice: as a social hit, and as a "ZM-Social" event with the network as its action and the
// action as its label. The target is only in the first.
void ZMAnalytics::sendSocialHit(std::string_view network, std::string_view action, std::string_view target) {
    const SocialHit hit{std::string(network), std::string(action), std::string(target)};
    whenCollecting([this, hit] { tracker_->sendSocialHit(hit); });
    sendEventHit("ZM-Social", network, action);
}

void ZMAnalytics::sendTimingHit(std::string_view category, double value, std::string_view name,
                                std::string_view label) {
    const TimingHit hit{std::string(category), value, std::string(name), std::string(label)};
    whenCollecting([this, hit] { tracker_->sendTimingHit(hit); });
}

// A step of 10 up to 35 gives 10, 20, 30. A step above the maximum gives an empty list, which
// `sendSegmentedValueHit` rejects with an error.
std::vector<double> ZMAnalytics::buildSegments(double step, double maxValue) {
    if (step <= 0)
        throw Error("ERROR : ZMAnalytics : buildSegments - step must be above 0");
    std::vector<double> segments;
    for (double bound = step; bound <= maxValue; bound += step)
        segments.push_back(bound);
    return segments;
}

void ZMAnalytics::sendSegmentedValueHit(std::string_view category, std::string_view action,
                                        const std::vector<double>& segments, double value) {
    sendEventHit(category, action, segmentLabel(segments, value), value);
}

// Goes through the diagnostics, whose listener above passes it to the tracker, so reported errors
// share one route.
void ZMAnalytics::sendErrorHit(std::string_view description) {
    services_.engine.diagnostics().reportError(description);
}

// Purchases reach the tracker at once, whatever the sampling decided.
void ZMAnalytics::sendPurchaseHit(std::string_view productId, double price, std::string_view currencyCode) {
    tracker_->sendPurchaseHit({std::string(productId), price, std::string(currencyCode)});
}

void ZMAnalytics::logEvent(std::string_view name, const SessionAnalytics::Parameters& parameters) {
    if (sessions_)
        sessions_->logEvent(name, parameters);
}

} // namespace mw::zm
