#pragma once

#include "zmlibrary/core/CoreServices.h"

namespace mw::zm {

class Databases;
class TableBackend;
class ZMCredits;
class ZMI18n;
class ZMSettingsFile;
class ZMTableToFile;
class ZMTagsManager;

/// What the library's storage adds to the core.
struct StorageServices : CoreServices {
    Databases& databases;
    /// Saved tables, wherever this build keeps them.
    TableBackend& tableToDisk;
    /// For documents that are always plain files.
    ZMTableToFile& tableToFile;
    ZMSettingsFile& settings;
    ZMCredits& credits;
    ZMTagsManager& tags;
    ZMI18n& i18n;
};

} // namespace mw::zm
