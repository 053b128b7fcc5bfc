#pragma once

#include "base/JsonFwd.h"

#include <string>

namespace mw::zm {

struct StorageServices;

/// Where a kit keeps its record: a saved document if one is named, or else a key of the settings.
struct SavedPlace {
    std::string key;
    std::string filename;

    /// An object, which is empty when nothing usable is there.
    [[nodiscard]] Json read(const StorageServices& services) const;
    bool write(const StorageServices& services, const Json& record) const;
};

} // namespace mw::zm
