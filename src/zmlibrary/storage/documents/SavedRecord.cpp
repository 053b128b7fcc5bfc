#include "zmlibrary/storage/documents/SavedRecord.h"

#include "base/Json.h"
#include "engine/system/EventBus.h"
#include "zmlibrary/storage/documents/StoredShape.h"
#include "zmlibrary/storage/documents/TableBackend.h"

namespace mw::zm {

SavedRecord::SavedRecord(TableBackend& tables, EventBus& events, std::string filename)
    : SavedRecord(tables, events, std::move(filename), StoredShape()) {}

SavedRecord::SavedRecord(TableBackend& tables, EventBus& events, std::string filename,
                         const StoredShape& shape)
    : tables_(tables), filename_(std::move(filename)),
      data_(std::make_unique<Json>(tables.readRecord(filename_, shape))) {
    systemEvents_ = events.listen<SystemEvent>([this](const SystemEvent& event) {
        if (event.type == SystemEvent::Type::Suspend || event.type == SystemEvent::Type::Exit)
            save();
    });
}

SavedRecord::~SavedRecord() = default;

bool SavedRecord::save(Save when) {
    saved_ = when == Save::Now && tables_.write(*data_, filename_);
    return saved_;
}

} // namespace mw::zm
