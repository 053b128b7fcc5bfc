/*
 * Builds the game's parts on the library as free functions that share one Assembly: a step stores
 * what it builds with make, and a later step fetches it by type with get. That fixes the order.
 * gatherGameServices fetches the database, the characters, the equipment shop, the stacks, the
 * energy, the vase and the magic book, so the steps that make them run first. provideScreens,
 * watchClock, startTutorial and hookSuspension read the gathered GameServices and run after it.
 */
#include "app/GameSteps.h"

#include "app/Assembly.h"
#include "app/LibrarySteps.h"
#include "engine/native/Host.h"
#include "engine/physics/Physics.h"
#include "engine/system/EventBus.h"
#include "game/Character/Characters.h"
#include "game/Configs/GameDB.h"
#include "game/Configs/TutorialConfig.h"
#include "game/GameServices.h"
#include "game/LocalNotificationScheduler.h"
#include "game/Managers/EquipmentShopManager/EquipmentShopManager.h"
#include "game/Managers/FlowerVaseManager/FlowerVaseManager.h"
#include "game/Managers/MagicBook/MagicBookManager.h"
#include "game/Managers/Reward/EnergyManager.h"
#include "game/Managers/TimeTravel/TimeTravelManager.h"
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
#include "game/ScreensAppleTV/ContentCharacterCustomization/ContentCharacterCustomization.h"
#include "game/ScreensAppleTV/ContentEntry/ContentEntry.h"
#include "game/ScreensAppleTV/ContentHome/ContentHome.h"
#include "game/ScreensAppleTV/ContentTrivia/ContentTrivia.h"
#include "game/ZMConfig/ZMAudioConfig.h"
#include "game/ZMNtvOS.h"
#include "zmlibrary/stage/ContentModules.h"
#include "zmlibrary/stage/ZMAudio.h"
#include "zmlibrary/stage/ZMContentStack.h"

namespace mw::app {
namespace {

// One type for the three stacks, so that gatherGameServices can fetch them with a single get. The
// banner and popup stacks have the same class, so a lookup by type alone could not tell them
// apart.
struct Stacks {
    std::shared_ptr<game::MainStack> main;
    std::shared_ptr<zm::ZMContentStack> banner;
    std::shared_ptr<zm::ZMContentStack> popup;
};

// The fold calls provideContent once for each listed type, from left to right. To register another
// screen, add its type to a list in provideScreens.
template <class... Screens>
void provide(const game::GameServices& services) {
    (zm::provideContent<Screens>(services), ...);
}

} // namespace

void prepareDevice(Assembly& parts) {
    parts.engine().host().setIdleTimer(false);
    // A zero vector pulls in no direction, so a body does not fall by itself.
    parts.engine().physics().setGravity({0, 0});
}

void openStory(Assembly& parts) {
    using Mode = game::GameDB::Mode;
    const LibraryServices& services = library(parts);
    // The platform settles the mode once, here: tvOS opens the database as StoryOnly, and the
    // others as WithSave.
    parts.make<game::GameDB>(services.databases, services.engine.events(),
                             services.platform.tvOS ? Mode::StoryOnly : Mode::WithSave);
}

void openWardrobe(Assembly& parts) {
    parts.make<game::Characters>(library(parts));
    parts.make<game::EquipmentShopManager>(library(parts));
}

void loadSounds(Assembly& parts) {
    zm::ZMAudio& audio = library(parts).audio;
    audio.loadSoundGroup(game::kGeneralSoundGroup);
    audio.loadSoundGroup(game::kBGMSoundGroup);
}

void buildDisplayLayers(Assembly& parts) {
    const LibraryServices& services = library(parts);
    // Held only by this local until it is inserted below; from then on the stage shares it.
    const auto fade = std::make_shared<game::ContentScreenTransition>(services);
    // Made empty and filled through the reference, so the assembly's own copy has the three
    // pointers by the time gatherGameServices dereferences them.
    auto& stacks = parts.make<Stacks>();
    stacks.banner = std::make_shared<zm::ZMContentStack>(services);
    stacks.popup = std::make_shared<zm::ZMContentStack>(services);
    // Built last of the three, because its constructor takes the fade and the banner stack, which
    // must exist by then.
    stacks.main = std::make_shared<game::MainStack>(services, *fade, *stacks.banner);

    Group& stage = services.engine.stage();
    // The order of insertion is the order of the layers, bottom first: background, main stack,
    // fade, banners, popups. A fade therefore covers the main content but leaves banners and
    // popups visible. Moving a line here changes what covers what.
    stage.insert(game::ContentBackground::newBackground(services));
    // Each stack, and the fade, is started only once it is in the stage; the background gets no
    // start call here.
    stage.insert(stacks.main)->gameObject_start();
    stage.insert(fade)->gameObject_start();
    stage.insert(stacks.banner)->gameObject_start();
    stage.insert(stacks.popup)->gameObject_start();
}

void openMagicBook(Assembly& parts) {
    parts.make<game::MagicBookManager>(library(parts),
                                       game::ContentMagicBookData::load(parts.engine().files()));
}

void startGarden(Assembly& parts) {
    const LibraryServices& services = library(parts);
    // The energy manager and the vase events are made as arguments, so both exist before the vase
    // manager does. C++ does not fix which of the two is made first, so neither may rely on the
    // other.
    parts.make<game::FlowerVaseManager>(services, parts.make<game::EnergyManager>(services),
                                        parts.make<game::VaseEvents>());
}

void gatherGameServices(Assembly& parts) {
    const auto& stacks = parts.get<Stacks>();
    // The values are matched to the members of GameServices by position, so a new member needs its
    // value at the same place in this list. ZMNtvOS and TutorialStatus are made right here, as the
    // list is evaluated; the other parts come from earlier steps.
    parts.make<game::GameServices>(game::GameServices{
        library(parts),
        parts.get<game::GameDB>(),
        parts.get<game::Characters>(),
        parts.get<game::EquipmentShopManager>(),
        parts.make<game::ZMNtvOS>(),
        *stacks.main,
        *stacks.banner,
        *stacks.popup,
        parts.get<game::EnergyManager>(),
        parts.get<game::FlowerVaseManager>(),
        parts.make<game::TutorialStatus>(),
        parts.get<game::MagicBookManager>(),
    });
}

void provideScreens(Assembly& parts) {
    const auto& services = parts.get<game::GameServices>();
    using namespace game;
    // No platform is checked in this step: the television screens below are registered on phones
    // too, and these on tvOS.
    provide<ContentLoading, ContentHome, ContentSettings, ContentTutorial, ContentNotificationBanner>(
        services);
    provide<ContentEntrySelection, ContentEntry, ContentSpell, ContentSpellEditor, ContentPopupDestiny,
            ContentPopupFinishedSeason, ContentPopupCross>(services);
    provide<ContentCharacterCustomization, ContentPopupSetPreview, ContentPopupShare,
            ContentPopupPictureSaved>(services);
    provide<ContentGarden, ContentPopupEnergy, ContentPopupPurchaseFeedback, ContentPopupNotificationOffer,
            ContentPopupTimeTravel>(services);
    provide<ContentMagicBook>(services);
    // The qualifier matters: ContentHome, ContentCharacterCustomization and ContentEntry also
    // exist directly in game, and without it the lists above would be repeated.
    provide<television::ContentHome, television::ContentCharacterCustomization, television::ContentEntry,
            television::ContentTrivia>(services);
}

void watchClock(Assembly& parts) {
    parts.make<game::TimeTravelManager>(parts.get<game::GameServices>());
}

void startTutorial(Assembly& parts) {
    const auto& services = parts.get<game::GameServices>();
    // Goes into the stage after the display layers, which is what puts it above them, so this step
    // must follow buildDisplayLayers.
    services.engine.stage().add<game::Tutorial>(services, game::tutorialConfig(services))->gameObject_start();
}

void hookSuspension(Assembly& parts) {
    // Both listeners hold references, to this bus and to the gathered services, so these must live
    // as long as the listeners that the assembly keeps.
    EventBus& events = parts.engine().events();
    // A listener of its own, so that the database closes even if the scheduling fails.
    parts.keep(
        events.listen<SystemEvent>([&services = parts.get<game::GameServices>()](const SystemEvent& event) {
            // Registered ahead of the closing listener, since the scheduling is given the database
            // that the other one closes.
            if (event.type == SystemEvent::Type::Suspend)
                game::LocalNotificationScheduler::schedule(services, services.gameDB, services.flowerVases);
        }));
    parts.keep(events.listen<SystemEvent>([&events](const SystemEvent& event) {
        // A suspend sends Close and a resume sends Establish; other system events send nothing.
        // The nested dispatch carries another event type, so it does not call these two listeners
        // again.
        if (event.type == SystemEvent::Type::Suspend)
            events.dispatch(game::DBConnection{game::DBConnection::Type::Close});
        else if (event.type == SystemEvent::Type::Resume)
            events.dispatch(game::DBConnection{game::DBConnection::Type::Establish});
    }));
}

} // namespace mw::app
