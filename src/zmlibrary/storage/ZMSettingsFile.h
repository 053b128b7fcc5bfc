/// The settings store: any key to any value, saved as one document.
#pragma once

#include "zmlibrary/storage/documents/SavedRecord.h"
#include "zmlibrary/storage/documents/StoredShape.h"

#include <concepts>
#include <optional>
#include <string_view>

namespace mw::zm {

/// The values that can be read and written without including the JSON library.
template <class T>
concept PlainSetting =
    std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, double> || std::same_as<T, std::string>;

class ZMSettingsFile {
public:
    /// `defaults` is an object of the app's values for keys that are not stored; it is never saved. A stored
    /// value that doesn't fit `shape` is damage, and the key reads as not stored.
    ZMSettingsFile(TableBackend& tables, EventBus& events, const Json& defaults,
                   const StoredShape& shape = StoredShape());
    ~ZMSettingsFile();

    /// The stored value, else the app's default, else null. Valid until the next write.
    [[nodiscard]] const Json& read(std::string_view key) const;
    /// The same as a plain value, `read<int>("ReadCount")`. A stored value of another kind counts as absent.
    template <PlainSetting T>
    [[nodiscard]] std::optional<T> read(std::string_view key) const;
    /// The stored value, else `fallback`, whatever the app's default is.
    template <PlainSetting T>
    [[nodiscard]] T read(std::string_view key, T fallback) const;

    /// A null value removes the key. True when the document is on the disk now; a failure has been reported
    /// and is tried again by the next save.
    bool write(std::string_view key, const Json& value, Save when = Save::Now);
    template <PlainSetting T>
    bool write(std::string_view key, T value, Save when = Save::Now);
    bool remove(std::string_view key, Save when = Save::Now);
    /// Until the end of the run, or the key's next write, it reads as `value`, which never reaches the
    /// disk: for what a step played in memory gives.
    template <PlainSetting T>
    void writeForTheRun(std::string_view key, T value);

    bool save() { return record_.save(); }
    /// Tells the player while the settings can't be saved (`SavedRecord::tellFailures`).
    [[nodiscard]] Subscription tellFailures(Databases& databases) { return record_.tellFailures(databases); }

    /// The live record: a change to it goes out with the next save.
    [[nodiscard]] Json& get() { return record_.data(); }

private:
    /// The values for the run where they hold the key, else the record.
    [[nodiscard]] const Json& holding(std::string_view key) const;

    SavedRecord record_;
    std::unique_ptr<const Json> defaults_;
    /// The values for the run, an object.
    std::unique_ptr<Json> forTheRun_;
};

} // namespace mw::zm
