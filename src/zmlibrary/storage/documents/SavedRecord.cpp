/*
 * Holds the document in memory and writes it whole at each save. `saved_` follows every call of
 * save(), while `failed_` follows only the attempted writes and decides both the retries and what
 * `onFailing` tells.
 */
#include "zmlibrary/storage/documents/SavedRecord.h"

#include "base/Json.h"
#include "engine/system/EventBus.h"
#include "zmlibrary/storage/documents/StoredShape.h"
#include "zmlibrary/storage/documents/TableBackend.h"
#include "zmlibrary/storage/sql/Databases.h"

#include <utility>

namespace mw::zm {

SavedRecord::SavedRecord(TableBackend& tables, EventBus& events, std::string filename)
    : SavedRecord(tables, events, std::move(filename), StoredShape()) {}

// The parameter is moved away first, so the record is read by `filename_`, which must stay
// declared before `data_`.
SavedRecord::SavedRecord(TableBackend& tables, EventBus& events, std::string filename,
                         const StoredShape& shape)
    : tables_(tables), filename_(std::move(filename)),
      data_(std::make_unique<Json>(tables.readRecord(filename_, shape))) {
    systemEvents_ = events.listen<SystemEvent>([this](const SystemEvent& event) {
        if (event.type == SystemEvent::Type::Suspend || event.type == SystemEvent::Type::Exit)
            save();
    });
    written_ = tables.onWritten.connect([this] {
        if (failed_)
            save();
    });
}

// Defined here, where Json is a complete type, as the unique_ptr needs for deleting it.
SavedRecord::~SavedRecord() = default;

bool SavedRecord::save(Save when) {
    saved_ = when == Save::Now && tables_.write(*data_, filename_);
    // Putting a save off is no failure: `failed_` stays and nobody is told.
    if (when == Save::Later)
        return false;
    const bool failedBefore = std::exchange(failed_, !saved_);
    // Only a change is told: two failures and a success emit true once, then false once.
    if (failed_ != failedBefore)
        onFailing.emit(failed_);
    return saved_;
}

Subscription SavedRecord::tellFailures(Databases& databases) {
    // `told` remembers whether this failure was noted, so that a recovery is noted only after a
    // notice of its own. The databases must outlive the subscription.
    return onFailing.connect([this, &databases, told = false](bool failing) mutable {
        // A store that can't be written or read at all has been told of already.
        if (failing && !databases.isNotSaving(tables_.fileOf({.filename = filename_}))) {
            told = true;
            databases.note({.kind = SaveTrouble::Kind::NotSaving, .name = filename_});
        } else if (!failing && std::exchange(told, false)) {
            databases.noteSaved(filename_);
        }
    });
}

} // namespace mw::zm
