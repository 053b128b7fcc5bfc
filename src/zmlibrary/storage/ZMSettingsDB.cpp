/*
 * Keeps each setting as a row of one SQLite table and refuses keys that have no row. init() has to
 * run first, since it makes the rows that save() and load() only look up.
 */
#include "zmlibrary/storage/ZMSettingsDB.h"

#include "base/Console.h"

namespace mw::zm {

ZMSettingsDB::ZMSettingsDB(Database& database, Console& console, bool debug)
    : settings_(database), console_(console), debug_(debug) {}

Status ZMSettingsDB::init(const std::vector<Entry>& entries) {
    Transaction transaction(settings_.database());
    transaction.require(settings_.database().execute(
        {"CREATE TABLE IF NOT EXISTS settings (name TEXT PRIMARY KEY, value TEXT)"}));
    // A row that exists keeps its value, so a default that is changed later reaches only databases
    // without that key.
    for (const Entry& entry : entries)
        if (!settings_.find(entry.key))
            settings_.create({.name = entry.key, .value = entry.defaultValue}, transaction);
    return transaction.commit();
}

Status ZMSettingsDB::save(const std::string& key, const std::string& value) {
    auto setting = settings_.find(key);
    if (!setting) {
        if (debug_)
            warnOfMissing(key);
        return Failure{"There is no setting " + key};
    }
    setting->value = value;
    return settings_.save(*setting);
}

std::optional<std::string> ZMSettingsDB::load(const std::string& key) const {
    const auto setting = settings_.find(key);
    // A row whose value is null also gives nothing, but without the warning.
    if (!setting)
        warnOfMissing(key);
    return setting ? setting->value : std::nullopt;
}

void ZMSettingsDB::warnOfMissing(const std::string& key) const {
    console_.print("ERROR: [ZMSettings DB] Key: " + key + " not found. Verify config file.");
}

} // namespace mw::zm
