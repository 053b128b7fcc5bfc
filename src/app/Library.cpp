#include "app/Library.h"

#include "game/ZMConfig/MonetisationConfigs.h"
#include "game/ZMConfig/ServiceConfigs.h"
#include "game/ZMConfig/StorageConfigs.h"
#include "game/ZMConfig/ZMAudioConfig.h"
#include "game/ZMConfig/ZMConfig.h"
#include "game/ZMConfig/ZMInteractionConfig.h"
#include "zmlibrary/analytics/ZMGTM.h"
#include "zmlibrary/old/analytics/OldAnalyticsModules.h"
#include "zmlibrary/old/products/ZMProductsDBv1.h"
#include "zmlibrary/old/social/OldSocialModules.h"
#include "zmlibrary/old/style/OldStyleModules.h"
#include "zmlibrary/services/ZMContents/LibraryAssets.h"
#include "zmlibrary/services/winphone/WPDisplayWrapper.h"
#include "zmlibrary/services/winphone/ZMGAWrapper.h"
#include "zmlibrary/stage/ZMContentStack.h"
#include "zmlibrary/storage/ZMVersionChecker.h"

namespace mw::app {
namespace {

zm::CoreLayer startCore(Engine& engine) {
    const auto build = zm::ZMBuildSettingsInfo::read(engine.files(), engine.diagnostics());
    return zm::CoreLayer(engine, build, game::configZM(build));
}

void provideTagManager(const zm::CoreServices& core) {
    zm::ZMGTM::provide(core,
                       {.containerIds = core.build.suppliedTable("tagManager"), .hasDefaultFiles = true});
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
    stack->pushContentAndStart({zm::BlockedVersionConfig::kPath, notice});
}

} // namespace

Library::Library(Engine& engine, StartUp& run)
    : errors_(run.essential("error log", build<ErrorLog>, engine)),
      core_(run.essential("core", startCore, engine)), dependents_(run.releasesFirstOnFailure(core_)),
      tagManager_(run.optional("tag manager", provideTagManager, core_.services())),
      storage_(run.essential("storage", build<zm::StorageLayer>, core_.services(), game::storageConfig())),
      stage_(run.essential("stage", startStage, storage_.services())),
      style_(run.essential("style", build<zm::StyleLayer>, stage_.services())),
      skeletons_(run.essential("skeletons", build<zm::SkeletonLayer>, style_.services())),
      logger_(run.essential("debug aids", startLogger, core_.services())),
      debugOverlay_(run.essential("debug aids", build<zm::ZMDebug>, core_.services())),
      analytics_(run.essential("analytics", startAnalytics, skeletons_.services())),
      earlyErrors_(run.essential("early errors", &ErrorLog::reportEarlyErrors, errors_)),
      monetisation_(run.essential("ads and shop", startMonetisation, analytics_.services())),
      services_(run.essential("services", startServices, monetisation_.services())),
      oldModules_(run.essential("old modules", provideOldModules, services_.services())),
      displayWrapper_(run.optional("display wrapper", startDisplayWrapper, services_.services())),
      minimumVersion_(run.optional("minimum version", checkMinimumVersion, services_.services())) {}

} // namespace mw::app
