/// A record that is read once and from then on kept in memory, as the settings and the credits are.
#pragma once

#include "base/JsonFwd.h"
#include "base/Signal.h"

#include <string>

namespace mw {
class EventBus;
}

namespace mw::zm {

class Databases;
class StoredShape;
class TableBackend;

/// When a change reaches the disk. `Later` lets several changes share one write.
enum class Save { Now, Later };

/// Also saves itself on suspend and on exit, so that a deferred or failed write is made up for; and after a
/// save that failed, at each later write of its tables that goes well, so that a store which was held or
/// failing for a moment has it at its next save.
class SavedRecord {
public:
    SavedRecord(TableBackend& tables, EventBus& events, std::string filename);
    /// What doesn't fit `shape` is damage, and is not read (`TableBackend::readRecord`).
    SavedRecord(TableBackend& tables, EventBus& events, std::string filename, const StoredShape& shape);
    SavedRecord(const SavedRecord&) = delete;
    SavedRecord& operator=(const SavedRecord&) = delete;
    ~SavedRecord();

    [[nodiscard]] Json& data() { return *data_; }
    [[nodiscard]] const Json& data() const { return *data_; }

    /// True when the record is on the disk now.
    bool save(Save when = Save::Now);
    /// Whether the disk holds the record as its last save left it: false after a save that failed or was
    /// put off, until one goes well.
    [[nodiscard]] bool isSaved() const { return saved_; }

    /// Hears true at a save that fails where the one before it went well, and false at the first save that
    /// goes well after that: for telling the player that what is shown is not kept, and that it is again.
    Signal<bool> onFailing;
    /// Tells the player through the databases' notices, under the document's name, while its saves fail,
    /// and notes it saved once one goes well again.
    [[nodiscard]] Subscription tellFailures(Databases& databases);

private:
    TableBackend& tables_;
    std::string filename_;
    std::unique_ptr<Json> data_;
    bool saved_ = true;
    /// Whether the last save that was asked for now failed.
    bool failed_ = false;
    Subscription systemEvents_;
    Subscription written_;
};

} // namespace mw::zm
