#include "app/GameParts.h"

#include "app/FirstScreen.h"
#include "app/SaveNotices.h"
#include "engine/native/Host.h"
#include "engine/physics/Physics.h"
#include "engine/system/EventBus.h"
#include "game/LocalNotificationScheduler.h"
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
#include "zmlibrary/services/social/ZMFBService.h"
#include "zmlibrary/stage/ContentModules.h"
#include "zmlibrary/stage/ZMAudio.h"
#include "zmlibrary/stage/ZMContentStack.h"

namespace mw::app {
namespace {

template <class... Screens>
void provide(const game::GameServices& services) {
    (zm::provideContent<Screens>(services), ...);
}

void prepareDevice(Engine& engine) {
    engine.host().setIdleTimer(false);
    engine.physics().setGravity({0, 0});
}

game::GameDB openStory(const zm::LibraryServices& services) {
    using Mode = game::GameDB::Mode;
    return game::GameDB(services.databases, services.engine.events(),
                        services.platform.tvOS ? Mode::StoryOnly : Mode::WithSave);
}

void loadSounds(zm::ZMAudio& audio) {
    audio.loadSoundGroup(game::kGeneralSoundGroup);
    audio.loadSoundGroup(game::kBGMSoundGroup);
}

std::unique_ptr<zm::ZMFBService> startSocialSession(const zm::LibraryServices& services) {
    auto session = std::make_unique<zm::ZMFBService>(services, zm::ZMFBService::Config());
    session->start();
    return session;
}

game::MagicBookManager openMagicBook(const zm::LibraryServices& services) {
    return game::MagicBookManager(services, game::ContentMagicBookData::load(services.engine.files()));
}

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
    provide<television::ContentHome, television::ContentCharacterCustomization, television::ContentEntry,
            television::ContentTrivia>(services);
}

/// Tells the player of each time that the clock went back, that found now at the start included.
Subscription noticeTimeTravel(game::TimeTravelManager& clockWatch, zm::ZMContentStack& popups) {
    Subscription notice = clockWatch.onClockWentBack.connect(
        [&popups] { popups.pushContentAndStart(game::ContentPopupTimeTravel::kPath); });
    // The game may have been closed while the clock was ahead, and the garden has had to start again since.
    clockWatch.compareWithLastSuspend();
    return notice;
}

void startTutorial(const game::GameServices& services) {
    services.engine.stage().add<game::Tutorial>(services, game::tutorialConfig(services))->gameObject_start();
}

std::unique_ptr<SaveNotices> showSaveTroubles(const zm::StorageServices& services) {
    return std::make_unique<SaveNotices>(services);
}

} // namespace

GameParts::DisplayLayers GameParts::buildDisplayLayers(const zm::LibraryServices& services) {
    const auto fade = std::make_shared<game::ContentScreenTransition>(services);
    DisplayLayers layers{.banner = std::make_shared<zm::ZMContentStack>(services),
                         .popup = std::make_shared<zm::ZMContentStack>(services)};
    layers.main = std::make_shared<game::MainStack>(services, *fade, *layers.banner);

    Group& stage = services.engine.stage();
    stage.insert(game::ContentBackground::newBackground(services));
    stage.insert(layers.main)->gameObject_start();
    stage.insert(fade)->gameObject_start();
    stage.insert(layers.banner)->gameObject_start();
    stage.insert(layers.popup)->gameObject_start();
    return layers;
}

GameParts::SuspendHooks GameParts::hookSuspension(const game::GameServices& services) {
    EventBus& events = services.engine.events();
    return {
        // A listener of its own, so that the database closes even if the scheduling fails.
        .notifications = events.listen<SystemEvent>([&services](const SystemEvent& event) {
            if (event.type == SystemEvent::Type::Suspend)
                game::LocalNotificationScheduler::schedule(services, services.gameDB, services.flowerVases);
        }),
        .database = events.listen<SystemEvent>([&events](const SystemEvent& event) {
            if (event.type == SystemEvent::Type::Suspend)
                events.dispatch(game::DBConnection{game::DBConnection::Type::Close});
            else if (event.type == SystemEvent::Type::Resume)
                events.dispatch(game::DBConnection{game::DBConnection::Type::Establish});
        }),
    };
}

GameParts::GameParts(const zm::LibraryServices& library, StartUp& run)
    : device_(run.essential("device", prepareDevice, library.engine)),
      story_(run.essential("story database", openStory, library)),
      characters_(run.essential("wardrobe", build<game::Characters>, library)),
      equipmentShop_(run.essential("wardrobe", build<game::EquipmentShopManager>, library)),
      sounds_(run.optional("sounds", loadSounds, library.audio)),
      socialSession_(run.optional("social session", startSocialSession, library)),
      layers_(run.essential("display layers", buildDisplayLayers, library)),
      magicBook_(run.essential("magic book", openMagicBook, library)),
      energy_(run.essential("garden", build<game::EnergyManager>, library)),
      flowerVases_(run.essential("garden", build<game::FlowerVaseManager>, library, energy_, vaseEvents_)),
      services_{library, story_,        characters_,     equipmentShop_,
                tv_,     *layers_.main, *layers_.banner, *layers_.popup,
                energy_, flowerVases_,  tutorialStatus_, magicBook_},
      screens_(run.essential("screens", provideScreens, services_)),
      clockWatch_(run.essential("clock watch", build<game::TimeTravelManager>, library)),
      clockNotice_(run.essential("clock notice", noticeTimeTravel, clockWatch_, *layers_.popup)),
      tutorial_(run.essential("tutorial", startTutorial, services_)),
      firstScreen_(run.essential("first screen", requestFirstScreen, services_)),
      suspension_(run.essential("suspend hook", hookSuspension, services_)),
      saveNotices_(run.optional("save notices", showSaveTroubles, services_)) {}

GameParts::~GameParts() = default;

} // namespace mw::app
