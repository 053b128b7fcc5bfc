/*
 * Adds to the capped credit a tally of how often a change leaves it at zero. The two overrides let
 * the base class do its work first and then look at the new balance; the purse's change and pay go
 * through those overrides, so they are tallied too. The tally and the offer's flag live in the
 * settings, while the tables in the tags set the costs and the counts at which the offer is armed.
 */
#include "game/Managers/Reward/EnergyManager.h"

#include "base/Json.h"
#include "game/Configs/GameDB.h"
#include "zmlibrary/storage/StorageServices.h"
#include "zmlibrary/storage/ZMSettingsFile.h"
#include "zmlibrary/storage/ZMTagsManager.h"
#include "zmlibrary/storage/documents/ZMTableToDB.h"
#include "zmlibrary/storage/sql/Databases.h"

namespace mw::game {
namespace {

constexpr std::string_view kFinishedCount = "finishedEnergyCount";
constexpr std::string_view kOffered = "OfferedLocalNotifications";
constexpr int kDefaultCost = 1;

/// What one of the tables of "energyConfig" holds for a number; null when nothing.
Json lookUp(zm::ZMTagsManager& tags, std::string_view table, int key) {
    const zm::TagsTable config = tags.getTable("energyConfig");
    const Json& entries = config[table];
    // The tables' keys are text, so 7 is looked up as "7".
    const auto entry = entries.find(std::to_string(key));
    return entry == entries.end() ? Json() : *entry;
}

} // namespace

bool EnergyManager::incrementCredits(int amount, Increment how) {
    const bool aboveMax = CreditsManager::incrementCredits(amount, how);
    noteIfFinished();
    return aboveMax;
}

bool EnergyManager::payCredits(int amount, zm::PaymentNote work) {
    const bool paid = CreditsManager::payCredits(amount, std::move(work));
    // A payment that failed changed nothing, so a credit already at 0 must not be counted again
    // for it.
    if (paid)
        noteIfFinished();
    return paid;
}

void EnergyManager::noteIfFinished() {
    if (getCurrentCredits() != 0)
        return;
    const int count = finishedCount() + 1;
    // Clearing the flag arms the offer again even if it was made before; at an unlisted count the
    // flag stays as it is.
    if (offersAt(count))
        services_.settings.write(kOffered, false, zm::Save::Later);
    services_.settings.write(kFinishedCount, count);
}

int EnergyManager::costOfOption(int optionId) const {
    const Json cost = lookUp(services_.tags, "energyByOptionId", optionId);
    // An option without an entry comes back as null, which is no number and so costs the default.
    return cost.is_number() ? cost.get<int>() : kDefaultCost;
}

void EnergyManager::change(int amount, bool lasting) {
    incrementCredits(amount, {.overrideMax = true, .lasting = lasting});
}

EnergyPurse::Payment EnergyManager::pay(int amount, const zm::PaymentNote& step) {
    using enum EnergyPurse::Payment;
    if (payCredits(amount, step))
        return Saved;
    return services_.databases.isNotSaving(zm::ZMTableToDB::kFilename) ? NotSaving : Failed;
}

bool EnergyManager::shouldOfferLocalNotifications() const {
    // The flag also reads false when it was never written, so the count is tested again here.
    return getCurrentCredits() == 0 && !services_.settings.read(kOffered, false) && offersAt(finishedCount());
}

void EnergyManager::markLocalNotificationsOffered() {
    services_.settings.write(kOffered, true);
}

int EnergyManager::finishedCount() const {
    return services_.settings.read(kFinishedCount, 0);
}

bool EnergyManager::offersAt(int finishedCount) const {
    // Only a JSON true arms the offer; the null of an unlisted count compares unequal.
    return lookUp(services_.tags, "finishedEnergyCountsToOfferNotifications", finishedCount) == true;
}

} // namespace mw::game
