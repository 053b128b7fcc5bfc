/*
 * Dresses the heroine through the wardrobe screen by taps and drags, and checks what is worn, what
 * is saved and what the player is told. The fixture opens the wardrobe, and its helpers find tabs,
 * cells, swatches and popup buttons among the nodes on the screen. Tests compare two outfits: the
 * one on the screen's character, and the one a new Character gets from the game's store. Since a
 * restart leaves the wardrobe, tests that need it afterwards open it again. Full disks and locked
 * databases are brought in for short scopes to make saving fail.
 */
#include "engine/render/Batch.h"
#include "game/Character/Character.h"
#include "game/Character/Characters.h"
#include "game/Configs/GameDB.h"
#include "game/Managers/EquipmentShopManager/EquipmentShopManager.h"
#include "game/Screens/Common/TutorialEvents.h"
#include "game/Screens/Common/TutorialStatus.h"
#include "game/Screens/ContentCharacterCustomization/CategoryButton.h"
#include "game/Screens/ContentCharacterCustomization/CharacterCustomizationStylesheet.h"
#include "game/Screens/ContentCharacterCustomization/ContentCharacterCustomization.h"
#include "game/Screens/ContentCharacterCustomization/EquipmentColorCell.h"
#include "game/Screens/ContentCharacterCustomization/EquipmentGroupCell.h"
#include "game/Screens/ContentEntry/ContentEntry.h"
#include "game/Screens/ContentSettings/ContentSettings.h"
#include "game/ZMConfig/Products.h"
#include "support/analytics/TestAnalytics.h"
#include "support/app/FindNodes.h"
#include "support/app/GameTest.h"
#include "support/engine/FullDisk.h"
#include "zmlibrary/controls/buttons/ButtonSkeleton.h"
#include "zmlibrary/monetisation/shop/ZMProducts.h"
#include "zmlibrary/storage/ZMCredits.h"
#include "zmlibrary/storage/documents/ZMTableToDB.h"
#include "zmlibrary/storage/sql/Database.h"

namespace mw::game {
namespace {

namespace styles = CharacterCustomizationStylesheet;
using test::findAll;
using Outfit = std::map<std::string, std::string>;

// A slot with nothing in it has no entry in the map, so comparing two outfits also catches a
// garment too many or too few.
Outfit outfitOf(const Character& character) {
    Outfit outfit;
    for (const auto& [slot, equipment] : character.equipments())
        outfit[slot] = equipment.name;
    return outfit;
}

class WardrobeTest : public test::GameTest {
protected:
    // The wardrobe is opened without a return route, so Done leads home from here unless a test
    // opens it otherwise.
    WardrobeTest() { device().open(zm::Route::to<ContentCharacterCustomization>()); }

    // Reads the character on the screen, so it includes what is merely tried on, and it needs the
    // wardrobe to be the current screen.
    Outfit worn() { return outfitOf(device().screen<ContentCharacterCustomization>().character()); }
    // Builds a new character from the store rather than asking the screen, so clothes that are
    // just being tried on do not show up, and any screen may be open.
    Outfit saved(int slotId = kHeroineSlot) { return outfitOf(Character(game().characters, slotId)); }

    CategoryButton& tab(std::string_view category) {
        for (CategoryButton* button : findAll<CategoryButton>(device().screen()))
            if (button->category().categoryName == category)
                return *button;
        // Throwing ends the test at a wrong category name, where a null result would have to be
        // checked by each caller.
        throw Error("no such tab");
    }

    void openCategory(std::string_view category) {
        device().tap(tab(category).touchArea());
        device().wait(300ms);
    }

    // The pointers are good for the moment only: scrolling can take cells away, so the list is
    // fetched again after each move.
    std::vector<EquipmentGroupCell*> cells() { return findAll<EquipmentGroupCell>(device().screen()); }
    std::vector<EquipmentColorCell*> swatches() { return findAll<EquipmentColorCell>(device().screen()); }

    /// Drags the row by this much, and lets it come to rest.
    void scroll(double by) {
        // The drag starts at the middle of the screen's width, one row height above its bottom
        // edge. A positive amount moves the row to the right, back towards its first cells.
        const Vec2 from{game().screen.centerX, game().screen.screenBottom - styles::kGroupRow.height};
        device().drag(from, from + Vec2{by, 0}, 2s);
        device().settle();
    }

    /// Scrolls on until the group's cell is within reach, and taps it.
    void choose(std::string_view name) {
        // The row is moved between tries, and in one direction only, so a group that lies behind
        // the current position is not found. Callers scroll back by 150 first where that can
        // happen. A cell can exist outside the screen, hence the check of its position before the
        // tap.
        for (int drags = 0; drags < 12; ++drags, scroll(-120))
            for (EquipmentGroupCell* cell : cells())
                if (cell->equipmentGroup().getName() == name &&
                    game().screen.bounds().contains(cell->localToContent()))
                    return device().tap(cell->localToContent());
        // This leaves the helper but not the test, which goes on with its next line after the
        // failure is recorded.
        FAIL() << "no cell of " << name;
    }

    void tapInHeader(Vec2 position) {
        // Header positions are measured from the middle of the screen's top edge, so the same ones
        // work on screens of other heights.
        device().tap(Vec2{game().screen.centerX, game().screen.screenTop} + position);
        device().settle();
    }

    /// Counting from the left.
    void tapPopupButton(std::size_t index) {
        // An index past the last button throws, as does looking for buttons when too few are
        // there, so a wrong popup can't pass unnoticed.
        device().tap(*findAll<zm::ButtonSkeleton>(device().popup()).at(index));
        device().settle();
    }

    // The set's cell is tapped twice, and the preview must be open after that. In the preview,
    // button 0 closes it without buying and button 1 buys the set.
    void openPreview(std::string_view set) {
        choose(set);
        choose(set);
        device().settle();
        ASSERT_EQ(device().popupPath(), paths::kPopupSetPreview);
    }
};

TEST_F(WardrobeTest, SheIsDressedByTouchAndLooksTheSameAfterAKillAndInTheStory) {
    // A whole set is put on first, so that each single garment below has to replace a part of it.
    // The expected outfit has no entry for "special", so nothing of the set may be left at the
    // end.
    openCategory("special");
    openPreview("set_wicked");
    tapPopupButton(1);

    struct Choice {
        const char* category;
        const char* group;
        // Counts from 0 along the row of swatches, and is empty for a group where no colour is
        // picked, as with the nose.
        std::optional<std::size_t> swatch;
        const char* equipment;
    };
    // The scarf would otherwise be locked, and a locked group can't be worn.
    game().equipmentShop.getEquipmentByCategoryName("neck", "scarf")->unlock();
    const Choice choices[] = {
        {"hat", "witchcute", 4, "witchcute_leaf"}, {"neck", "scarf", 3, "scarf_honey"},
        {"top", "summer", 6, "summer_sky"},        {"bottom", "pants", 1, "pants_rose"},
        {"socks", "short", 9, "short_soot"},       {"shoes", "sneakers", 2, "sneakers_plum"},
        {"skin", "skin", 6, "skin_cocoa"},         {"eyes", "eyes", 3, "eyes_blue"},
        {"nose", "nose05", {}, "nose05"},          {"hair", "hair08", 8, "hair08_lagoon"},
    };
    Outfit expected;
    for (const auto& [category, group, swatch, equipment] : choices) {
        openCategory(category);
        // Brings the row back towards its start, as choose searches onwards only.
        scroll(150);
        choose(group);
        if (swatch)
            device().tap(swatches().at(*swatch)->localToContent());
        // Exactly the tapped swatch may have a ring: for the hat that is number 4. An empty
        // optional equals no index, so without a pick no swatch may have one.
        for (std::size_t i = 0; i < swatches().size(); ++i)
            EXPECT_EQ(swatches()[i]->hasRing(), i == swatch) << category << ' ' << i;
        expected[category] = equipment;
    }
    EXPECT_EQ(worn(), expected);

    restart();
    device().open(zm::Route::to<ContentCharacterCustomization>());
    EXPECT_EQ(worn(), expected);
    // The character in slot 7 has a part that follows the heroine's skin, so her choice has to
    // reach that character's saved outfit too.
    EXPECT_EQ(saved(7).at("rose_skin"), "skin_cocoa");
    // No scroll follows the opening of the tab, so the cell of the chosen hair must be there and
    // marked from the start.
    openCategory("hair");
    EXPECT_TRUE(std::ranges::any_of(cells(), [](const EquipmentGroupCell* cell) {
        return cell->isSelected() && cell->equipmentGroup().getName() == "hair08";
    }));

    // The id of the saved entry is looked up rather than assumed, because the story screen is
    // opened by that id.
    const int firstDay = game().gameDB.getSavedEntries(game().gameDB.getSavedSeasons().at(0).id).at(0).id;
    device().open(zm::Route::to<ContentEntry>({.savedEntryId = firstDay}));
    device().settle();
    device().back(); // The first reading opens with the how-to-play slides.
    device().settle();
    const auto people = findAll<Character>(*game().mainStack.currentScreen());
    const auto lily = std::ranges::find(people, kHeroineSlot, &Character::getId);
    ASSERT_NE(lily, people.end());
    EXPECT_EQ(outfitOf(**lily), expected);
}

// No swatch is tapped after the change to "summer", so its colour has to come from the garment
// before it.
TEST_F(WardrobeTest, AColourCarriesOverToTheNextGarmentThatHasIt) {
    openCategory("top");
    device().tap(swatches().at(5)->localToContent());
    choose("summer");
    EXPECT_EQ(saved().at("top"), "summer_lagoon");

    choose("set_harry");
    // The set has no colours of its own to pass on, so on the way back to "summer" the colour must
    // come from what was saved.
    EXPECT_TRUE(swatches().empty());
    choose("summer");
    EXPECT_EQ(worn().at("top"), "summer_lagoon") << "what is saved keeps its colour";
}

TEST_F(WardrobeTest, TryingOnSavesNothingAndBuyingSavesTheWholeSet) {
    const Outfit before = saved();
    const std::string saveBefore = folders.documents.read(CharacterSave::kSaveFile);
    openCategory("special");
    openPreview("set_star");
    tapPopupButton(0);
    // The outfit is noted while the set is tried on, to be compared with what the purchase saves
    // later.
    const Outfit starfall = worn();
    EXPECT_EQ(starfall.at("hair"), "set_star");

    // Moving to another tab takes off what was tried on.
    openCategory("eyes");
    EXPECT_EQ(worn(), before);
    // Comparing inside EXPECT_TRUE keeps a failure from printing two whole database files.
    EXPECT_TRUE(folders.documents.read(CharacterSave::kSaveFile) == saveBefore);
    EXPECT_EQ(game().credits.getCredits(kCreditNoAds), 0);

    openCategory("special");
    openPreview("set_star");
    tapPopupButton(1);
    EXPECT_EQ(device().popupPath(), "");
    EXPECT_FALSE(device().findText(device().t("CharacterCustomizationBuyButton")));
    restart();
    // The restart comes first, so this is the stored outfit, and it must match the tried one in
    // each slot, not just in the hair.
    EXPECT_EQ(saved(), starfall);
    EXPECT_EQ(game().credits.getCredits(kCreditNoAds), 1);
}

TEST_F(WardrobeTest, ASetBoughtWhileItsCreditsAreHeldIsToldAndKeptWholeOrNotAtAll) {
    const Outfit before = saved();
    const std::filesystem::path tables = folders.documents.path() / zm::ZMTableToDB::kFilename;
    // What is held of the set at a restart: its credit, the end of the ads, its count, and its groups.
    const auto held = [&] {
        // The eight answers come from different records of the same purchase. Checking that each
        // equals one value makes a mixture fail, whichever way the case should end.
        const zm::Product& set = *game().products.getProduct(kProductAvatarSetStar);
        std::vector<bool> parts{game().credits.getCredits(kCreditAvatarSetStar) != 0,
                                game().credits.getCredits(kCreditNoAds) != 0,
                                game().products.getPurchaseCount(set) > 0};
        for (const std::string_view category : {"hair", "hat", "top", "socks", "special"})
            parts.push_back(
                !game().equipmentShop.getEquipmentByCategoryName(category, "set_star")->isLocked());
        return parts;
    };
    struct Ending {
        const char* name;
        bool letGo;
        bool exits;
    };
    // The ending that keeps the set comes last, because the earlier ones need a folder in which it
    // hasn't been bought.
    for (const Ending ending :
         {Ending{"let go, then killed", true, false}, Ending{"held to the exit", false, true},
          Ending{"let go before the exit", true, true}}) {
        SCOPED_TRACE(ending.name);
        restart();
        device().open(zm::Route::to<ContentCharacterCustomization>());
        // An optional lets the second connection be closed in the middle of the test, which also
        // ends its transaction and frees the lock.
        std::optional<zm::Database> other(std::in_place, tables, zm::Database::Options{});
        // The lock is taken after the wardrobe has opened and before the purchase, so that it is
        // the purchase's own writes that meet it.
        ASSERT_TRUE(other->execute({"begin exclusive"}));
        openCategory("special");
        openPreview("set_star");
        tapPopupButton(1);
        EXPECT_TRUE(device().findText(device().t("SaveNotSavingTitle")))
            << "the purchase went unsaved in silence";
        EXPECT_TRUE(device().findText(device().t("SaveBusyMessage")))
            << "a held store was told as a full disk";
        EXPECT_EQ(worn().at("hair"), "set_star") << "what the store was paid for holds in the run";
        if (ending.letGo)
            other.reset();
        device().wait(5s);
        if (ending.exits)
            device().engine().exit();
        // Does nothing if the lock was let go above. Otherwise it frees the tables for the
        // restarted game to read.
        other.reset();
        restart();
        // True for the third ending alone. Letting go without an exit loses the purchase, and so
        // does an exit while the lock is held.
        const bool kept = ending.letGo && ending.exits;
        EXPECT_THAT(held(), testing::Each(kept)) << "the set was split";
        // Her saved outfit stays the old one in each ending, even where the set itself is kept.
        EXPECT_EQ(saved(), before);
    }
}

TEST_F(WardrobeTest, APurchaseIsReportedOnceBetweenTryingOnAndWearing) {
    test::RecordingTracker* tracker = nullptr;
    // The tracker is put in while the game restarts, before the wardrobe is opened, so no event of
    // this visit is missed.
    restart({}, [&](Engine& engine) { tracker = &test::RecordingTracker::installIn(engine); });
    device().open(zm::Route::to<ContentCharacterCustomization>());
    openCategory("hat");
    openPreview("set_merlin");
    tapPopupButton(1);

    std::vector<std::string> actions;
    for (const zm::EventHit& hit : tracker->eventsOf("Avatar Editor")) {
        actions.push_back(hit.action);
        EXPECT_EQ(hit.label, "Set Merlin Witch Set - set_merlin");
    }
    // The order matters as well as the count: the set is worn unowned, bought, then worn as owned,
    // with one report for each.
    EXPECT_THAT(actions, testing::ElementsAre("Equipped Paid Set Not Owned", "Bought Paid Set",
                                              "Equipped Paid Set Owned"));
    EXPECT_EQ(tracker->screenName, "Avatar Editor");
}

TEST_F(WardrobeTest, ADragScrollsWithoutSelectingAndTheSelectionOutlastsItsCell) {
    const Outfit before = saved();
    openCategory("hair");
    scroll(-150);
    scroll(-150);
    // The selected cell has been scrolled away, and no other cell may have taken over its mark.
    EXPECT_TRUE(std::ranges::none_of(cells(), &EquipmentGroupCell::isSelected));
    // The row goes back by 310 in all after 300 outwards, so it ends at its start, where the first
    // cell is the selected one.
    scroll(155);
    scroll(155);
    EXPECT_TRUE(cells().front()->isSelected());
    EXPECT_EQ(worn(), before);
}

TEST_F(WardrobeTest, ATabIsMarkedUntilItsNewGroupsHaveBeenSeen) {
    // Whatever a new game holds, a tab is clear once seen, and the story's next gift marks it again.
    openCategory("neck");
    // Opening a second tab also leaves the first, so both have been seen before their marks are
    // checked.
    openCategory("hat");
    EXPECT_FALSE(tab("neck").showAlert());
    EXPECT_FALSE(tab("hat").showAlert());
    for (const std::string_view category : {"neck", "hat"}) {
        const auto groups = game().equipmentShop.getEquipmentGroupsByCategory(category);
        // A gift of the story is a locked group without a price. One with a price is for sale and
        // wouldn't do here.
        const auto gift = std::ranges::find_if(groups, [](const EquipmentGroup* group) {
            return group->isLocked() && !group->getUnlockPrice();
        });
        ASSERT_NE(gift, groups.end())
            << "content: the catalogue has no " << category << " that the story gives";
        (*gift)->unlock();
    }

    restart();
    device().open(zm::Route::to<ContentCharacterCustomization>());
    EXPECT_TRUE(tab("neck").showAlert());
    EXPECT_TRUE(tab("hat").showAlert());
    // Each tab's mark is its own: seeing the hats leaves the neckwear new.
    openCategory("hat");
    EXPECT_FALSE(tab("hat").showAlert());
    EXPECT_TRUE(tab("neck").showAlert());

    // What has been seen is itself saved: after another restart the hats stay clear and the
    // neckwear, not yet opened, keeps its mark.
    restart();
    device().open(zm::Route::to<ContentCharacterCustomization>());
    EXPECT_TRUE(tab("neck").showAlert());
    EXPECT_FALSE(tab("hat").showAlert());
}

TEST_F(WardrobeTest, WhatCannotBeSavedComesOffAndThePlayerIsTold) {
    const Outfit before = saved();
    openCategory("top");
    {
        // The disk is full for this one choice and has room again before the checks, which
        // therefore see the result of the failed save and not a new failure.
        const test::FullDisk full;
        choose("summer");
    }
    EXPECT_EQ(worn(), before);
    EXPECT_EQ(saved(), before);
    EXPECT_TRUE(device().findText(device().t("SaveNotSavingTitle")));
}

TEST_F(WardrobeTest, WhileAnotherProgramHoldsHerSaveSheIsDressedInMemoryAndThePlayerIsTold) {
    openCategory("top");
    choose("summer");
    // This is the last outfit saved before the lock, and the one that must come back after the
    // restart.
    const Outfit kept = saved();
    tapInHeader(styles::header::kDonePosition);
    Outfit unkept;
    {
        // As a backup would, past the time that the game waits for a lock.
        zm::Database other(folders.documents.path() / CharacterSave::kSaveFile, {});
        ASSERT_TRUE(other.execute({"begin exclusive"}));
        // The wardrobe is entered anew under the lock, so her save has to be read at that moment
        // and can't be.
        device().tapText(device().t("HomeButtonAvatar"));
        device().settle();
        ASSERT_EQ(device().screenPath(), paths::kWardrobe);
        device().keepShot("wardrobe-save-held");
        EXPECT_TRUE(device().findText(device().t("SaveNotReadingTitle")));
        device().tapText("OK");
        device().settle();
        openCategory("hair");
        scroll(150);
        choose("hair08");
        unkept = worn();
        // Only the group is compared, as the colour after it, such as "_lagoon" in
        // "hair08_lagoon", is not chosen here.
        EXPECT_EQ(unkept.at("hair").substr(0, 6), "hair08");
    }
    // The lock has gone with its scope, yet the outfit of this run stays in memory.
    tapInHeader(styles::header::kDonePosition);
    ASSERT_EQ(device().screenPath(), paths::kHome);
    device().tapText(device().t("HomeButtonAvatar"));
    device().settle();
    ASSERT_EQ(device().screenPath(), paths::kWardrobe);
    EXPECT_EQ(worn(), unkept) << "the run plays on in memory";

    restart();
    // The clothes chosen under the lock were not written later either, so the older save is
    // intact.
    EXPECT_EQ(saved(), kept);
}

TEST_F(WardrobeTest, DoneLeadsHomeOrBackOrIntoTheStory) {
    tapInHeader(styles::header::kDonePosition);
    EXPECT_EQ(device().screenPath(), paths::kHome);

    // The route given as an argument is where the wardrobe returns to, in place of home.
    device().open(zm::Route::to<ContentCharacterCustomization>({zm::Route::to<ContentSettings>()}));
    device().back();
    device().settle();
    EXPECT_EQ(device().screenPath(), paths::kSettings);

    std::vector<std::string> events;
    // The listener is registered before the wardrobe is opened, because the first of the two
    // events is sent on entering.
    const Subscription listening = game().notifications.registerListener(
        "Tutorial", [&](const zm::Notification& sent) { events.push_back(sent.path.names().back()); });
    // Without its flags the game takes the player for one who has not finished the character
    // tutorial, and Done then leads into the story.
    game().tutorial.flags().clear();
    device().open(zm::Route::to<ContentCharacterCustomization>());
    device().back();
    EXPECT_THAT(events, testing::ElementsAre(tutorialEvents::EnteredCharacterCustomization,
                                             tutorialEvents::CreatedCharacter));
    device().settle();
    EXPECT_EQ(game().mainStack.currentScreen()->route().path(), paths::kEntry);
}

TEST_F(WardrobeTest, ThePhotoShowsHerAsSheIsAndNoneOfTheControls) {
    const Vec2 heroine = game().screen.center() + styles::kHeroineOffset;
    const Vec2 corner = heroine + Vec2{styles::kPhotoBounds.xMin, styles::kPhotoBounds.yMin};
    // Turns a point on the screen into a pixel of the photo, which has two pixels to a unit: a
    // point 10 right of the corner and 20 below it is pixel (20, 40). The file is loaded at each
    // call, so the answer is about the latest photo.
    const auto photoAt = [&](Vec2 point) {
        const Bitmap photo = *Bitmap::load(folders.temporary.path() / "temp.png");
        EXPECT_EQ(photo.size, (PixelSize{640, 732}));
        const Vec2 pixel = (point - corner) * 2;
        return photo.pixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    };
    const Vec2 skirt = heroine + Vec2{0, 45};
    const Vec2 onTab = tab("eyes").touchArea().localToContent();

    // Her skirt is dyed green for one photo and red for the next.
    openCategory("bottom");
    for (const bool green : {true, false}) {
        device().tap(swatches().at(green ? 4 : 1)->localToContent());
        // Taken before the photo, because the popup that follows changes what is on the screen.
        const Color tabColor = device().colorAt(onTab);
        tapInHeader(styles::header::kPhotoPosition);
        EXPECT_EQ(photoAt(skirt).g > photoAt(skirt).r, green);
        EXPECT_NE(photoAt(onTab), tabColor);
        // This point lies on the picture shown in the popup, which must have the same dye as the
        // file.
        const Color framed = device().colorAt(game().screen.center() + Vec2{2, 15});
        EXPECT_EQ(framed.g > framed.r, green);
        tapPopupButton(0);
        // Once the popup is closed the controls must be visible again, having been left out of the
        // photo.
        EXPECT_EQ(device().colorAt(onTab), tabColor);
    }
}

TEST_F(WardrobeTest, HerTallestHatAndHerSolesStayInSightOnAPhoneAndOnATablet) {
    for (const Device& shape : {Device::phone(), Device::tablet()}) {
        SCOPED_TRACE(shape.model);
        restart({.device = shape});
        device().open(zm::Route::to<ContentCharacterCustomization>());
        const zm::ZMScreenDimensions& screen = game().screen;
        // Both references are taken anew for each device, after the restart and the opening of the
        // screen.
        const Character& heroine = device().screen<ContentCharacterCustomization>().character();
        const double y = heroine.y();
        const double scale = heroine.yScale();
        // The reach above and below her position shrinks with her scale, so the two checks cover
        // both where she stands and how large she is.
        EXPECT_GE(y - styles::kHeroineReachAbove * scale, screen.screenTop + styles::header::kHatLimit);
        EXPECT_LE(y + styles::kHeroineReachBelow * scale, screen.screenBottom - styles::kBandHeight);
        // Keeps the fit from being reached by making her too small.
        EXPECT_GT(scale, 0.85);
        if (shape.model == Device::phone().model) {
            EXPECT_EQ(heroine.position(), game().screen.center() + styles::kHeroineOffset);
            EXPECT_EQ(scale, 1);
        }
    }
}

TEST_F(WardrobeTest, APictureIsCalledSavedOnlyOnceItsFileIsWritten) {
    const test::ScratchFolder pictures;
    // Pictures saved by the host go into this folder, so they can be counted at the end.
    device().host().pictures = pictures.path();
    const auto says = [this](std::string_view key) {
        // The text has to be looked up before the tap, as button 0 closes the message. Each call
        // therefore uses up one message and uncovers what is behind it.
        const bool said = device().findText(device().t(key)).has_value();
        tapPopupButton(0);
        return said;
    };
    {
        const test::FullDisk full;
        // Here the photo itself can't be written. Further down it is written, and the copy into
        // the pictures fails instead.
        tapInHeader(styles::header::kPhotoPosition);
    }
    EXPECT_TRUE(says("ShareCharacterPictureNotSaved"));

    tapInHeader(styles::header::kPhotoPosition);
    {
        const test::FullDisk full;
        tapPopupButton(1);
    }
    EXPECT_TRUE(says("ShareCharacterPictureNotSaved"));
    // The same photo is saved again from the popup that is still open, without taking another.
    tapPopupButton(1);
    EXPECT_TRUE(says("ShareCharacterPictureSaved"));
    EXPECT_EQ(device().popupPath(), paths::kPopupShare);

    std::vector<std::filesystem::path> library;
    for (const auto& file : std::filesystem::directory_iterator(pictures.path()))
        library.push_back(file);
    // One file for two attempts, so the failed one left nothing behind.
    ASSERT_EQ(library.size(), 1U);
    EXPECT_EQ(Bitmap::load(library[0])->size, (PixelSize{640, 732}));
}

TEST_F(WardrobeTest, SharingHandsOverThePhotoWithItsMessage) {
    const test::ScratchFolder pictures;
    device().host().pictures = pictures.path();
    tapInHeader(styles::header::kPhotoPosition);
    tapPopupButton(2);
    device().tapText("Save and copy");
    device().settle();

    EXPECT_THAT(device().host().clipboard, testing::HasSubstr(device().t("ShareCharacterMessage")));
    const std::filesystem::directory_iterator shared(pictures.path());
    // Asserted because the iterator is dereferenced below, which needs at least one file in the
    // folder.
    ASSERT_NE(shared, end(shared));
    // The shared file must be the photo byte for byte, not a picture encoded afresh.
    EXPECT_TRUE(pictures.read(shared->path().filename()) == folders.temporary.read("temp.png"));
}

TEST_F(WardrobeTest, EveryGroupCanBeShownAndWornInFewDrawCalls) {
    for (const auto& category : CharacterCustomizationConfig::categories) {
        const auto groups = game().equipmentShop.getEquipmentGroupsByCategory(category.categoryName);
        // Groups that are sold as products stay locked, so both kinds pass through the checks
        // below.
        for (EquipmentGroup* group : groups)
            if (!group->product())
                group->unlock();
        openCategory(category.categoryName);
        scroll(150);
        for (const EquipmentGroup* group : groups) {
            choose(group->getName());
            // An unlocked group must be worn after the tap, while a locked one may be shown but
            // must not count as equipped.
            EXPECT_EQ(group->isEquipped(device().screen<ContentCharacterCustomization>().character()),
                      !group->isLocked())
                << category.categoryName << ' ' << group->getName();
            // A new batch for each group, so the limit of 60 calls holds for one frame and is not
            // added up over the loop.
            Batch batch;
            device().engine().draw(batch);
            EXPECT_LE(batch.calls().size(), 60U);
        }
    }
}

} // namespace
} // namespace mw::game
