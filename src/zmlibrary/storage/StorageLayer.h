#pragma once

#include "zmlibrary/storage/StorageServices.h"
#include "zmlibrary/storage/ZMCredits.h"
#include "zmlibrary/storage/ZMI18n.h"
#include "zmlibrary/storage/ZMSettingsFile.h"
#include "zmlibrary/storage/ZMTagsManager.h"
#include "zmlibrary/storage/ZMVersion.h"
#include "zmlibrary/storage/documents/StoredShape.h"
#include "zmlibrary/storage/documents/ZMTableToDisk.h"
#include "zmlibrary/storage/sql/Databases.h"

namespace mw::zm {

struct StorageConfig {
    /// Files on the simulator and "tables.db" elsewhere, when absent.
    std::optional<ZMTableToDiskConfig> tableToDisk{};
    /// The defaults of the settings, as an object.
    std::shared_ptr<const Json> settings{};
    /// What the settings may hold; anything, when absent.
    std::optional<StoredShape> settingsShape{};
    /// A function, since starting values may be remote constants.
    std::function<ZMCreditsConfig(ZMTagsManager&)> credits{};
    ZMTagsManagerConfig tags{};
    ZMI18nConfig i18n{};
    ZMVersionConfig version{};
    /// Whether the saves beside the documents hold progress (`ZMTableToDisk::ProgressBeside`); never, when
    /// absent.
    std::function<bool(Databases&, const Files&)> progressBeside{};
};

/// Owns the storage services. Building it reads the saved state, brings it up to this build's data version
/// and fills in the starting credits; a tag-manager bridge has a say in those, which is why it is built after
/// the bridge was offered.
class StorageLayer {
public:
    StorageLayer(const CoreServices& core, const RemoteConstantsOffered& bridge, StorageConfig config);

    [[nodiscard]] const StorageServices& services() const { return services_; }

private:
    /// Gives the loader the modules that the layer's own configuration may name.
    ZMRequire& provideBackends(const CoreServices& core);

    Databases databases_;
    std::shared_ptr<ZMTableToFile> tableToFile_;
    ZMTableToDisk tableToDisk_;
    ZMTagsManager tags_;
    ZMI18n i18n_;
    ZMSettingsFile settings_;
    ZMCredits credits_;
    StorageServices services_;
    /// A setting is shown at once, and the player is told while it isn't kept.
    Subscription settingsTold_;
};

} // namespace mw::zm
