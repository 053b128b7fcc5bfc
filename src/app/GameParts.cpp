/*
 * Builds the game on the library's services, one named step after another. `startGame` hands the
 * small functions above it to `StartUp`, which holds what they return; steps that the game can't
 * do without go through `essential`, the others through `optional`. Later steps take the results
 * of earlier ones as references, so the order of the steps is the order of dependence: the story
 * and the managers, then the services that gather them, then the screens, the tutorial and the
 * first screen. The subscriptions made on the way go on working after the start, for the clock
 * notice and for each suspend and resume.
 */
#include "app/GameParts.h"

#include "app/FirstScreen.h"
#include "app/SaveNotices.h"
#include "base/Signal.h"
#include "engine/native/Host.h"
#include "engine/physics/Physics.h"
#include "engine/system/EventBus.h"
#include "game/Character/CharacterSave.h"
#include "game/Character/Characters.h"
#include "game/Configs/GameDB.h"
#include "game/LocalNotificationScheduler.h"
#include "game/Managers/EquipmentShopManager/EquipmentShopManager.h"
#include "game/Managers/FlowerVaseManager/FlowerVaseManager.h"
#include "game/Managers/FlowerVaseManager/VaseEvents.h"
#include "game/Managers/MagicBook/MagicBookManager.h"
#include "game/Managers/Reward/EnergyManager.h"
#include "game/Managers/TimeTravel/TimeTravelManager.h"
#include "game/Screens/Common/CommonRoutes.h"
#include "game/Screens/Common/TutorialStatus.h"
#include "game/Screens/ContentBackground/ContentBackground.h"
#include "game/Screens/ContentCharacterCustomization/ContentCharacterCustomization.h"
#include "game/Screens/ContentEntry/ContentEntry.h"
#include "game/Screens/ContentEntrySelection/ContentEntrySelection.h"
#include "game/Screens/ContentGarden/ContentGarden.h"
#include "game/Screens/ContentHome/ContentHome.h"
#include "game/Screens/ContentLoading/ContentLoading.h"
#include "game/Screens/ContentMagicBook/ContentMagicBook.h"
#include "game/Screens/ContentNotificationBanner/ContentNotificationBanner.h"
#include "game/Screens/ContentPopupCross/ContentPopupCross.h"
#include "game/Screens/ContentPopupDestiny/ContentPopupDestiny.h"
#include "game/Screens/ContentPopupEnergy/ContentPopupEnergy.h"
#include "game/Screens/ContentPopupFinishedSeason/ContentPopupFinishedSeason.h"
#include "game/Screens/ContentPopupNotificationOffer/ContentPopupNotificationOffer.h"
#include "game/Screens/ContentPopupPictureSaved/ContentPopupPictureSaved.h"
#include "game/Screens/ContentPopupSetPreview/ContentPopupSetPreview.h"
#include "game/Screens/ContentPopupShare/ContentPopupShare.h"
#include "game/Screens/ContentPopupTimeTravel/ContentPopupTimeTravel.h"
#include "game/Screens/ContentScreenTransition/ContentScreenTransition.h"
#include "game/Screens/ContentSettings/ContentSettings.h"
#include "game/Screens/ContentSpell/ContentSpell.h"
#include "game/Screens/ContentSpellEditor/ContentSpellEditor.h"
#include "game/Screens/ContentTutorial/ContentTutorial.h"
#include "game/Screens/Tutorial/Tutorial.h"
#include "game/Screens/Tutorial/TutorialConfig.h"
#include "game/ScreensAppleTV/ContentCharacterCustomization/ContentCharacterCustomization.h"
#include "game/ScreensAppleTV/ContentEntry/ContentEntry.h"
#include "game/ScreensAppleTV/ContentHome/ContentHome.h"
#include "game/ScreensAppleTV/ContentTrivia/ContentTrivia.h"
#include "game/ZMConfig/ZMAudioConfig.h"
#include "game/ZMNtvOS.h"
#include "zmlibrary/services/social/ZMFBService.h"
#include "zmlibrary/stage/ContentModules.h"
#include "zmlibrary/stage/ZMAudio.h"
#include "zmlibrary/stage/ZMContentStack.h"
#include "zmlibrary/storage/sql/Databases.h"

#include <memory>

namespace mw::app {
namespace {

// The fold runs over the comma operator, so the screens are provided one by one, in the order of
// the list.
template <class... Screens>
void provide(const game::GameServices& services) {
    (zm::provideContent<Screens>(services), ...);
}

void prepareDevice(Engine& engine) {
    engine.host().setIdleTimer(false);
    // Zero along both axes, so that no body falls by itself.
    engine.physics().setGravity({0, 0});
}

/// A save that is missing beside the progress that it would hold was lost, and the player is told before it
/// starts afresh. The first start makes every save before anything can be decided, so it finds none lost.
void noteLostSaves(const zm::LibraryServices& services) {
    const Files& files = services.engine.files();
    const auto missing = [&files](std::string_view name) {
        // Both checks have to fail: a name for which `holdsOther` answers true doesn't count as
        // missing.
        return !files.exists(name, Directory::Documents) && !files.holdsOther(name, Directory::Documents);
    };
    std::vector<std::string_view> lost;
    for (const std::string_view name :
         {game::GameDB::kSaveFile, game::CharacterSave::kSaveFile, game::EquipmentShopManager::kSaveFile})
        if (missing(name))
            lost.push_back(name);
    // Nothing is noted on tvOS, where the story is opened without a save, or while no decision
    // shows. If decisions show and only the wardrobe shop's save is gone, `lost` has one name and
    // one loss is noted. With all the saves in place the list is empty, and `showsDecisions` isn't
    // asked at all.
    if (services.platform.tvOS || lost.empty() || !game::GameDB::showsDecisions(services))
        return;
    for (const std::string_view name : lost)
        services.databases.noteLost(name);
}

game::GameDB openStory(const zm::LibraryServices& services) {
    using Mode = game::GameDB::Mode;
    // The television gets the story alone, which is why `noteLostSaves` leaves that platform out.
    return game::GameDB(services.databases, services.engine.events(),
                        services.platform.tvOS ? Mode::StoryOnly : Mode::WithSave);
}

// A step of its own rather than a part of `openStory`, because it needs the energy too, which is
// made much later than the story.
void settlePayment(const game::GameDB& story, game::EnergyManager& energy) {
    story.settlePayment(energy.purse());
}

void loadSounds(zm::ZMAudio& audio) {
    audio.loadSoundGroup(game::kGeneralSoundGroup);
    audio.loadSoundGroup(game::kBGMSoundGroup);
}

// The session is started before it is handed over. Passing on the pointer doesn't move the object,
// so whatever refers to it since `start` still finds it in its place.
std::unique_ptr<zm::ZMFBService> startSocialSession(const zm::LibraryServices& services) {
    auto session = std::make_unique<zm::ZMFBService>(services, zm::ZMFBService::Config());
    session->start();
    return session;
}

game::MagicBookManager openMagicBook(const zm::LibraryServices& services) {
    return game::MagicBookManager(services, game::ContentMagicBookData::load(services.engine.files()));
}

/// The ways that every screen has, each made from the class of the screen that it leads to.
game::CommonRoutes commonRoutes() {
    using namespace game;
    // The lambdas capture nothing and make a new route at each call, so they can be built before
    // the game's services, which hold them. Through them a screen can lead to another without
    // naming its class.
    return {.home = [] { return zm::Route::to<ContentHome>(); },
            .settings = [](ReturnConfig config) { return zm::Route::to<ContentSettings>(std::move(config)); },
            .energyShop =
                [](bool ignorePending) {
                    return zm::Route::to<ContentPopupEnergy>({.ignorePendingCredits = ignorePending});
                }};
}

// Takes the game's services, not the library's, so it can't run before the step that gathers them.
void provideScreens(const game::GameServices& services) {
    using namespace game;
    provide<ContentLoading, ContentHome, ContentSettings, ContentTutorial, ContentNotificationBanner>(
        services);
    provide<ContentEntrySelection, ContentEntry, ContentSpell, ContentSpellEditor, ContentPopupDestiny,
            ContentPopupFinishedSeason, ContentPopupCross>(services);
    provide<ContentCharacterCustomization, ContentPopupSetPreview, ContentPopupShare,
            ContentPopupPictureSaved>(services);
    provide<ContentGarden, ContentPopupEnergy, ContentPopupPurchaseFeedback, ContentPopupNotificationOffer,
            ContentPopupTimeTravel>(services);
    provide<ContentMagicBook>(services);
    // These are classes apart from those of the same names above, told from them by the namespace.
    // They are provided on every platform; `requestFirstScreen` decides which home screen opens.
    provide<television::ContentHome, television::ContentCharacterCustomization, television::ContentEntry,
            television::ContentTrivia>(services);
}

/// Tells the player of each resume to a clock that went back.
Subscription noticeTimeTravel(game::TimeTravelManager& clockWatch, zm::ZMContentStack& popups) {
    // The lambda refers to the popup stack without owning it, so the subscription must go before
    // the stack does. It is made after the display layers, and the parts go in the reverse order
    // of their making.
    return clockWatch.onClockWentBack.connect(
        [&popups] { popups.pushContentAndStart(zm::Route::to<game::ContentPopupTimeTravel>()); });
}

void startTutorial(const game::GameServices& services) {
    // Added to the stage after the display layers, and therefore above them; added earlier, it
    // would lie beneath the stacks.
    services.engine.stage().add<game::Tutorial>(services, game::tutorialConfig(services))->gameObject_start();
}

std::unique_ptr<SaveNotices> showSaveTroubles(const zm::StorageServices& services) {
    return std::make_unique<SaveNotices>(services);
}

/// The stage holds them, from the bottom up; the game keeps references.
struct DisplayLayers {
    // The last of the three to be made, as it is built from the banner stack and the fade.
    std::shared_ptr<game::MainStack> main;
    std::shared_ptr<zm::ZMContentStack> banner;
    std::shared_ptr<zm::ZMContentStack> popup;
};

DisplayLayers buildDisplayLayers(const zm::LibraryServices& services) {
    // Not among the `DisplayLayers`: the main stack is handed the object and no share in it, so
    // once this function returns, the stage's share is what keeps it.
    const auto fade = std::make_shared<game::ContentScreenTransition>(services);
    DisplayLayers layers{.banner = std::make_shared<zm::ZMContentStack>(services),
                         .popup = std::make_shared<zm::ZMContentStack>(services)};
    layers.main = std::make_shared<game::MainStack>(services, *fade, *layers.banner);

    Group& stage = services.engine.stage();
    // The order of these inserts is the order on the screen. The fade lies over the background and
    // the main stack, while banners and popups stay visible above it. Each of the layers below is
    // started only when it is in the stage.
    stage.insert(game::ContentBackground::newBackground(services));
    stage.insert(layers.main)->gameObject_start();
    stage.insert(fade)->gameObject_start();
    stage.insert(layers.banner)->gameObject_start();
    stage.insert(layers.popup)->gameObject_start();
    return layers;
}

// Holds the two listeners; when a subscription goes, its listening ends, so this has to be kept
// for as long as the game runs.
struct SuspendHooks {
    Subscription notifications;
    Subscription database;
};

SuspendHooks hookSuspension(const game::GameServices& services) {
    EventBus& events = services.engine.events();
    // Initializers in braces run in the order written, so the scheduling is registered ahead of
    // the closing. It is given the story database, which the other listener closes on the same
    // suspend, so the two must not change places.
    return {
        // A listener of its own, so that the database closes even if the scheduling fails.
        .notifications = events.listen<SystemEvent>([&services](const SystemEvent& event) {
            // Other system events, a resume among them, schedule nothing.
            if (event.type == SystemEvent::Type::Suspend)
                game::LocalNotificationScheduler::schedule(services, services.gameDB, services.flowerVases);
        }),
        .database = events.listen<SystemEvent>([&events](const SystemEvent& event) {
            // A suspend and then a resume dispatch `Close` and then `Establish`. A `Start`
            // dispatches neither, as `openStory` has opened the database by then.
            if (event.type == SystemEvent::Type::Suspend)
                events.dispatch(game::DBConnection{game::DBConnection::Type::Close});
            else if (event.type == SystemEvent::Type::Resume)
                events.dispatch(game::DBConnection{game::DBConnection::Type::Establish});
        }),
    };
}

} // namespace

const game::GameServices& startGame(const zm::LibraryServices& library, StartUp& run) {
    run.essential("device", prepareDevice, library.engine);
    // Has to come before the steps that open these saves: once a save has been made afresh,
    // nothing shows that the old one was lost.
    run.essential("lost saves", noteLostSaves, library);
    auto& story = run.essential("story database", openStory, library);
    auto& characters = run.essential("characters", build<game::Characters>, library);
    auto& equipmentShop = run.essential("wardrobe shop", build<game::EquipmentShopManager>, library);
    run.optional("sounds", loadSounds, library.audio);
    // Logs in to the social network again, if the player was logged in at the end of the last run.
    run.optional("social session", startSocialSession, library);
    // Before the services, which refer to the three stacks, and before any step that pushes a
    // content.
    const auto& layers = run.essential("display layers", buildDisplayLayers, library);
    auto& magicBook = run.essential("magic book", openMagicBook, library);
    // The energy, and the vase that pays it; the vase catches up with the time that the game was closed.
    auto& energy = run.essential("energy", build<game::EnergyManager>, library);
    // Gives back the energy of a decision that a kill kept from being saved.
    run.essential("energy of the last decision", settlePayment, story, energy);
    // A part of its own, made before the vases that it is handed to, so that it also outlives
    // them.
    auto& vaseEvents = run.essential("vase events", build<game::VaseEvents>);
    auto& flowerVases =
        run.essential("flower vases", build<game::FlowerVaseManager>, library, energy, vaseEvents);
    auto& tv = run.essential("television", build<game::ZMNtvOS>);
    auto& tutorialStatus = run.essential("tutorial status", build<game::TutorialStatus>);
    const auto& routes = run.essential("common routes", commonRoutes);
    // The values go in by position, and the banner and popup stacks are of one type, so the
    // compiler wouldn't notice if they were swapped. The lambda may capture by reference, since
    // what it gathers are parts that `run` holds.
    const auto& services = run.essential("game services", [&] {
        return game::GameServices{library,        story,          characters,    equipmentShop, tv,
                                  *layers.main,   *layers.banner, *layers.popup, energy,        flowerVases,
                                  tutorialStatus, magicBook,      routes};
    });
    // Makes every screen, popup and banner known under its module path.
    run.essential("screens", provideScreens, services);
    // For the notice that the clock was set back, which opens on the popups.
    auto& clockWatch = run.essential("clock watch", build<game::TimeTravelManager>, library);
    run.essential("clock notice", noticeTimeTravel, clockWatch, *layers.popup);
    // Lays the guided tutorial over everything, and takes it up where it was left.
    run.essential("tutorial", startTutorial, services);
    // After the screens, which its routes lead to, and after the tutorial status, whose flags
    // choose among them.
    run.essential("first screen", requestFirstScreen, services);
    // Schedules the notifications at every suspend, and then closes the story database until the game
    // resumes.
    run.essential("suspend hook", hookSuspension, services);
    // Comes last, when the saves have been opened and the first screen has been requested.
    run.optional("save notices", showSaveTroubles, services);
    // Refers to a part that `run` holds, so it is good only as long as `run` is.
    return services;
}

} // namespace mw::app
