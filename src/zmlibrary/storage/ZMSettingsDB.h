/// A settings store over an SQLite table, for apps whose keys are all known in advance.
#pragma once

#include "zmlibrary/storage/sql/Table.h"

namespace mw {
class Console;
}

namespace mw::zm {

class ZMSettingsDB {
public:
    struct Entry {
        std::string key;
        std::string defaultValue;
    };

    ZMSettingsDB(Database& database, Console& console, bool debug);

    /// Makes the table and a row for each entry that has none yet.
    Status init(const std::vector<Entry>& entries);

    /// Stores nothing for a key without a row.
    Status save(const std::string& key, const std::string& value);
    [[nodiscard]] std::optional<std::string> load(const std::string& key) const;

private:
    struct Setting : Persistent {
        std::string name;
        std::optional<std::string> value;

        static constexpr std::string_view kTable = "settings";
        static constexpr std::tuple kColumns{Column{"name", &Setting::name},
                                             Column{"value", &Setting::value}};
    };

    void warnOfMissing(const std::string& key) const;

    Table<Setting> settings_;
    Console& console_;
    bool debug_;
};

} // namespace mw::zm
