#include "zmlibrary/storage/ZMCredits.h"

#include "base/Console.h"
#include "base/Json.h"
#include "base/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace mw::zm {

ZMCredits::ZMCredits(TableBackend& tables, EventBus& events, ZMNotification& notifications)
    : notifications_(notifications), record_(tables, events, "ZMCreditsFile.json") {}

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
    if (stored.is_null())
        return 0;
    return stored.is_string() ? text::toInt(stored.get<std::string>()) : intAt(record_.data(), name);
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
