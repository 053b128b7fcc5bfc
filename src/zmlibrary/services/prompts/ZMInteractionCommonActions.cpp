/*
 * Supplies plain functions that a rule's criteria can plug in to store what happened and to test
 * it later. The updates write under the criterion's name in usage.data and most conditions read
 * the same key, so a pair has to agree on the kind of value: a count, a time, a flag or an object
 * of flags by version. The version rule differs, with one fixed key that
 * afterAction::updateVersion writes and condition::versionUpdate reads.
 */
#include "zmlibrary/services/prompts/ZMInteractionCommonActions.h"

#include "base/Json.h"
#include "base/Text.h"
#include "base/Time.h"

#include <cmath>

namespace mw::zm::ZMInteractionCommonActions {
namespace {

constexpr Seconds kDay = 24h;
constexpr const char* kVersionKey = "version";

double storedNumber(UsageData usage, const std::string& name) {
    return numberAt(usage.data, name).value_or(0);
}

/// Not a number when it is none, so that every comparison with it fails.
double numberOf(const CriterionValue& value) {
    if (const auto* const text = std::get_if<std::string>(&value))
        return text::toNumber(*text).value_or(NAN);
    const auto* const number = std::get_if<double>(&value);
    return number ? *number : NAN;
}

// Any value but null and false is set, so a stored 0 or empty text counts as well.
bool isSet(const Json& value) {
    return !value.is_null() && value != false;
}

bool isSetOnThisVersion(UsageData usage, const std::string& name) {
    return isSet(member(member(usage.data, name), std::to_string(usage.versionCode)));
}

// With 1000 stored and 60 seconds asked, it holds from 1060 on. An unreadable target is NaN and
// fails, except when no time is stored.
bool hasPassed(UsageData usage, const std::string& name, double seconds) {
    const auto stored = numberAt(usage.data, name);
    return !stored || usage.now - *stored >= seconds;
}

} // namespace

void update::incremental(UsageData usage, const std::string& name, const CriterionValue&) {
    usage.data[name] = storedNumber(usage, name) + 1;
}

void update::flag(UsageData usage, const std::string& name, const CriterionValue& notified) {
    usage.data[name] = notified != CriterionValue(false);
}

void update::value(UsageData usage, const std::string& name, const CriterionValue& notified) {
    std::visit(
        [&]<class Value>(const Value& value) {
            if constexpr (std::is_same_v<Value, std::monostate>)
                usage.data.erase(name);
            else
                usage.data[name] = value;
        },
        notified);
}

void update::timestamp(UsageData usage, const std::string& name, const CriterionValue&) {
    usage.data[name] = usage.now;
}

void update::flagVersion(UsageData usage, const std::string& name, const CriterionValue& notified) {
    // Indexing creates the entry if it is absent, and anything but an object is then replaced. On
    // version 42 a plain event adds "42": true beside the flags of other versions.
    Json& flags = usage.data[name];
    if (!flags.is_object())
        flags = Json::object();
    flags[std::to_string(usage.versionCode)] = notified != CriterionValue(false);
}

bool condition::greater(UsageData usage, const std::string& name, const CriterionValue& target) {
    return storedNumber(usage, name) >= numberOf(target);
}

// Variants of different kinds are unequal, so a stored text "3" doesn't match a target of the
// number 3.
bool condition::equals(UsageData usage, const std::string& name, const CriterionValue& target) {
    if (const auto text = textAt(usage.data, name))
        return target == CriterionValue(*text);
    if (boolAt(usage.data, name) == true)
        return target == CriterionValue(true);
    return target == CriterionValue(storedNumber(usage, name));
}

bool condition::multiple(UsageData usage, const std::string& name, const CriterionValue& target) {
    const double stored = storedNumber(usage, name);
    // Zero is left out because fmod(0, 5) is 0, and the condition would hold before the first
    // event. A target of 5 holds at 5 and 10 but not at 7.
    return stored != 0 && std::fmod(stored, numberOf(target)) == 0;
}

bool condition::flag(UsageData usage, const std::string& name, const CriterionValue& target) {
    // An absent value reads as not set and so matches a target of false.
    return target == CriterionValue(isSet(member(usage.data, name)));
}

bool condition::timeDiffInDays(UsageData usage, const std::string& name, const CriterionValue& target) {
    // A target of 2 becomes 172800 seconds.
    return hasPassed(usage, name, numberOf(target) * kDay.count());
}

bool condition::timeDiffInSeconds(UsageData usage, const std::string& name, const CriterionValue& target) {
    return hasPassed(usage, name, numberOf(target));
}

// A stored "41" on version 42 gives 41 < 42 and holds. Once "42" is stored it fails until the
// version code rises again.
bool condition::versionUpdate(UsageData usage, const std::string&, const CriterionValue& target) {
    const auto version = textAt(usage.data, kVersionKey);
    return numberOf(version ? *version : target) < usage.versionCode;
}

bool condition::flagVersion(UsageData usage, const std::string& name, const CriterionValue& target) {
    const Json& flags = member(usage.data, name);
    if (!flags.is_object())
        return false;
    std::optional<double> newest;
    bool newestIsSet = false;
    for (const auto& [version, flag] : flags.items()) {
        // Compares as numbers, since as text "9" would come after "10". An empty optional is less
        // than any number, so the first readable key is taken and unreadable ones are skipped.
        if (const auto code = text::toNumber(version); code > newest) {
            newest = code;
            newestIsSet = isSet(flag);
        }
    }
    // With just "41": true stored, on version 42, a target of false holds and a target of true
    // doesn't.
    return newestIsSet && flagOnCurrentVersion(usage, name, target);
}

bool condition::flagOnCurrentVersion(UsageData usage, const std::string& name, const CriterionValue& target) {
    return target == CriterionValue(isSetOnThisVersion(usage, name));
}

void reset::incremental(UsageData usage, const std::string& name) {
    usage.data.erase(name);
}

void afterAction::updateVersion(ZMInteraction& interaction) {
    const UsageData usage = interaction.usageData();
    // Stored as text because versionUpdate reads it with textAt. A number would count as absent,
    // and the target would be used instead.
    usage.data[kVersionKey] = std::to_string(usage.versionCode);
}

} // namespace mw::zm::ZMInteractionCommonActions
