#include "app/Library.h"

#include "app/ErrorLog.h"
#include "game/ZMConfig/MonetisationConfigs.h"
#include "game/ZMConfig/ServiceConfigs.h"
#include "game/ZMConfig/StorageConfigs.h"
#include "game/ZMConfig/ZMAudioConfig.h"
#include "game/ZMConfig/ZMConfig.h"
#include "game/ZMConfig/ZMInteractionConfig.h"
#include "zmlibrary/analytics/AnalyticsLayer.h"
#include "zmlibrary/analytics/ZMGTM.h"
#include "zmlibrary/core/CoreLayer.h"
#include "zmlibrary/core/debug/ZMDebug.h"
#include "zmlibrary/core/debug/ZMLogger.h"
#include "zmlibrary/monetisation/MonetisationLayer.h"
#include "zmlibrary/old/analytics/OldAnalyticsModules.h"
#include "zmlibrary/old/products/ZMProductsDBv1.h"
#include "zmlibrary/old/social/OldSocialModules.h"
#include "zmlibrary/old/style/OldStyleModules.h"
#include "zmlibrary/services/ServicesLayer.h"
#include "zmlibrary/services/ZMContents/LibraryAssets.h"
#include "zmlibrary/services/ZMContents/ZMContentBlockedVersion.h"
#include "zmlibrary/services/winphone/WPDisplayWrapper.h"
#include "zmlibrary/services/winphone/ZMGAWrapper.h"
#include "zmlibrary/stage/StageLayer.h"
#include "zmlibrary/stage/ZMContentStack.h"
#include "zmlibrary/storage/StorageLayer.h"
#include "zmlibrary/storage/ZMVersionChecker.h"
#include "zmlibrary/style/StyleLayer.h"
#include "zmlibrary/zmskeleton/SkeletonServices.h"

namespace mw::app {
namespace {

zm::CoreLayer startCore(Engine& engine) {
    const auto build = zm::ZMBuildSettingsInfo::read(engine.files(), engine.diagnostics());
    return zm::CoreLayer(engine, build, game::configZM(build));
}

zm::RemoteConstantsOffered provideTagManager(const zm::CoreServices& core) {
    return zm::ZMGTM::provide(
        core, {.containerIds = core.build.suppliedTable("tagManager"), .hasDefaultFiles = true});
}

zm::StageLayer startStage(const zm::StorageServices& storage) {
    return zm::StageLayer(storage, zm::libraryAssets::withSounds(game::audioConfig()));
}

zm::ZMLogger startLogger(const zm::CoreServices& core) {
    return zm::ZMLogger(core.engine.console(), core.engine.files(), core.config.debug);
}

zm::AnalyticsLayer startAnalytics(const zm::SkeletonServices& below) {
    zm::ZMGAWrapper::provide(below);
    return zm::AnalyticsLayer(below, game::analyticsConfig(below.build));
}

zm::MonetisationLayer startMonetisation(const zm::AnalyticsServices& below) {
    return zm::MonetisationLayer(
        below, {.ads = game::adsConfig(below.build), .products = game::productsConfig(below.build)});
}

zm::ServicesLayer startServices(const zm::MonetisationServices& below) {
    return zm::ServicesLayer(below, {.links = game::linksConfig(below.build),
                                     .interactions = game::interactionConfig(below.tags),
                                     .rating = game::ratingConfig(),
                                     .moreGames = game::moreGamesConfig(below.build),
                                     .localNotifications = game::localNotificationsConfig(),
                                     .fb = game::fbConfig(below.build),
                                     .siblingGames = game::interAppCommunicationConfig(below.build),
                                     .sealingKey = below.build.supplied("sealingKey")});
}

void provideOldModules(const zm::LibraryServices& services) {
    zm::ZMProductsDBv1::provide(services);
    // This game keeps no microblog keys and no store keys for the first analytics.
    zm::provideOldSocialModules(
        services, {.fb = game::fbConfig(services.build),
                   .microblogApi = "https://api." + services.links.microblogHost,
                   .credentials = services.engine.files().folder(Directory::Caches) / "credentials"});
    zm::provideOldAnalyticsModules(services, {});
    zm::provideOldStyleModules(services);
}

void startDisplayWrapper(const zm::LibraryServices& services) {
    if (!services.platform.winphone)
        return;
    if (!services.modules.require<zm::WPDisplayWrapper>(zm::WPDisplayWrapper::kModulePath))
        throw Error("The display wrapper did not load");
}

void checkMinimumVersion(const zm::LibraryServices& services) {
    if (zm::ZMVersionChecker::validateAppVersion(services.tags, services.build.versionCode))
        return;
    const auto stack = services.engine.stage().add<zm::ZMContentStack>(services);
    stack->gameObject_start();
    const zm::BlockedVersionConfig notice{
        .finishStack = true, .canClose = zm::ZMVersionChecker::canCloseBlockedVersionPopup(services.tags)};
    stack->pushContentAndStart(zm::Route::to<zm::ZMContentBlockedVersion>(notice));
}

} // namespace

Library startLibrary(Engine& engine, StartUp& run) {
    auto& errors = run.essential("error log", build<ErrorLog>, engine);
    auto& core = run.essential("core", startCore, engine);
    // From here on, what the stage and the module loader hold goes first when a step fails.
    run.releasesFirstOnFailure(core);
    // Storage is built from it, since the starting credits may be remote constants.
    const auto& tagManager = run.essential("tag manager", provideTagManager, core.services());
    auto& storage =
        run.essential("storage", build<zm::StorageLayer>, core.services(), tagManager, game::storageConfig());
    auto& stage = run.essential("stage", startStage, storage.services());
    auto& style = run.essential("style", build<zm::StyleLayer>, stage.services());
    auto& skeletons = run.essential("skeletons", build<zm::SkeletonLayer>, style.services());
    // The logger and the overlay, which do nothing unless the build is a debug one.
    run.essential("logger", startLogger, core.services());
    run.essential("debug overlay", build<zm::ZMDebug>, core.services());
    auto& analytics = run.essential("analytics", startAnalytics, skeletons.services());
    // Hands analytics the errors that came before it.
    run.essential("early errors", &ErrorLog::reportEarlyErrors, errors);
    auto& monetisation = run.essential("ads and shop", startMonetisation, analytics.services());
    const zm::LibraryServices& services =
        run.essential("services", startServices, monetisation.services()).services();
    // Lets the module loader serve the earlier versions of library modules to whoever asks by a versioned
    // name.
    run.essential("old modules", provideOldModules, services);
    // The second phone platform captures the screen through its native side, which it polls from the start.
    run.optional("display wrapper", startDisplayWrapper, services);
    // A build that is too old still starts, behind a notice on a stack of its own.
    run.optional("minimum version", checkMinimumVersion, services);
    return {.services = services, .core = core};
}

} // namespace mw::app
