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
              StoredShape::record({}, credit.value_or(StoredShape(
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

std::optional<int> ZMCredits::valueOf(std::string_view name) const {
    const Json& stored = member(record_.data(), name);
    return stored.is_null() ? 0 : usable(stored);
}

int ZMCredits::change(std::string_view name, double by, Save when, std::string_view operation) {
    using Limits = std::numeric_limits<int>;
    const auto current = valueOf(name);
    if (!current)
        throw Error(fmt::format("ERROR : ZMCredits : {} - credits currentValue not found", operation));
    const int quantity = static_cast<int>(std::clamp<double>(*current + by, Limits::min(), Limits::max()));
    setCredits(name, quantity, when);
    return quantity;
}

} // namespace mw::zm
