/*
 * Builds the home room from scaled art, tappable skeletons and a bottom row of small buttons, and
 * leads from them to other screens. The constructor lays things out from back to front: the
 * scenery, then the objects from one table, then the row. A released object plays its sound and
 * then calls the member function its table entry points to, if there is one. The wardrobe, garden,
 * magic book and editor are reached through leaveFor with a fixed route, while the diary hands
 * finish a callback that picks the route from the saved seasons.
 */
#include "game/Screens/ContentHome/ContentHome.h"

#include "engine/native/Popups.h"
#include "game/Character/Characters.h"
#include "game/Configs/GameDB.h"
#include "game/Screens/Common/Buttons.h"
#include "game/Screens/ContentCharacterCustomization/ContentCharacterCustomization.h"
#include "game/Screens/ContentEntrySelection/ContentEntrySelection.h"
#include "game/Screens/ContentGarden/ContentGarden.h"
#include "game/Screens/ContentHome/ContentHomeStylesheet.h"
#include "game/Screens/ContentHome/HomeRoom.h"
#include "game/Screens/ContentMagicBook/ContentMagicBook.h"
#include "game/Screens/ContentSpellEditor/ContentSpellEditor.h"
#include "game/Screens/MainStack.h"
#include "game/ZMConfig/ZMAudioConfig.h"
#include "game/ZMNtvOS.h"
#include "zmlibrary/analytics/ZMAnalytics.h"
#include "zmlibrary/monetisation/ads/ZMAds.h"
#include "zmlibrary/services/links/ZMMoreGames.h"
#include "zmlibrary/stage/ZMAudio.h"
#include "zmlibrary/stage/ZMBackKeyListeners.h"
#include "zmlibrary/storage/ZMI18n.h"
#include "zmlibrary/storage/ZMTagsManager.h"
#include "zmlibrary/style/ZMStyle.h"

namespace mw::game {

namespace styles = ContentHomeStylesheet;

/// Lengths are in units of the room's art.
struct ContentHome::RoomObject {
    // Also the name of its file: "ButtonCat" is loaded from "assets/ContentHome/ButtonCat.json".
    std::string_view skeleton;
    Vec2 position;
    Size touchSize;
    Vec2 touchOffset;
    std::string_view labelKey;
    // A reference, so the style has to outlive the entry and every copy of it that a button
    // callback holds. The stylesheet's namespace-level styles do.
    const zm::TextStyle& labelStyle;
    std::string_view sound;
    /// Null for one that only makes its sound.
    void (ContentHome::*action)();
};

ContentHome::ContentHome(const GameServices& game, zm::ZMContentStack& stack, zm::Route route)
    : Screen(game, stack, std::move(route)) {
    const auto room = add<Group>();
    // With the group's origin at the screen's centre, the positions in the table are offsets from
    // there in art units. At a scale of 2, an x of -99 lies 198 screen units left of the centre.
    room->setPosition(game.screen.center());
    room->setScale(zm::fillProportion(game.screen.size(), styles::kRoomSize));
    addScenery(*room);
    addObjects(*room);
    // Goes on the screen and not into the room, so the row keeps its size and its distance from
    // the bottom edge whatever the room's scale.
    addBottomRow();
}

void ContentHome::onStart() {
    whileAlive(game_.backKey.addHomeBackKeyListener());
    game_.analytics.setScreenName("Home Screen");
    game_.audio.playSound(sounds::MenuTheme);
}

// The flag about sound is not looked at. The menu theme is not stopped here, so a handler that
// wants silence has to stop it itself, as openMagicBook does.
void ContentHome::onLeave(bool) {
    game_.ads.ignorePendingInterstitial();
}

void ContentHome::addScenery(Group& room) {
    // Inserted first, so that the scenery and the objects added to the same group later are drawn
    // over it.
    room.insert(game_.style.newImage(styles::image::Background));

    zm::SkeletonConfig scenery = HomeRoom::scenery("ContentHome");
    // The logo is a skeleton of its own, attached to the group named "logo". It joins the game
    // objects of the owner, which is the scenery's skeleton, and not those of the screen.
    scenery.customAttachmentConfigs.group["logo"] = [this](zm::ZMSkeleton& owner) {
        return owner.gameObject_insert(std::make_shared<zm::ZMSkeleton>(game_, HomeRoom::idling("logo")));
    };
    gameObject_insert(room.add<zm::ZMSkeleton>(game_, std::move(scenery)));
}

// Within this function Button and ButtonRead are the text styles of the stylesheet; the sounds of
// the same kind of name are always qualified.
void ContentHome::addObjects(Group& room) {
    using namespace styles::text;
    // Back to front. Each draws its picture and its label inside its touch area.
    const RoomObject objects[] = {
        {"ButtonCat",
         {-99, 8},
         {100, 150},
         {0, -30},
         "HomeButtonHomework",
         Button,
         sounds::ButtonCat,
         nullptr},
        {"ButtonAvatar",
         {-115, 135},
         {100, 110},
         {0, -45},
         "HomeButtonAvatar",
         Button,
         sounds::ButtonAvatar,
         &ContentHome::openWardrobe},
        {"ButtonFlowers",
         {100, 20},
         {100, 135},
         {0, -49},
         "HomeButtonGarden",
         Button,
         sounds::ButtonGarden,
         &ContentHome::openGarden},
        {"ButtonSpells",
         {115, 113},
         {100, 100},
         {0, -7},
         "HomeButtonSpells",
         Button,
         sounds::ButtonMagicBook,
         &ContentHome::openMagicBook},
        {"ButtonRead",
         {0, 110},
         {130, 140},
         {0, -47},
         "HomeButtonRead",
         ButtonRead,
         sounds::ButtonRead,
         &ContentHome::openDiary},
    };
    // Keeps the table's order, so a later entry lies over an earlier one and the diary, the last,
    // is on top.
    for (const RoomObject& object : objects)
        addObject(room, object);
}

void ContentHome::addObject(Group& room, const RoomObject& object) {
    // Both callbacks copy the entry, because the table is a local array of addObjects and is gone
    // by the time a button is released.
    zm::ButtonSkeleton::Config config = HomeRoom::object(object.skeleton, object.touchSize, [this, object] {
        return game_.style.newText({.style = object.labelStyle, .label = game_.i18n.t(object.labelKey)});
    });
    // The sound comes before the action, so it is heard even where the action does nothing, as
    // with the diary on tvOS.
    config.action.onReleaseInBounds = [this, object] {
        game_.audio.playSound(object.sound);
        if (object.action)
            (this->*object.action)();
    };

    const auto button = gameObject_insert(room.add<zm::ButtonSkeleton>(game_, std::move(config)));
    button->setPosition(object.position);
    button->zmbutton().setTouchAreaPosition(object.touchOffset);
}

void ContentHome::addBottomRow() {
    const auto row = add<Group>();
    row->setPosition(game_.screen.centerX, game_.screen.screenBottom - styles::kRowInset);
    gameObject_insert(
        row->insert(newImageButton(game_, styles::image::ButtonLike, [this] { openSocialPage(); })));
    gameObject_insert(
        row->insert(newImageButton(game_, styles::image::ButtonSettings, [this] { openSettings(); })));
    gameObject_insert(
        row->insert(newImageButton(game_, styles::image::ButtonMoreGames, [this] { openMoreGames(); })));
    // Must run before the editor button joins the row. The three buttons then share the 150 units
    // among themselves, and the hidden one takes up no place.
    zm::distributeAlongAxis(row->children(), {.segmentSize = styles::kRowWidth});
    addEditorButton(*row);
}

void ContentHome::addEditorButton(Group& row) {
    const auto face = [this] {
        auto group = std::make_shared<Group>();
        group->add<Circle>(styles::kEditorRadius);
        group->insert(game_.style.newText({.style = styles::text::Editor, .label = "EDITOR"}));
        return group;
    };
    const auto openEditor = [this] {
        game_.audio.playSound(sounds::Button);
        leaveFor(zm::Route::to<ContentSpellEditor>());
    };
    // The touch area is the square around the circle: a radius of 19 gives 38 by 38.
    const Size size{2 * styles::kEditorRadius, 2 * styles::kEditorRadius};
    const auto button = gameObject_insert(row.insert(newButton(game_, face, openEditor, size)));
    // The row's origin is at the screen's centre, so this is measured from the right edge inwards.
    // On a screen 320 wide the button's middle is at 160 - 30 = 130.
    button->setX(game_.screen.screenWidth / 2 - styles::kEditorInset);
    // Whoever records new spell templates shows it.
    button->setVisible(false);
}

// Members are still used after leaveFor returns, so this relies on leaveFor not destroying the
// screen on the spot. The message carries the heroine's saved look for the television to show.
void ContentHome::openWardrobe() {
    leaveFor(zm::Route::to<ContentCharacterCustomization>());
    game_.tv.sendInformation({.eventType = "PushContentAndStart",
                              .path = std::string(paths::kTvWardrobe),
                              .characterConfig = game_.characters.save().find(kHeroineSlot)});
}

void ContentHome::openGarden() {
    leaveFor(zm::Route::to<ContentGarden>());
}

// The theme is stopped here because leaving does not stop it, and the book starts music of its own
// a second after it opens.
void ContentHome::openMagicBook() {
    game_.audio.stopSound(sounds::MenuTheme);
    leaveFor(zm::Route::to<ContentMagicBook>());
}

void ContentHome::openDiary() {
    if (game_.platform.tvOS)
        return;
    // Captures the services and not this, so the callback needs nothing of the screen when it
    // runs.
    finish([&game = game_] {
        // A save that could not be written has no season; the player has been told, and stays at home.
        const std::vector<SavedSeason> seasons = game.gameDB.getSavedSeasons();
        // The check for an empty list has to come before front(), which is undefined on one. With
        // several seasons the first in the list is opened, and with none the home screen is pushed
        // afresh.
        game.mainStack.pushContentAndStart(seasons.empty()
                                               ? zm::Route::to<ContentHome>()
                                               : zm::Route::to<ContentEntrySelection>({seasons.front().id}));
    });
}

void ContentHome::openSocialPage() {
    game_.audio.playSound(sounds::Button);
    // The address is looked up at each tap, so nothing here has to be kept in step with the tags.
    game_.popups.openURL(game_.tags.getTable("facebookConfig").text("homeScreenLinkUrl"));
}

void ContentHome::openMoreGames() {
    game_.audio.playSound(sounds::Button);
    game_.moreGames.open();
}

} // namespace mw::game
