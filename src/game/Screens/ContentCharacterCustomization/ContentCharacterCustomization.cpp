/*
 * Runs the wardrobe screen, where the player dresses the heroine, photographs her and leaves by
 * the Done button or the back key. The constructor builds the room, the heroine and then a group
 * of controls, which holds the tabs, the header and the strip of items. A tap on a tab leads to
 * `setCategory`, which swaps the strip for one that works on the same heroine. Leaving goes
 * through `backButtonEvent`, which chooses the next screen from the tutorial's state and the
 * route's config.
 */
#include "game/Screens/ContentCharacterCustomization/ContentCharacterCustomization.h"

#include "game/Character/Character.h"
#include "game/Character/Characters.h"
#include "game/Configs/GameDB.h"
#include "game/Managers/EquipmentShopManager/EquipmentShopManager.h"
#include "game/Screens/Common/Interstitials.h"
#include "game/Screens/Common/ScreenHeader.h"
#include "game/Screens/Common/TutorialEvents.h"
#include "game/Screens/Common/TutorialStatus.h"
#include "game/Screens/ContentCharacterCustomization/CategoryButton.h"
#include "game/Screens/ContentCharacterCustomization/CharacterCustomizationStylesheet.h"
#include "game/Screens/ContentCharacterCustomization/EquipmentStrip.h"
#include "game/Screens/ContentEntry/ContentEntry.h"
#include "game/Screens/ContentHome/ContentHome.h"
#include "game/Screens/ContentPopupPictureSaved/ContentPopupPictureSaved.h"
#include "game/Screens/ContentPopupShare/ContentPopupShare.h"
#include "game/ZMConfig/ZMAudioConfig.h"
#include "game/ZMNtvOS.h"
#include "zmlibrary/analytics/ZMAnalytics.h"
#include "zmlibrary/stage/ZMAudio.h"
#include "zmlibrary/stage/ZMBackKeyListeners.h"
#include "zmlibrary/stage/ZMContentStack.h"
#include "zmlibrary/style/ZMStyle.h"

namespace mw::game {
namespace {

namespace styles = CharacterCustomizationStylesheet;

/// The home screen stands in for a save that has lost its first day.
zm::Route openingEntry(const GameDB& gameDB) {
    // The first entry of the first saved season. The test for no seasons must come before
    // `front()`, which is undefined on an empty vector.
    const auto seasons = gameDB.getSavedSeasons();
    const auto entries =
        seasons.empty() ? std::vector<SavedEntry>() : gameDB.getSavedEntries(seasons.front().id);
    if (entries.empty())
        return zm::Route::to<ContentHome>();
    return zm::Route::to<ContentEntry>({.savedEntryId = entries.front().id});
}

} // namespace

ContentCharacterCustomization::ContentCharacterCustomization(const GameServices& game,
                                                             zm::ZMContentStack& stack, zm::Route route)
    : Screen(game, stack, std::move(route)), wardrobe_{.services = game,
                                                       .characters = game.characters,
                                                       .shop = game.equipmentShop,
                                                       .tv = game.tv,
                                                       .popups = game.popupStack} {
    // Later children lie over earlier ones, so the controls cover the heroine and she covers the
    // room. `controls_` must exist before the tabs and the header, which are both added to it.
    addRoom();
    addHeroine();
    controls_ = add<Group>();
    addCategoryButtons();
    addHeader();
}

void ContentCharacterCustomization::onStart() {
    // She is started by hand, before her animation is set, rather than left to start after the
    // screen.
    character_->gameObject_start();
    character_->setAnimationByName("idle_avatarbuilder", true);
    // The screen listens for the back key itself, because its header is given no `onBack` and so
    // registers nothing.
    whileAlive(game_.backKey.insertBackKeyListener([this] { backButtonEvent(); }));
    game_.analytics.setScreenName("Avatar Editor");
    if (game_.tutorial.awaits(tutorialFlags::CompletedCharacterTutorial)) {
        game_.analytics.sendEventHit("Tutorial", "Started Tutorial", "Step 1");
        tellTutorial(game_.notifications, tutorialEvents::EnteredCharacterCustomization);
    }
}

void ContentCharacterCustomization::addRoom() {
    const zm::ZMScreenDimensions& screen = game_.screen;
    const auto wall =
        insert(game_.style.newTiledImage({.image = styles::image::Wall, .width = screen.screenWidth}));
    // The wall must be placed before the loop, which hangs both curtains from its top edge.
    wall->setPosition(screen.center());
    for (const double side : {1, -1}) {
        const auto curtain = insert(game_.style.newImage(styles::image::Curtain));
        curtain->setAnchor(0.5, 0);
        curtain->setXScale(side);
        // Side 1 is the left curtain and -1 the mirrored right one. On a screen from x = 0 to 320
        // their middles are at 20 and 300.
        curtain->setPosition(screen.centerX - side * (screen.screenWidth / 2 - styles::kCurtainInset),
                             wall->boundsInParent().yMin);
    }
}

void ContentCharacterCustomization::addHeroine() {
    // A failure here fails the transaction that it is part of, and is seen to there.
    const auto onSaveEquipment = [&characters = game_.characters](const Equipment& equipment) {
        std::ignore = characters.shareSkinWithFamily(equipment);
    };
    character_ = gameObject_insert(add<Character>(game_.characters, kHeroineSlot, onSaveEquipment));
    placeHeroine(*character_, game_.screen);
}

void ContentCharacterCustomization::placeHeroine(Character& heroine, const zm::ZMScreenDimensions& screen) {
    // At full size she needs 52.5 for the header, 331 for herself and 128 for the strips, 511.5 in
    // all. A screen 568 high leaves her at scale 1 and at her usual 284 - 40 = 244, within the
    // limits 242.5 and 299. One 480 high leaves only 299.5 for her, so the scale is about 0.905
    // and both limits meet near 224.4, which moves her down from 200.
    const Vec2 usual = screen.center() + styles::kHeroineOffset;
    const double top = screen.screenTop + styles::header::kHatLimit;
    const double bottom = screen.screenBottom - styles::kBandHeight;
    // A screen that is short for its width, such as a tablet's, would hide her hat under the header and her
    // shoes behind the strips: there she stands smaller, between the two.
    const double scale =
        std::min(1.0, (bottom - top) / (styles::kHeroineReachAbove + styles::kHeroineReachBelow));
    const double highest = top + styles::kHeroineReachAbove * scale;
    // When she is scaled down the two limits are equal but for rounding. The `max` keeps them in
    // order, as `std::clamp` is undefined when its upper bound is below its lower one.
    const double lowest = std::max(highest, bottom - styles::kHeroineReachBelow * scale);
    heroine.setScale(scale);
    heroine.setPosition(usual.x, std::clamp(usual.y, highest, lowest));
}

void ContentCharacterCustomization::addCategoryButtons() {
    // The loop variable must stay a reference. The tab and its lambda both keep the category by
    // reference, which holds because the array lives as long as the program; a copy made here
    // would be gone after each round.
    for (const auto& category : CharacterCustomizationConfig::categories)
        categoryButtons_.push_back(gameObject_insert(
            controls_->add<CategoryButton>(game_, game_.equipmentShop, category,
                                           [this, &category] { setCategory(category.categoryName); })));
}

void ContentCharacterCustomization::addHeader() {
    // With neither `onBack` nor `onSettings` nor the energy button, the header brings just its
    // bar. The Done and photo buttons are inserted into it, so their positions count from the
    // middle of the screen's top edge: the photo button's x is 27.5 + 5 + 19 = 51.5.
    const auto header = gameObject_insert(
        controls_->add<ScreenHeader>(game_, game_.energy, game_.popupStack, game_.routes,
                                     ScreenHeader::Config{.sheet = styles::kSheet, .energyButton = false}));
    const auto done = newImageButton(
        game_, styles::image::ButtonDone, [this] { backButtonEvent(); }, styles::header::kDoneSize);
    const auto photo = newImageButton(
        game_, styles::image::PictureButton, [this] { pictureButtonEvent(); }, styles::header::kPhotoSize);
    gameObject_insert(header->insert(done))->setPosition(styles::header::kDonePosition);
    gameObject_insert(header->insert(photo))->setPosition(styles::header::kPhotoPosition);
}

void ContentCharacterCustomization::setCategory(std::string_view categoryName) {
    // Opens the chosen tab and closes the others; `setOpen` ignores a tab that is already as
    // asked.
    for (const auto& button : categoryButtons_)
        button->setOpen(button->category().categoryName == categoryName);
    // There is no strip to remove the first time. Later the old one goes before the new one is
    // added, so that two do not share the bottom of the screen.
    if (strip_)
        strip_->removeSelf();
    game_.equipmentShop.markCategorySeen(categoryName);
    strip_ = gameObject_insert(controls_->add<EquipmentStrip>(wardrobe_, *character_, categoryName));
}

void ContentCharacterCustomization::backButtonEvent() {
    // `finish` has a guard of its own, but its arguments are evaluated first. Without this test a
    // second press would run `chooseNextScreen` again, and with it the tutorial's event or the
    // interstitial.
    if (isLeaving())
        return;
    // The next screen is chosen now, before the fade, and kept by value. The callback holds the
    // stack and the TV service rather than this screen.
    finish([&stack = contentStack(), &tv = game_.tv, next = chooseNextScreen()] {
        stack.pushContentAndStart(next);
        tv.sendInformation({.eventType = "PushContentAndStart", .path = std::string(paths::kTvHome)});
    });
    // Played after `finish`, whose `onLeave` step has by then run with `keepSoundAlive` false.
    game_.audio.playSound(sounds::ButtonBack);
}

// The order of the cases matters: an unfinished character tutorial outranks the return route, and
// an interstitial is considered only on the plain way home. Call it once for each departure, as
// two of its three cases do more than choose.
zm::Route ContentCharacterCustomization::chooseNextScreen() {
    if (game_.tutorial.awaits(tutorialFlags::CompletedCharacterTutorial)) {
        tellTutorial(game_.notifications, tutorialEvents::CreatedCharacter);
        return openingEntry(game_.gameDB);
    }
    if (const auto& returnRoute = route().config<Config>().returnRoute)
        return *returnRoute;
    showInterstitialIfDue(game_, "CharacterCustomization");
    return zm::Route::to<ContentHome>();
}

void ContentCharacterCustomization::pictureButtonEvent() {
    game_.audio.playSound(sounds::PictureButton);
    const Bounds& area = styles::kPhotoBounds;
    // The controls are hidden for the picture alone and shown again straight after it, before the
    // result is looked at, so a failure brings them back too.
    controls_->setVisible(false);
    const auto picture =
        Camera(game_.engine, game_.style)
            .takePicture(Bounds::around(character_->position() + area.center(), area.size()));
    controls_->setVisible(true);

    // A failure is reported and still ends in a popup, the one told that nothing was saved. The
    // picture is read only when there is one.
    if (!picture)
        game_.analytics.sendErrorHit(picture.error());
    game_.popupStack.pushContentAndStart(picture ? zm::Route::to<ContentPopupShare>({.picture = *picture})
                                                 : zm::Route::to<ContentPopupPictureSaved>({.saved = false}));
}

} // namespace mw::game
