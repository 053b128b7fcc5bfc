/*
 * Boots the shared library in steps that work on one assembly: a step stores what it builds with
 * `make`, and later steps fetch it by type with `get`. The layers rise from core through storage,
 * stage, style, skeleton, analytics and monetisation to services, each above the core built on the
 * services of the one beneath, so the steps have to run in that order. Error reports are collected
 * from `logErrors` on and replayed by `reportEarlyErrors`. The steps that follow `startServices`
 * reach the library through `library`.
 */
#include "app/LibrarySteps.h"

#include "app/Assembly.h"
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
#include "zmlibrary/services/social/ZMFBService.h"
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

/// Storage lies beneath analytics, so a damaged save is found before anybody could be told.
class ErrorLog {
public:
    // The listener captures `this`, so the log has to stay at the address where it was built for
    // as long as it listens.
    explicit ErrorLog(Engine& engine) : engine_(engine) {
        listening_ = engine.diagnostics().onError.connect([this](std::string_view description, bool fatal) {
            engine_.console().print(description);
            // The description is only a view, which need not outlive the report, so the pair keeps
            // the text as a string of its own.
            early_.emplace_back(description, fatal);
        });
    }

    // Sends the held reports through the same signal again, in the order they came and with their
    // fatal flags, so that listeners who joined since then receive them.
    void reportEarlyErrors() {
        // Stops listening before the replay. Otherwise each held report would be printed a second
        // time and land in `early_` again.
        listening_.reset();
        for (const auto& [description, fatal] : std::exchange(early_, {}))
            engine_.diagnostics().reportError(description, fatal);
        // From here on reports are only printed. Copies would pile up for the rest of the run with
        // nothing to replay them.
        listening_ = engine_.diagnostics().onError.connect(
            [this](std::string_view description, bool) { engine_.console().print(description); });
    }

private:
    Engine& engine_;
    std::vector<std::pair<std::string, bool>> early_;
    // Declared last and so destroyed first: the listener is gone before the list that it appends
    // to.
    Subscription listening_;
};

} // namespace

// Usable only after `startServices` has made the topmost layer. Earlier steps have to ask for the
// layer that they stand on instead.
const LibraryServices& library(const Assembly& parts) {
    return parts.get<zm::ServicesLayer>().services();
}

void logErrors(Assembly& parts) {
    parts.make<ErrorLog>(parts.engine());
}

// The build settings are read once and handed both to the layer and to the game's configuration,
// so the two can't disagree.
void startCore(Assembly& parts) {
    Engine& engine = parts.engine();
    const auto build = zm::ZMBuildSettingsInfo::read(engine.files(), engine.diagnostics());
    parts.make<zm::CoreLayer>(engine, build, game::configZM(build));
}

void provideTagManager(Assembly& parts) {
    const zm::CoreServices& core = parts.get<zm::CoreLayer>().services();
    zm::ZMGTM::provide(core,
                       {.containerIds = core.build.suppliedTable("tagManager"), .hasDefaultFiles = true});
}

void startStorage(Assembly& parts) {
    parts.make<zm::StorageLayer>(parts.get<zm::CoreLayer>().services(), game::storageConfig());
}

void startStage(Assembly& parts) {
    parts.make<zm::StageLayer>(parts.get<zm::StorageLayer>().services(),
                               zm::libraryAssets::withSounds(game::audioConfig()));
}

// Makes two layers in one step, the skeleton directly on the style layer's services.
// `startAnalytics` then builds on the skeleton.
void startToolkit(Assembly& parts) {
    const auto& style = parts.make<zm::StyleLayer>(parts.get<zm::StageLayer>().services());
    parts.make<zm::SkeletonLayer>(style.services());
}

void startDebugAids(Assembly& parts) {
    const zm::CoreServices& core = parts.get<zm::CoreLayer>().services();
    parts.make<zm::ZMLogger>(core.engine.console(), core.engine.files(), core.config.debug);
    parts.make<zm::ZMDebug>(core);
}

void startAnalytics(Assembly& parts) {
    const auto& below = parts.get<zm::SkeletonLayer>().services();
    // Provided ahead of the layer, so that the wrapper can already be found while analytics is
    // being built.
    zm::ZMGAWrapper::provide(below);
    parts.make<zm::AnalyticsLayer>(below, game::analyticsConfig(below.build));
}

void reportEarlyErrors(Assembly& parts) {
    parts.get<ErrorLog>().reportEarlyErrors();
}

void startMonetisation(Assembly& parts) {
    const auto& below = parts.get<zm::AnalyticsLayer>().services();
    parts.make<zm::MonetisationLayer>(below,
                                      zm::MonetisationConfig{.ads = game::adsConfig(below.build),
                                                             .products = game::productsConfig(below.build)});
}

// Most of the settings are derived from the build, but the interactions come from the tags, which
// the layers beneath must already offer.
void startServices(Assembly& parts) {
    const auto& below = parts.get<zm::MonetisationLayer>().services();
    parts.make<zm::ServicesLayer>(
        below, zm::ServicesConfig{.links = game::linksConfig(below.build),
                                  .interactions = game::interactionConfig(below.tags),
                                  .rating = game::ratingConfig(),
                                  .moreGames = game::moreGamesConfig(below.build),
                                  .localNotifications = game::localNotificationsConfig(),
                                  .fb = game::fbConfig(below.build),
                                  .siblingGames = game::interAppCommunicationConfig(below.build),
                                  .sealingKey = below.build.supplied("sealingKey")});
}

void provideOldModules(Assembly& parts) {
    const LibraryServices& services = library(parts);
    zm::ZMProductsDBv1::provide(services);
    // This game keeps no microblog keys and no store keys for the first analytics.
    zm::provideOldSocialModules(
        services, {.fb = game::fbConfig(services.build),
                   .microblogApi = "https://api." + services.links.microblogHost,
                   .credentials = services.engine.files().folder(Directory::Caches) / "credentials"});
    zm::provideOldAnalyticsModules(services, {});
    zm::provideOldStyleModules(services);
}

void startDisplayWrapper(Assembly& parts) {
    const LibraryServices& services = library(parts);
    // On any other platform the step ends here and the module is never asked for.
    if (!services.platform.winphone)
        return;
    // The result is only tested, not kept. A null becomes an exception, so that the start-up hears
    // of the failure instead of running on without the wrapper.
    if (!services.modules.require<zm::WPDisplayWrapper>(zm::WPDisplayWrapper::kModulePath))
        throw Error("The display wrapper did not load");
}

void startSocialSession(Assembly& parts) {
    parts.make<zm::ZMFBService>(library(parts), zm::ZMFBService::Config()).start();
}

// Does nothing more when the version code passes the check against the tags. Otherwise the notice
// goes up and the function returns normally, so the start-up carries on.
void checkMinimumVersion(Assembly& parts) {
    const LibraryServices& services = library(parts);
    if (zm::ZMVersionChecker::validateAppVersion(services.tags, services.build.versionCode))
        return;
    const auto stack = services.engine.stage().add<zm::ZMContentStack>(services);
    // Started by hand, so that the stack is already running when the notice is pushed onto it.
    stack->gameObject_start();
    // Whether the player may close the notice is decided by the tags, not by the build.
    const zm::BlockedVersionConfig notice{
        .finishStack = true, .canClose = zm::ZMVersionChecker::canCloseBlockedVersionPopup(services.tags)};
    stack->pushContentAndStart({zm::BlockedVersionConfig::kPath, notice});
}

} // namespace mw::app
