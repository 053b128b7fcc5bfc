/*
 * Routes a kit's record to one of two stores, with a non-empty filename choosing the document over
 * the settings in both directions.
 */
#include "zmlibrary/kits/SavedPlace.h"

#include "base/Json.h"
#include "zmlibrary/storage/StorageServices.h"
#include "zmlibrary/storage/ZMSettingsFile.h"
#include "zmlibrary/storage/documents/TableBackend.h"

namespace mw::zm {

Json SavedPlace::read(const StorageServices& services) const {
    if (!filename.empty())
        return services.tableToDisk.readRecord(filename);
    // The settings may hold another kind of value under this key, which is replaced by an empty
    // object.
    const Json& record = services.settings.read(key);
    return record.is_object() ? record : Json::object();
}

bool SavedPlace::write(const StorageServices& services, const Json& record) const {
    return filename.empty() ? services.settings.write(key, record)
                            : services.tableToDisk.write(record, filename);
}

} // namespace mw::zm
