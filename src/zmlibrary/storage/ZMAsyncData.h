/// A table of keys and values in memory that announces every change and is saved when its owner asks.
#pragma once

#include "base/JsonFwd.h"
#include "zmlibrary/core/ZMNotification.h"
#include "zmlibrary/storage/documents/StoredShape.h"

#include <map>

namespace mw::zm {

class TableBackend;

class ZMAsyncData {
public:
    static constexpr std::string_view kDefaultFilename = "zmasyncdata.json";

    using Path = std::vector<std::string>;

    /// The payload of a key's notification. `value` is null for an absent one and lives during the call.
    struct Change {
        const Json& value;
        std::string key;
    };

    struct Config {
        std::string filename{kDefaultFilename};
        /// The path that follows the prefix, by key. An empty path stands for the key itself.
        std::map<std::string, Path> dataNotifications{};
        Path notificationsPrefix{};
        bool shouldNotifyNils = true;
        /// Only the keys of `dataNotifications` are ever announced.
        bool staticFields = false;
        /// Lets the owner announce a payload of its own type in place of a `Change`; an empty one is not
        /// sent.
        std::function<std::any(const Change&)> makePayload{};
        /// What the document may hold; what doesn't fit is damage, and is not restored.
        StoredShape shape{};
    };

    /// Starts empty: only restoreLocalData() reads the document.
    ZMAsyncData(TableBackend& tables, ZMNotification& notifications, Config config);
    ~ZMAsyncData();

    /// Reads a document without making a store: all of it for an empty key, else that key's value.
    [[nodiscard]] static Json peekDataFile(TableBackend& tables, std::string_view key = {},
                                           std::string_view filename = kDefaultFilename);

    [[nodiscard]] const Json& getLocalData() const { return *data_; }
    /// Null for an absent value. Valid until the next change.
    [[nodiscard]] const Json& getLocalData(std::string_view key) const;

    /// A null value removes the key. A record always counts as a change, an equal plain value never.
    void writeLocalData(const std::string& key, const Json& value);
    void clearLocalData();
    /// Clears, then writes each saved key back, announcing it.
    void restoreLocalData();

    /// Each of these is true when the document is on the disk.
    bool overwriteSavedData();
    bool writeLocalDataAndSave(const std::string& key, const Json& value);
    bool clearLocalDataAndSave();
    /// Saves, then clears.
    bool hibernateData();

    void notifyAllCurrentData();
    void sendDataNotification(const std::string& key);
    void notifyWithPrefix(const Path& path, const Json& value, const std::string& key);

private:
    TableBackend& tables_;
    ZMNotification& notifications_;
    Config config_;
    std::unique_ptr<Json> data_;
};

} // namespace mw::zm
