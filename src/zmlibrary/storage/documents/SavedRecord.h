/// A record that is read once and from then on kept in memory, as the settings and the credits are.
#pragma once

#include "base/JsonFwd.h"
#include "base/Signal.h"

#include <string>

namespace mw {
class EventBus;
}

namespace mw::zm {

class StoredShape;
class TableBackend;

/// When a change reaches the disk. `Later` lets several changes share one write.
enum class Save { Now, Later };

/// Also saves itself on suspend and on exit, so that a deferred or failed write is made up for.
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

private:
    TableBackend& tables_;
    std::string filename_;
    std::unique_ptr<Json> data_;
    bool saved_ = true;
    Subscription systemEvents_;
};

} // namespace mw::zm
