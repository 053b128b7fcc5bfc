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

constexpr const char* kFilename = "ZMCreditsFile.json";
/// The document's one member that is no credit.
constexpr const char* kPayment = "ZMCreditsPayment";

int clamped(double value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

StoredShape paymentShape() {
    using Limits = std::numeric_limits<int>;
    const StoredShape whole = StoredShape::whole(Limits::min(), Limits::max());
    return StoredShape::record({{"name", StoredShape::text()},
                                {"quantity", whole},
                                {"work", StoredShape::record({}, whole).whole()}})
        .whole();
}

/// A credit may also be stored as text that holds a number.
std::optional<int> usable(const Json& stored) {
    using Limits = std::numeric_limits<int>;
    if (stored.is_string())
        return text::toInt(stored.get<std::string>());
    if (!stored.is_number())
        return std::nullopt;
    const double number = stored.get<double>();
    if (!(number >= Limits::min() && number <= Limits::max()) || number != std::trunc(number))
        return std::nullopt;
    return static_cast<int>(number);
}

} // namespace

ZMCredits::ZMCredits(TableBackend& tables, EventBus& events, ZMNotification& notifications,
                     const std::optional<StoredShape>& credit)
    // Every later change of a credit that can't be used would fail.
    : notifications_(notifications),
      record_(tables, events, kFilename,
              StoredShape::record({{kPayment, paymentShape()}},
                                  credit.value_or(StoredShape(
                                      [](const Json& stored) { return usable(stored).has_value(); })))) {}

void ZMCredits::init(const std::optional<ZMCreditsConfig>& config, Console& console) {
    if (!config) {
        console.print("WARNING : ZMCredits : init - ZMCreditsConfig not found!");
        return;
    }
    for (const auto& [name, quantity] : *config)
        if (member(record_.data(), name).is_null())
            record_.data()[name] = quantity;
    record_.save();
}

int ZMCredits::getCredits(std::string_view name) const {
    return valueOf(name).value_or(0);
}

void ZMCredits::setCredits(std::string_view name, int quantity, Save when) {
    CreditChange change{.name = std::string(name), .previousValue = getCredits(name), .newValue = quantity};
    record_.data()[change.name] = quantity;
    change.saved = record_.save(when);
    notifications_.notify(changes(name), change);
}

int ZMCredits::addCredits(std::string_view name, int quantity, Save when) {
    return change(name, quantity, when, "addCredits");
}

int ZMCredits::removeCredits(std::string_view name, int quantity, Save when) {
    return change(name, -1.0 * quantity, when, "removeCredits");
}

void ZMCredits::deleteCredits(std::string_view name, Save when) {
    record_.data().erase(std::string(name));
    record_.save(when);
}

bool ZMCredits::pay(std::string_view name, int quantity, PaymentNote work) {
    const auto current = valueOf(name);
    if (!current)
        throw Error("ERROR : ZMCredits : pay - credits currentValue not found");
    CreditChange change{.name = std::string(name),
                        .previousValue = *current,
                        .newValue = clamped(*current + 1.0 * quantity),
                        .saved = true};
    Json& data = record_.data();
    const Json before = data;
    data[change.name] = change.newValue;
    data[kPayment] = {
        {"name", change.name}, {"quantity", change.newValue - change.previousValue}, {"work", work}};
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
    record_.data().erase(kPayment);
    if (workKept)
        record_.save();
    else
        setCredits(payment->name, clamped(getCredits(payment->name) - 1.0 * payment->quantity));
}

std::optional<int> ZMCredits::valueOf(std::string_view name) const {
    const Json& stored = member(record_.data(), name);
    return stored.is_null() ? 0 : usable(stored);
}

int ZMCredits::change(std::string_view name, double by, Save when, std::string_view operation) {
    const auto current = valueOf(name);
    if (!current)
        throw Error(fmt::format("ERROR : ZMCredits : {} - credits currentValue not found", operation));
    const int quantity = clamped(*current + by);
    setCredits(name, quantity, when);
    return quantity;
}

} // namespace mw::zm
