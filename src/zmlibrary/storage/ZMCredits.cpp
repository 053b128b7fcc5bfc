/*
 * Keeps named numbers in one saved document and announces their changes. Simple additions and
 * removals run through change(), which works out the new value and leaves storing, saving and
 * notifying to setCredits(). pay() and grant() put a note about work kept elsewhere into the same
 * write as the credits, and settlePayment() or settlePurchases() removes that note later. The
 * notes sit beside the credits under reserved member names, so no credit may use one of those
 * names.
 */
#include "zmlibrary/storage/ZMCredits.h"

#include "base/Console.h"
#include "base/Json.h"
#include "base/Text.h"
#include "zmlibrary/storage/documents/StoredShape.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace mw::zm {

namespace {

/// The document's members that are no credits.
constexpr const char* kPayment = "ZMCreditsPayment";
constexpr const char* kPurchases = "ZMCreditsPurchases";

/// Whole numbers are written as such as far as they are exact.
constexpr double kWholeBeyond = 0x1p63;

StoredShape paymentShape() {
    using Limits = std::numeric_limits<int>;
    // Bounded to an int, because unsettledPayment() reads these numbers back with get<int>().
    const StoredShape whole = StoredShape::whole(Limits::min(), Limits::max());
    return StoredShape::record({{"name", StoredShape::text()},
                                {"quantity", whole},
                                {"work", StoredShape::record({}, whole).whole()}})
        .whole();
}

/// A credit may also be stored as text that holds a number.
std::optional<double> usable(const Json& stored) {
    if (stored.is_string())
        return text::toNumber(stored.get<std::string>());
    if (!stored.is_number())
        return std::nullopt;
    return stored.get<double>();
}

/// Finite, so that it can be written.
double sum(double value, double by) {
    using Limits = std::numeric_limits<double>;
    // Two huge values of the same sign would add up to infinity; the clamp stops them at the
    // largest finite number.
    return std::clamp(value + by, Limits::lowest(), Limits::max());
}

Json stored(double value) {
    // 3.0 is stored as 3, while 2.5 stays a fraction. The bound also keeps the cast defined, since
    // a larger double doesn't fit a 64-bit integer.
    if (value == std::trunc(value) && std::abs(value) < kWholeBeyond)
        return static_cast<std::int64_t>(value);
    return value;
}

} // namespace

ZMCredits::ZMCredits(TableBackend& tables, EventBus& events, ZMNotification& notifications)
    // Every later change of a credit that can't be used would fail.
    : notifications_(notifications),
      record_(tables, events, std::string(kFilename),
              StoredShape::record({{kPayment, paymentShape()},
                                   {kPurchases, StoredShape::record({}, StoredShape::count()).whole()}},
                                  StoredShape([](const Json& value) { return usable(value).has_value(); }))) {
}

void ZMCredits::init(const std::optional<ZMCreditsConfig>& config, Console& console) {
    if (!config) {
        console.print("WARNING : ZMCredits : init - ZMCreditsConfig not found!");
        return;
    }
    // A credit that is already there keeps its value: with 5 configured and 2 stored, 2 stays. One
    // that deleteCredits() removed gets its starting value again here, if it is still configured.
    for (const auto& [name, quantity] : *config)
        if (member(record_.data(), name).is_null())
            record_.data()[name] = quantity;
    record_.save();
}

double ZMCredits::getCredits(std::string_view name) const {
    // Gives 0 for an unusable value too, where pay(), grant() and change() throw.
    return valueOf(name).value_or(0);
}

int ZMCredits::whole(double credits) {
    using Limits = std::numeric_limits<int>;
    // Floor goes towards negative infinity, so 2.9 gives 2 and -0.5 gives -1. The clamp must come
    // before the cast, as converting a double outside the range of an int is undefined.
    return static_cast<int>(std::clamp<double>(std::floor(credits), Limits::min(), Limits::max()));
}

void ZMCredits::setCredits(std::string_view name, double quantity, Save when) {
    // The old value has to be read before the next step replaces it.
    CreditChange change{.name = std::string(name), .previousValue = getCredits(name), .newValue = quantity};
    record_.data()[change.name] = stored(quantity);
    change.saved = record_.save(when);
    notifications_.notify(changes(name), change);
}

double ZMCredits::addCredits(std::string_view name, double quantity, Save when) {
    return change(name, quantity, when, "addCredits");
}

double ZMCredits::removeCredits(std::string_view name, double quantity, Save when) {
    return change(name, -quantity, when, "removeCredits");
}

void ZMCredits::deleteCredits(std::string_view name, Save when) {
    record_.data().erase(std::string(name));
    record_.save(when);
}

bool ZMCredits::pay(std::string_view name, int quantity, PaymentNote work) {
    // An absent credit counts as 0 and can be paid from. Only a value that is no number throws,
    // before anything has changed.
    const auto current = valueOf(name);
    if (!current)
        throw Error("ERROR : ZMCredits : pay - credits currentValue not found");
    // The quantity is added, so a cost is negative: 10 with -3 leaves 7. `saved` can be set ahead,
    // because the change is announced only after a successful save.
    CreditChange change{.name = std::string(name),
                        .previousValue = *current,
                        .newValue = sum(*current, quantity),
                        .saved = true};
    Json& data = record_.data();
    // A copy of the whole document, so that a failed save restores the credit and the previous
    // payment note together.
    const Json before = data;
    data[change.name] = stored(change.newValue);
    data[kPayment] = {{"name", change.name}, {"quantity", quantity}, {"work", work}};
    if (!record_.save()) {
        data = before;
        return false;
    }
    notifications_.notify(changes(name), change);
    return true;
}

std::optional<CreditPayment> ZMCredits::unsettledPayment() const {
    // The shape holds what is there to what pay() writes.
    const Json& payment = member(record_.data(), kPayment);
    // A note that lacks one of its three members counts as no payment, which keeps the at() calls
    // below from throwing.
    if (!payment.is_object() || !payment.contains("name") || !payment.contains("quantity") ||
        !payment.contains("work"))
        return std::nullopt;
    CreditPayment unsettled{.name = payment.at("name").get<std::string>(),
                            .quantity = payment.at("quantity").get<int>()};
    for (const auto& [key, id] : payment.at("work").items())
        unsettled.work.emplace(key, id.get<int>());
    return unsettled;
}

void ZMCredits::settlePayment(bool workKept) {
    const auto payment = unsettledPayment();
    if (!payment)
        return;
    // Erased before either branch saves, so that a refund and the loss of its note share one
    // write. Were they separate, a kill between them could give the refund twice.
    record_.data().erase(kPayment);
    if (workKept)
        record_.save();
    else
        setCredits(payment->name, sum(getCredits(payment->name), -payment->quantity));
}

bool ZMCredits::grant(const std::vector<CreditDelta>& deltas, const PurchaseNote& counts) {
    std::vector<CreditChange> made;
    // All names are checked before the first change, so that a throw leaves the document as it
    // was.
    for (const CreditDelta& delta : deltas) {
        if (!valueOf(delta.name))
            throw Error("ERROR : ZMCredits : addCredits - credits currentValue not found");
        made.push_back({.name = delta.name});
    }
    Json& data = record_.data();
    for (std::size_t at = 0; at < deltas.size(); ++at) {
        // A credit may be changed twice.
        made[at].previousValue = getCredits(made[at].name);
        // On a credit of 10, deltas of 5 and 2 are announced as 10 to 15 and 15 to 17.
        made[at].newValue = sum(made[at].previousValue, deltas[at].by);
        data[made[at].name] = stored(made[at].newValue);
    }
    if (!counts.empty()) {
        Json& note = data[kPurchases];
        if (!note.is_object())
            note = Json::object();
        // The larger count wins: with 3 noted, a count of 2 leaves 3. Noting the same count again
        // therefore changes nothing.
        for (const auto& [product, count] : counts)
            note[product] = std::max(count, intAt(note, product).value_or(0));
    }
    const bool saved = record_.save();
    // Listeners are told only once all the changes are in place, so one that reads another credit
    // of the same purchase sees its new value.
    for (CreditChange& change : made) {
        change.saved = saved;
        notifications_.notify(changes(change.name), change);
    }
    return saved;
}

PurchaseNote ZMCredits::unsettledPurchases() const {
    PurchaseNote counts;
    // The shape holds it to counts.
    for (const auto& [product, count] : member(record_.data(), kPurchases).items())
        counts.emplace(product, count.get<int>());
    return counts;
}

void ZMCredits::settlePurchases() {
    if (record_.data().erase(kPurchases) != 0)
        record_.save();
}

std::optional<double> ZMCredits::valueOf(std::string_view name) const {
    const Json& stored = member(record_.data(), name);
    // No entry means 0, but an entry that can't be read as a number gives an empty result, so that
    // callers can tell the two apart.
    return stored.is_null() ? 0 : usable(stored);
}

// `by` arrives already negated from removeCredits(), and `operation` serves only to name the
// public call in the error.
double ZMCredits::change(std::string_view name, double by, Save when, std::string_view operation) {
    const auto current = valueOf(name);
    if (!current)
        throw Error(fmt::format("ERROR : ZMCredits : {} - credits currentValue not found", operation));
    const double quantity = sum(*current, by);
    setCredits(name, quantity, when);
    return quantity;
}

} // namespace mw::zm
