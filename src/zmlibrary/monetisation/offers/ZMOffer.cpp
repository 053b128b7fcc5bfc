/*
 * Runs one limited-time offer on two notifications: ticks of its wall clock and purchases. A tick
 * ends the offer or hands the elapsed time to the update, which weighs the rules and stops,
 * continues or starts it. Starts, stops and purchases each write the record that the constructor
 * reads back. Whether the offer is running is not in that record; the first tick of its clock
 * tells.
 */
#include "zmlibrary/monetisation/offers/ZMOffer.h"

#include "base/Json.h"
#include "engine/time/WallClock.h"
#include "zmlibrary/monetisation/MonetisationServices.h"
#include "zmlibrary/monetisation/shop/ZMShop.h"
#include "zmlibrary/storage/clocks/ZMRealWorldClocks.h"
#include "zmlibrary/storage/documents/TableBackend.h"

#include <algorithm>
#include <cmath>

namespace mw::zm {
namespace {

SignalPath clockOf(ZMAsyncData::Path prefix, const std::string& offerId) {
    prefix.push_back(offerId);
    return SignalPath::of(std::move(prefix));
}

} // namespace

ZMOffer::ZMOffer(const MonetisationServices& services, Params params)
    : services_(services), clocks_(params.realWorldClocks), saveFilename_(std::move(params.saveFilename)),
      offerId_(std::move(params.offerId)), config_(std::move(params.offerConfig)) {
    // Read before the listeners exist, so a tick that stops the offer can't save over a purchase
    // history that was not loaded yet.
    load();
    ticks_ = services.notifications.registerListener(clockOf(params.notificationsPrefix, offerId_),
                                                     [this](const ClockAnnouncement& tick) { onTick(tick); });
    purchases_ = services.notifications.registerListener(
        kNotificationDidBuy, [this](const Product* product) { onPurchase(product); });
}

void ZMOffer::update(std::optional<Seconds> elapsed) {
    const bool conditionsHold = holds(config_.conditions);
    const bool triggersHold = holds(config_.triggers);
    // A clock that ticks for an offer whose conditions no longer hold ends it, also right after a restart,
    // before the offer has counted as running again.
    if (!conditionsHold && (active_ || elapsed)) {
        stopOffer();
    } else if (elapsed) {
        // The tick itself shows that the clock runs, so the offer becomes active without
        // `startOffer`: no new clock, no save and no `onStart`, also after a restart.
        active_ = true;
        if (config_.discount) {
            // With a discount of 3600 s, a tick at 600 s leaves 3000 s; at 3600 s nothing is left,
            // and the regular product is offered again.
            const Milliseconds remaining = config_.discount->duration - *elapsed;
            discountActive_ = remaining > 0ms;
            discountRemainingTime_ = discountActive_ ? std::optional(remaining) : std::nullopt;
        }
    } else if (triggersHold && conditionsHold && !active_ && mayStartAgain()) {
        startOffer();
    }
    services_.notifications.notify(kZMOfferUpdatedNotification, OfferUpdated{offerId_});
}

void ZMOffer::startOffer() {
    // Set before the hook runs, so a hook that updates the offer doesn't start it a second time.
    active_ = true;
    clocks_.setClock(offerId_, config_.duration);
    lastVersionOffered_ = config_.version;
    save();
    call(config_.onStart);
}

void ZMOffer::stopOffer() {
    active_ = false;
    clocks_.clearClock(offerId_);
    // A clock that reads no calendar time is set wrong, and the delay counts from the last end that it
    // wasn't.
    if (const auto seconds = calendarSeconds(now()))
        lastTimeOffered_ = WallTime(Seconds(*seconds));
    save();
    call(config_.onStop);
}

void ZMOffer::buy() {
    update();
    services_.shop.buy(getOfferedProduct());
}

std::optional<ZMOffer::DiscountState> ZMOffer::getDiscount() const {
    if (!config_.discount)
        return std::nullopt;
    // The state refers to the value inside the configuration, so it must not outlive the offer.
    return DiscountState{config_.discount->value, config_.discount->product, discountActive_,
                         discountRemainingTime_};
}

const Product* ZMOffer::getOfferedProduct() const {
    // `discountActive_` becomes true only where a discount is configured, so it needs no second
    // check here.
    return discountActive_ ? config_.discount->product : config_.product;
}

std::optional<std::string> ZMOffer::getLastVersionPurchased() const {
    return purchaseHistory_.empty() ? std::nullopt : std::optional(purchaseHistory_.back());
}

void ZMOffer::onTick(const ClockAnnouncement& tick) {
    const ClockValues values = ZMRealWorldClocks::getValuesOf(tick.clock, now());
    if (ZMRealWorldClocks::clampElapsedFraction(values.elapsedFraction) >= 1)
        stopOffer();
    else
        update(values.now - values.startTime);
    remainingSeconds_ = values.endTime - values.now;
}

void ZMOffer::onPurchase(const Product* product) {
    // Null is refused below because it would equal a product that the configuration left null.
    // Whether the offer is active doesn't matter: buying its product elsewhere counts too.
    const bool discounted = config_.discount && product == config_.discount->product;
    if (!product || (product != config_.product && !discounted))
        return;
    // Ends the run without `stopOffer`: `onStop` is not called, and the delay still counts from
    // the last end before this purchase.
    clocks_.clearClock(offerId_);
    active_ = false;
    purchaseHistory_.push_back(config_.version);
    save();
    call(config_.onDidBuy);
}

bool ZMOffer::holds(const std::vector<ZMOfferConfig::Rule>& rules) const {
    // An empty list holds, and the rules after the first that fails are not asked.
    return std::ranges::all_of(rules, [this](const ZMOfferConfig::Rule& rule) { return rule(*this); });
}

bool ZMOffer::mayStartAgain() const {
    // With a delay of 86400 s, the same version waits another 82800 s when it ended 3600 s ago. An
    // offer never started has no last version, which differs from any text, so it need not wait.
    return lastVersionOffered_ != config_.version || now() - lastTimeOffered_ >= config_.delay;
}

void ZMOffer::load() {
    const Json record = member(services_.tableToDisk.readRecord(saveFilename_), offerId_);
    lastVersionOffered_ = textAt(record, "lastVersionOffered");
    lastTimeOffered_ = WallTime(Seconds(numberAt(record, "lastTimeOffered").value_or(0)));
    for (const Json& purchase : member(record, "purchaseHistory"))
        if (auto version = textAt(purchase, "version"))
            purchaseHistory_.push_back(*std::move(version));
}

void ZMOffer::save() {
    // Read anew, so that the records of the other offers in the document stay as they are.
    Json document = services_.tableToDisk.readRecord(saveFilename_);
    Json history = Json::array();
    for (const std::string& version : purchaseHistory_)
        history.push_back({{"version", version}});
    Json record{{"lastTimeOffered", lastTimeOffered_.time_since_epoch().count()},
                {"purchaseHistory", history}};
    if (lastVersionOffered_)
        record["lastVersionOffered"] = *lastVersionOffered_;
    // Replaces the offer's whole record, so keys that are not written above are lost.
    document[offerId_] = std::move(record);
    services_.tableToDisk.write(document, saveFilename_);
}

void ZMOffer::call(const ZMOfferConfig::Hook& hook) {
    if (hook)
        hook(*this);
}

WallTime ZMOffer::now() const {
    return services_.engine.wallClock().now();
}

} // namespace mw::zm
