/*
 * Builds the storage objects on top of the core services and wires them to one another. The
 * databases and the file store come first in the chain, the disk store picks its backend by module
 * path, and tags, translations, settings and credits build on these. The constructor's body then
 * runs the steps that need finished members: the version check uses the settings, and the credits
 * may be derived from the tags.
 */
#include "zmlibrary/storage/StorageLayer.h"

#include "base/Json.h"
#include "engine/Engine.h"
#include "engine/native/Host.h"
#include "zmlibrary/core/ZMBuildSettingsInfo.h"
#include "zmlibrary/core/ZMRequire.h"
#include "zmlibrary/storage/documents/ZMTableToDB.h"

namespace mw::zm {
namespace {

// Used when the configuration names no store: files in the simulator, the database elsewhere. Both
// paths are among those that provideBackends registers.
ZMTableToDiskConfig platformDefault(const ZMDevices& platform) {
    return {.primary =
                std::string(platform.simulator ? ZMTableToFile::kModulePath : ZMTableToDB::kModulePath)};
}

ZMI18n::SystemLocale systemLocale(const Device& device) {
    return {.language = device.locale, .identifier = device.locale};
}

/// The start is the engine's step 0, before the first frame, and its waits lie under the launch picture.
Patience patienceOf(Engine& engine) {
    // Both closures refer to the engine, so it must outlive the databases that receive this
    // object.
    return Patience([&engine] { return engine.time(); }, [&engine] { engine.host().keepResponding(); });
}

} // namespace

// The unnamed parameter is never read; it obliges the caller to have a RemoteConstantsOffered
// before building this layer. Members are initialised in the order of their declaration in the
// class, not of this list, so whatever a member uses while it is constructed must be declared
// ahead of it.
StorageLayer::StorageLayer(const CoreServices& core, const RemoteConstantsOffered& /*bridge*/,
                           StorageConfig config)
    : databases_(core.engine.files(), core.engine.diagnostics(), patienceOf(core.engine)),
      tableToFile_(
          std::make_shared<ZMTableToFile>(databases_, core.engine.files(), core.engine.diagnostics())),
      tableToDisk_(config.tableToDisk.value_or(platformDefault(core.platform)), provideBackends(core),
                   databases_, core.engine.files(), core.engine.diagnostics(),
                   config.progressBeside
                       ? ZMTableToDisk::ProgressBeside([this, &files = core.engine.files(),
                                                        progress = std::move(config.progressBeside)] {
                             // Runs when the disk store calls it, not during this construction,
                             // and so reads databases_ at that later moment.
                             return progress(databases_, files);
                         })
                       : nullptr),
      tags_(std::move(config.tags), *tableToFile_, core.modules, core.engine.diagnostics()),
      i18n_(std::move(config.i18n), systemLocale(core.engine.device()), *tableToFile_, databases_,
            core.engine.files(), core.modules, core.engine.console()),
      settings_(tableToDisk_, core.engine.events(), config.settings ? *config.settings : Json::object(),
                config.settingsShape.value_or(StoredShape())),
      credits_(tableToDisk_, core.engine.events(), core.notifications), services_{core,         databases_,
                                                                                  tableToDisk_, *tableToFile_,
                                                                                  settings_,    credits_,
                                                                                  tags_,        i18n_},
      settingsTold_(settings_.tellFailures(databases_)) {
    ZMVersion(std::move(config.version), settings_, core.modules, core.engine.console())
        .init(core.build.version, core.eventHits);
    // Without a credits function, init receives an empty optional. With one, the function is
    // handed the finished tags.
    credits_.init(config.credits ? std::optional(config.credits(tags_)) : std::nullopt,
                  core.engine.console());
}

// Registers the backends and returns the same module registry, so that the call can stand as an
// argument to the disk store: registration is done before that constructor runs. The factories
// capture this, so they must not be called after the layer is gone.
ZMRequire& StorageLayer::provideBackends(const CoreServices& core) {
    // Every request gets the one shared file store, the same that tags and translations use.
    core.modules.provide<TableBackend>(ZMTableToFile::kModulePath, [this] { return tableToFile_; });
    core.modules.provide<TableBackend>(ZMTableToDB::kModulePath, [this, &engine = core.engine] {
        // Unlike the file store, a new object is made on each call, over the shared databases.
        return std::make_shared<ZMTableToDB>(databases_, engine.files(), engine.diagnostics());
    });
    core.modules.provide<I18nBackend>(ZMI18nJsonBackend::kModulePath,
                                      [this] { return std::make_shared<ZMI18nJsonBackend>(*tableToFile_); });
    return core.modules;
}

} // namespace mw::zm
