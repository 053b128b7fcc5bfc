/*
 * Plays a two-day story, written as SQL into the resources folder, through the reading screen, and
 * checks what the player sees against what reaches the disk. The fixture keeps one set of folders
 * for a whole test while the game in it can be killed and started again, so a check made after a
 * restart sees what was really saved. Many tests put a fault in the way, such as a full disk, a
 * read-only file or another program's lock, for just the steps it should hit. The others cover
 * scrolling, spells, unlock banners, previews, changes of destiny and the ways out of a day.
 */
#include "base/Json.h"
#include "engine/render/Bitmap.h"
#include "game/Character/Character.h"
#include "game/Managers/EquipmentShopManager/EquipmentShopManager.h"
#include "game/Managers/MagicBook/MagicBookManager.h"
#include "game/Managers/Reward/EnergyManager.h"
#include "game/Screens/Common/TutorialStatus.h"
#include "game/Screens/ContentEntry/ContentEntry.h"
#include "game/Screens/ContentEntry/EntryColumn.h"
#include "game/Screens/ContentEntry/EntryPicture.h"
#include "game/Screens/ContentEntrySelection/ContentEntrySelection.h"
#include "support/analytics/TestAnalytics.h"
#include "support/app/Reading.h"
#include "support/app/TestGame.h"
#include "support/engine/FullDisk.h"
#include "support/engine/StrictPermissions.h"
#include "support/game/StoryFiles.h"
#include "support/storage/FailingReads.h"
#include "zmlibrary/stage/ZMAudio.h"
#include "zmlibrary/stage/ZMBackKeyListeners.h"
#include "zmlibrary/storage/ZMSettingsFile.h"
#include "zmlibrary/storage/documents/ZMTableToDB.h"
#include "zmlibrary/storage/sql/Database.h"
#include "zmlibrary/storage/sql/Databases.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>

namespace mw::game {
namespace {

using test::choose;
using test::confirm;
using test::readToTheEnd;

/// Day 1 offers a door with a second decision behind it, and a spell; the attic behind it unlocks a garment.
/// Day 2 has no options.
/// "~" stands for a screenful of text.
constexpr const char* kStory = R"sql(
insert into season (id) values (1);
insert into flag values (1, 'false');
insert into entry (id, day, background, image, sound, entrygroup, season_id) values
  (1, 1, 'Garden', 'season1_entry1', 'MainTheme', 1, 1), (2, 2, 'Moon', 'none', 'SadTheme', 2, 1);
insert into option (id, "order", entry_id, option_id, next_entrygroup, spell, sets_flag_id, sets_flag_value) values
  (901, 1, 1, null, null, null, 1, 'open'), (902, 2, 1, null, 2, 'Luminus', null, null),
  (903, 1, null, 901, 2, null, null, null), (904, 2, null, 901, null, null, null, null);
insert into i18n (id, en) values
  ('Season1Entry1Title', 'The Door'),
  ('Season1Entry1Text', '{character:slotId=1|backgroundSlot=left|animations=face_happy}A door.~' ||
     '{unlockEquipment:categoryName=hat|equipmentName=flower}{unlockChapter:key=Aloe}' ||
     '{unlockEquipment:categoryName=hat|equipmentName=none such}~'),
  ('Season1Option901Title', 'Open it'), ('Season1Option901Text', 'Stairs.{background:style=Kitchen}~'),
  ('Season1Option902Title', 'Light it'), ('Season1Option902Text', 'It glows.'),
  ('Season1Option903Title', 'Go <<id=1|open=up|default=nowhere>>'),
  ('Season1Option903Text', '{unlockEquipment:categoryName=neck|equipmentName=charmstone}' ||
     'An attic.{character:slotId=0|backgroundSlot=left}{background:style=Shadows}~'),
  ('Season1Option904Title', 'Go down'), ('Season1Option904Text', 'A cellar.'),
  ('Season1Entry2Title', 'Morning'),
  ('Season1Entry2Text', '{image:dog}{character:slotId=77|backgroundSlot=left}{background:style=Sun}' ||
     '<<id=1|open=Up in the attic, all|default=All>> is well.');
update i18n set en = replace(en, '~', replace(printf('%.30c', '~'), '~', char(10) || 'So it went on.'));
)sql";

class EntryTest : public testing::Test {
protected:
    // The story has to be in the resources before the first game starts, since the game loads it
    // from there.
    EntryTest() {
        test::shipStory(folders.resources.path(), kStory);
        restart();
    }

    /// Kills the game, and opens an entry in a new one.
    void restart(int savedEntryId = 1, const Device& device = Device::simulatedPhone()) {
        // emplace destroys the running game before it builds the next, without suspend() or
        // exit(), which makes this a kill. The folders stay, so the new game finds just what the
        // old one had written by then.
        game.emplace(folders, test::TestGame::Options{.device = device},
                     test::TestGame::Player::PastTheTutorial,
                     [this](Engine& engine) { tracker = &test::RecordingTracker::installIn(engine); });
        game->finishLoading();
        services().settings.write(kReadCount, 1);
        open(savedEntryId);
    }

    void open(int savedEntryId) {
        game->open(zm::Route::to<ContentEntry>({savedEntryId}));
        game->settle();
    }

    // The two seconds cover the animations and screen changes that a tap sets off; a test that
    // wants to act in the middle of one taps through the game directly.
    void tapAndSettle(std::string_view key) {
        game->tapText(game->t(key));
        game->wait(2s);
    }

    const GameServices& services() { return game->services(); }
    ContentEntry& entry() { return game->screen<ContentEntry>(); }
    int energy() { return services().energy.getCurrentCredits(); }
    // Energy can be changed by a difference only: going from 2 to 5 adds 3, and asking for the
    // amount already there adds 0.
    void setEnergy(int amount) { services().energy.incrementCredits(amount - energy(), {}); }
    bool shows(std::string_view words) { return game->findText(words).has_value(); }
    // The saved path has one step more than there are decisions, because its last step is the one
    // still open. "Open it" and then "Go up" give 3 steps and so 2 decisions. The size is
    // unsigned, so the path must hold at least one step.
    std::size_t decisions() { return services().gameDB.getSavedPath(1).size() - 1; }
    /// Past the notice of a save played in memory, takes the first day's decision, which costs one energy.
    void decidePastTheNotice() {
        game->tapText("OK");
        game->settle();
        readToTheEnd(*game);
        confirm(*game, "Open it");
        game->wait(3s);
        EXPECT_EQ(decisions(), 1U);
        // Holds for callers that start with 2 energy: the decision takes one of them, even if just
        // in memory.
        EXPECT_EQ(energy(), 1);
    }
    // A single point of the picture stands for the whole background; tests compare its colour
    // before and after a change of scenery.
    Color scenery() { return game->colorAt({300, 100}); }
    bool hatIsLocked() {
        return services().equipmentShop.getEquipmentByCategoryName("hat", "flower")->isLocked();
    }
    bool chapterIsLocked() { return services().magicBook.isChapterLockedByText("Aloe"); }
    // Counts events equal in all their fields. The tracker is installed anew with each game, so
    // the count begins at the last restart.
    long hits(const zm::EventHit& hit) { return std::ranges::count(tracker->events, hit); }

    void scrollToTheUnlocks() {
        game->wheel({160, 400}, 40);
        game->settle();
    }

    // Declared before the game and so destroyed after it, which keeps the files in place while the
    // game shuts down.
    test::TestFolders folders;
    std::optional<test::TestGame> game;
    test::RecordingTracker* tracker = nullptr;
};

TEST_F(EntryTest, ADecisionIsPaidForOnceAndSurvivesAKillInMidAnimation) {
    setEnergy(2);
    readToTheEnd(*game);
    EXPECT_FALSE(shows("Confirm"));
    game->tapText("Light it");
    confirm(*game, "Open it");
    // A second tap on the button and a press of back both fall into the decision's animation.
    // Neither may charge again or leave the screen: energy goes from 2 to 1, and each event is
    // counted once.
    game->tapText("Confirm");
    game->back();
    game->wait(3s);
    EXPECT_EQ(energy(), 1);
    EXPECT_EQ(hits({"First Run", "Decided Entry First Time", "001", 1}), 1);
    EXPECT_EQ(hits({"Game Progress", "Decided Entry", "001", 1}), 1);

    readToTheEnd(*game);
    confirm(*game, "Go up");
    // Follows the confirmation with no wait, so the game dies while the animation runs. Energy 0
    // and a count of 2 afterwards show that decision and payment were saved before the animation,
    // not at its end.
    restart();
    EXPECT_EQ(energy(), 0);
    EXPECT_EQ(services().settings.read("DecisionCount", 0), 2);
    readToTheEnd(*game);
    tapAndSettle("EntryNextEntry");
    EXPECT_TRUE(shows("Morning"));
    EXPECT_TRUE(services().audio.isPlaying("SadTheme"));
    EXPECT_FALSE(services().audio.isPlaying("MainTheme"));
}

TEST_F(EntryTest, NothingIsDecidedWithoutEnergyOrOnAFullDisk) {
    setEnergy(0);
    readToTheEnd(*game);
    confirm(*game, "Open it");
    game->settle();
    EXPECT_EQ(game->popupPath(), paths::kPopupEnergy);
    services().popupStack.popAllContents();

    setEnergy(1);
    {
        // The disk is full just for the tap, and there is room again while the animation would
        // run. That nothing is decided shows that saving is tried within the tap itself.
        const test::FullDisk full;
        game->tapText("Confirm");
    }
    game->wait(3s);
    EXPECT_EQ(decisions(), 0U);
    EXPECT_EQ(energy(), 1);
    EXPECT_FALSE(shows("Stairs."));

    game->tapText("OK");
    game->settle();
    // The option is still selected after the refusal, so confirming again is enough once there is
    // room.
    tapAndSettle("EntryConfirm");
    EXPECT_EQ(decisions(), 1U);
}

TEST_F(EntryTest, AFullDiskIsToldOnceAndAgainOnlyAfterADecisionWasSaved) {
    setEnergy(3);
    const std::string title = game->t("SaveNotSavingTitle");
    // Makes the decision with the disk full, then reports whether the notice came up and closes it
    // if so. The disk has room again before the wait, so only what happens inside decide() meets
    // the fault.
    const auto refusedAndTold = [&](const std::function<void()>& decide) {
        {
            const test::FullDisk full;
            decide();
        }
        game->wait(2s);
        const bool told = shows(title);
        if (told) {
            game->tapText("OK");
            game->settle();
        }
        return told;
    };
    readToTheEnd(*game);
    EXPECT_TRUE(refusedAndTold([&] { confirm(*game, "Open it"); }));
    EXPECT_FALSE(refusedAndTold([&] { game->tapText(game->t("EntryConfirm")); }));
    EXPECT_FALSE(refusedAndTold([&] { game->tapText(game->t("EntryConfirm")); }));
    EXPECT_EQ(decisions(), 0U);

    // This save succeeds and so ends the silence: the next refusal is told again, where the two
    // repeats before it were not.
    tapAndSettle("EntryConfirm");
    ASSERT_EQ(decisions(), 1U);
    readToTheEnd(*game);
    EXPECT_TRUE(refusedAndTold([&] { confirm(*game, "Go down"); }));
    EXPECT_EQ(decisions(), 1U);
}

TEST_F(EntryTest, ADecisionThatLandedBeforeTheFolderFailedToSyncIsShownAndPaidForWithNothingTold) {
    setEnergy(2);
    // Set up before the restart so that the new game runs with it from the start. The optional
    // lets the test end the fault midway, ahead of the restart that reads the disk back.
    std::optional<test::FailingCommitSyncs> failing(std::in_place, std::string(GameDB::kSaveFile), 1);
    restart();
    readToTheEnd(*game);
    confirm(*game, "Open it");
    game->wait(3s);
    // Proves that the sync did fail once; without this the test would also pass if the fault had
    // not been met.
    EXPECT_EQ(failing->failed(), 1);
    EXPECT_THAT(services().databases.troubles(), testing::IsEmpty()) << "a decision that landed was told";
    EXPECT_TRUE(shows("Stairs."));
    EXPECT_EQ(energy(), 1);
    failing.reset();

    restart();
    EXPECT_EQ(decisions(), 1U);
    EXPECT_EQ(energy(), 1) << "the energy of a decision that landed was given back";
}

TEST_F(EntryTest, ADecisionPlayedInMemoryTakesItsEnergyOnlyThere) {
    setEnergy(2);
    // The energy is set beforehand, while saving still works, so the disk holds 2 energy and no
    // decision. The game started next finds its save read-only and plays in memory.
    std::filesystem::permissions(folders.documents.path() / GameDB::kSaveFile, std::filesystem::perms{0444});
    const test::StrictPermissions strict;
    restart();
    decidePastTheNotice();

    restart();
    EXPECT_EQ(decisions(), 0U);
    EXPECT_EQ(energy(), 2) << "the energy went with the decision";
}

TEST_F(EntryTest, AStoryPlayedInMemoryGrantsItsCountsPagesAndGarmentsThereAlone) {
    setEnergy(2);
    std::filesystem::permissions(folders.documents.path() / GameDB::kSaveFile, std::filesystem::perms{0444});
    const test::StrictPermissions strict;
    // Reads the live game at each call, so the same four values can be compared before and after
    // the restart: garment, page, decision count and first-decision mark.
    const auto granted = [&] {
        return std::tuple(!hatIsLocked(), !chapterIsLocked(), services().settings.read("DecisionCount", 0),
                          services().settings.read("kHasDecidedEntry1", false));
    };
    restart();
    game->tapText("OK");
    game->settle();
    // Banners come one at a time, so the scroll and the ten seconds are done twice: once for the
    // hat and once for the page waiting behind it.
    scrollToTheUnlocks();
    game->wait(10s);
    scrollToTheUnlocks();
    game->wait(10s);
    readToTheEnd(*game);
    confirm(*game, "Open it");
    game->wait(3s);
    EXPECT_EQ(decisions(), 1U);
    EXPECT_EQ(granted(), std::tuple(true, true, 1, true)) << "the run lacks what the story gave";

    restart();
    EXPECT_EQ(decisions(), 0U);
    EXPECT_EQ(granted(), std::tuple(false, false, 0, false)) << "the disk holds what a story in memory gave";
}

TEST_F(EntryTest, ADecisionIsKeptWithItsEnergyOrNotAtAllWhicheverStoreIsReadOnly) {
    // Decision and energy live in two files, so each in turn is the one that can't be written. If
    // just the writable one were updated, the last checks would find a decision that was not paid
    // for or a payment without a decision.
    for (const std::string_view file : {zm::ZMTableToDB::kFilename, GameDB::kSaveFile}) {
        SCOPED_TRACE(file);
        restart(1, Device::phone());
        setEnergy(2);
        const std::filesystem::path path = folders.documents.path() / file;
        std::filesystem::permissions(path, std::filesystem::perms{0444});
        {
            const test::StrictPermissions strict;
            restart(1, Device::phone());
            decidePastTheNotice();
            // Ends the game while the file is still read-only; otherwise it could write its memory
            // to disk once the permissions are back.
            game.reset();
        }
        std::filesystem::permissions(path, std::filesystem::perms{0644});
        restart(1, Device::phone());
        EXPECT_EQ(decisions(), 0U) << "the decision was kept without its energy";
        EXPECT_EQ(energy(), 2);
    }
}

/// Holds the energy's file read-only while it lives, as for a user without privileges.
class ReadOnly {
public:
    // Members are set up before this body runs and torn down after the destructor's, so strict_ is
    // in force for as long as the file is read-only.
    explicit ReadOnly(std::filesystem::path path) : path_(std::move(path)) {
        std::filesystem::permissions(path_, std::filesystem::perms{0444});
    }
    // A copy's destructor would make the file writable again while the first object still lives.
    ReadOnly(const ReadOnly&) = delete;
    ReadOnly& operator=(const ReadOnly&) = delete;
    ~ReadOnly() { std::filesystem::permissions(path_, std::filesystem::perms{0644}); }

private:
    std::filesystem::path path_;
    test::StrictPermissions strict_;
};

/// Another program that holds the file, as a backup does, past the game's busy time-out.
class Held {
public:
    explicit Held(const std::filesystem::path& path) : other_(path, {}) {
        // The transaction is not committed; the lock lasts until other_ is destroyed, so the
        // object's scope is the time for which the file is held.
        EXPECT_TRUE(other_.execute({"begin exclusive"}));
    }

private:
    zm::Database other_;
};

TEST_F(EntryTest, AChangeOfDestinyReachesTheDiskWithTheDecisionAfterItOrNotAtAll) {
    restart(1, Device::phone());
    setEnergy(5);
    choose(*game, "Open it");
    choose(*game, "Go up");
    tapAndSettle("EntryNextEntry");
    const std::filesystem::path tables = folders.documents.path() / zm::ZMTableToDB::kFilename;
    // Whatever comes to keep the decision after the change from being saved, and what the player is told of
    // it.
    struct Cause {
        const char* name;
        // Starts the fault and hands back its owner. A shared_ptr<void> made by make_shared still
        // destroys the real type, so faults of different classes fit one table and end when the
        // pointer goes.
        std::function<std::shared_ptr<void>()> begin;
        /// The energy's file is known not to be saving, and the rest of the run is played in memory.
        bool inMemory = false;
        /// The notice's words, which name the cause.
        const char* told = "EntryNotSavedMessage";
    };
    const Cause causes[] = {
        {"the energy's file read-only", [&] { return std::make_shared<ReadOnly>(tables); }, true,
         "SaveNotSavingMessage"},
        {"the energy's file held", [&] { return std::make_shared<Held>(tables); }, false, "EntryBusyMessage"},
        {"24 KiB left", [] { return std::make_shared<test::FullDisk>(24 << 10); }},
        {"32 KiB left", [] { return std::make_shared<test::FullDisk>(32 << 10); }},
    };
    // A round leaves the disk as it found it, with decisions 901 and 903 and 3 energy, so the
    // causes don't depend on their order.
    for (const Cause& cause : causes) {
        SCOPED_TRACE(cause.name);
        restart(1, Device::phone());
        readToTheEnd(*game);
        test::scrollBackTo(*game, "Go down");
        tapAndSettle("EntryRedecide");
        tapAndSettle("PopupDestinyButtonYes");
        {
            // Begins after the change of destiny was agreed to and before the decision that
            // replaces it, so it strikes when the two are to be saved together.
            const std::shared_ptr<void> fault = cause.begin();
            confirm(*game, "Go down");
            game->wait(3s);
        }
        EXPECT_TRUE(shows(game->t(cause.told)));
        game->tapText("OK");
        game->settle();
        // As the notice says: played on in memory, or the day as it was before the change, also on screen.
        EXPECT_EQ(services().gameDB.getSavedPath(1)[1].chosen->id, cause.inMemory ? 904 : 903);
        EXPECT_EQ(shows("A cellar."), cause.inMemory);
        EXPECT_FALSE(shows(game->t("EntryConfirm"))) << "the day still shows the change that was undone";
        // Two decisions took the 5 down to 3. Played in memory, the new one costs another and
        // leaves 2; when it is undone, the 3 stay.
        EXPECT_EQ(energy(), cause.inMemory ? 2 : 3);
        restart(1, Device::phone());
        ASSERT_EQ(decisions(), 2U) << "the change reached the disk without the decision after it";
        EXPECT_EQ(services().gameDB.getSavedPath(1)[1].chosen->id, 903)
            << "not the decision that was changed";
        EXPECT_EQ(energy(), 3);
    }
}

TEST_F(EntryTest, AChangeLeftUndecidedIsKeptAsThePlayerLeavesTheDayOrTheGameIsSuspendedOrEnds) {
    // Exactly enough: two decisions now, and one at the end of each of the three rounds, which
    // sets the old choice up again for the next. The change itself gives nothing back.
    setEnergy(5);
    choose(*game, "Open it");
    choose(*game, "Go up");
    tapAndSettle("EntryNextEntry");
    // SQLite keeps its rollback journal beside the database under this name while a transaction is
    // being written. A file left here would mean that the next start rolls the change back.
    const std::filesystem::path journal =
        folders.documents.path() / (std::string(GameDB::kSaveFile) + "-journal");
    // How the day is left, each followed by a kill.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"back to the list", [&] { game->back(); }},
        {"suspended", [&] { game->engine().suspend(); }},
        {"closed", [&] { game->engine().exit(); }},
    };
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        restart(1, Device::phone());
        ASSERT_EQ(decisions(), 2U);
        readToTheEnd(*game);
        test::scrollBackTo(*game, "Go down");
        tapAndSettle("EntryRedecide");
        tapAndSettle("PopupDestinyButtonYes");
        leave();
        game->wait(1s);
        // Checked before the restart, since a new game would begin with no change open whether or
        // not the old one had kept it.
        EXPECT_FALSE(services().gameDB.isChanging());
        EXPECT_FALSE(std::filesystem::exists(journal)) << "the change still waits in the save's journal";
        restart(1, Device::phone());
        EXPECT_EQ(decisions(), 1U) << "the old choice came back";
        choose(*game, "Go up");
    }
}

TEST_F(EntryTest, AChangeThatCantBeKeptAsTheGameIsSuspendedIsUndoneOnScreenAndTold) {
    setEnergy(5);
    choose(*game, "Open it");
    choose(*game, "Go up");
    tapAndSettle("EntryNextEntry");
    restart(1, Device::phone());
    readToTheEnd(*game);
    test::scrollBackTo(*game, "Go down");
    tapAndSettle("EntryRedecide");
    tapAndSettle("PopupDestinyButtonYes");
    // The change has already taken the later text off the screen, so its return further down can
    // come only from the undoing.
    ASSERT_FALSE(shows("An attic."));
    {
        // A backup reads the save as the game is suspended.
        zm::Database reader(folders.documents.path() / GameDB::kSaveFile, {});
        // In SQLite a plain begin takes no lock; the select after it does, and the open
        // transaction keeps it. A writer can't commit past such a reader, so the change fails to
        // save when the game is suspended.
        ASSERT_TRUE(reader.execute({"begin"}));
        ASSERT_TRUE(reader.query({"select count(*) from savedentry"}, [](const auto&) { return Status(); }));
        game->engine().suspend();
        game->engine().resume();
    }
    game->wait(2s);
    EXPECT_THAT(services().databases.troubles(),
                testing::Contains(testing::Field(&zm::SaveTrouble::kind, zm::SaveTrouble::Kind::Undone)))
        << "the player was not told";
    game->tapText("OK");
    game->settle();
    EXPECT_TRUE(shows("An attic.")) << "the day still shows the change that was undone";
    restart(1, Device::phone());
    EXPECT_EQ(decisions(), 2U);
}

TEST_F(EntryTest, WhatWaitsForItsBannerInTheDaysThatAChangeTakesAwayStaysLocked) {
    setEnergy(5);
    choose(*game, "Open it");
    choose(*game, "Go up");
    tapAndSettle("EntryNextEntry");
    // As for a player who went on before the day's banners came.
    services().magicBook.setChapterLockedByText("Aloe", true);
    // Closes the game before the table is edited from outside; the next one then starts from the
    // edited rows.
    game.reset();
    test::runSql(folders.documents.path() / "equipmentShopSave.sqlite",
                 "update shopequipmentgroupsave set unlocked = 0 where shopequipmentgroup_id in (203, 302)");
    restart(1, Device::phone());
    const auto charmstoneIsLocked = [&] {
        return services().equipmentShop.getEquipmentByCategoryName("neck", "charmstone")->isLocked();
    };
    ASSERT_TRUE(charmstoneIsLocked());
    // The hat's banner comes first, and the page's and the attic's garment wait behind it.
    for (int turn = 0; turn < 8; ++turn)
        game->wheel({160, 400}, 40);
    game->settle();
    ASSERT_TRUE(shows("An attic."));
    ASSERT_TRUE(charmstoneIsLocked());
    ASSERT_TRUE(chapterIsLocked());
    ASSERT_FALSE(hatIsLocked());
    // "Go down" belongs to the same choice as "Go up". Going back on it removes the attic's text,
    // and the charmstone that was waiting for its banner goes with it. The page is unlocked by the
    // day's opening text, which stays.
    test::scrollBackTo(*game, "Go down");
    tapAndSettle("EntryRedecide");
    tapAndSettle("PopupDestinyButtonYes");
    // Long enough for the banners still waiting to have their turn, so a garment that is locked at
    // the end was dropped and is not merely late.
    game->wait(30s);
    EXPECT_TRUE(charmstoneIsLocked()) << "a garment of the day that the change took away was unlocked";
    EXPECT_FALSE(chapterIsLocked()) << "the day that stays lost its page";
}

TEST_F(EntryTest, ASpellThatIsGivenUpDecidesNothingAndOneThatIsCastDoes) {
    setEnergy(1);
    readToTheEnd(*game);
    confirm(*game, "Light it");
    game->wait(2s);
    EXPECT_FALSE(shows("Light it"));
    // Back gives up the spell and returns to the day with "Light it" still selected, so the next
    // tap on Confirm starts the spell again. The energy is taken at the successful cast, not when
    // the spell is begun.
    game->back();
    game->settle();
    EXPECT_EQ(decisions(), 0U);
    EXPECT_EQ(energy(), 1);

    game->tapText("Confirm");
    test::castSpell(*game, "Luminus");
    game->wait(3s);
    EXPECT_TRUE(shows("It glows."));
    EXPECT_EQ(energy(), 0);
    // The back key is locked for a time while things play out; left locked, it would trap the
    // player on the screen.
    EXPECT_FALSE(services().backKey.isLocked());
}

/// The share of a picture that is white, or all but, in every channel.
double whiteShare(const Bitmap& picture) {
    // Four bytes to a pixel, the last of them alpha, which is not looked at.
    const std::vector<std::uint8_t> bytes = picture.straightAlpha();
    std::size_t white = 0;
    for (std::size_t at = 0; at + 3 < bytes.size(); at += 4)
        white += bytes[at] > 240 && bytes[at + 1] > 240 && bytes[at + 2] > 240 ? 1 : 0;
    // The count is of pixels and the size in bytes, hence the 4: 2 white pixels out of 8 give 2 *
    // 4 / 32 = 0.25.
    return static_cast<double>(white) * 4 / static_cast<double>(bytes.size());
}

/// The share of a picture in the warm gold of candlelight: a hue between amber and yellow, well coloured and
/// not dark.
double goldShare(const Bitmap& picture) {
    const std::vector<std::uint8_t> bytes = picture.straightAlpha();
    std::size_t gold = 0;
    for (std::size_t at = 0; at + 3 < bytes.size(); at += 4) {
        const double red = bytes[at];
        const double green = bytes[at + 1];
        const double blue = bytes[at + 2];
        const double lowest = std::min({red, green, blue});
        // Leaves red the strongest channel and blue the weakest, as the hue formula below needs.
        // What passes has red of at least 90 and a spread of at least 0.35 of it, 31.5 or more, so
        // the division can't be by zero.
        if (red < 90 || red < green || green < blue || red - lowest < 0.35 * red)
            continue;
        // From 0 degrees at red to 60 at yellow.
        const double hue = 60 * (green - lowest) / (red - lowest);
        // For example (255, 190, 60) gives 60 * 130 / 195 = 40 degrees and counts, while pure
        // yellow at 60 and orange-red below 25 don't.
        gold += hue >= 25 && hue <= 55 ? 1 : 0;
    }
    return static_cast<double>(gold) * 4 / static_cast<double>(bytes.size());
}

TEST_F(EntryTest, ACastLightsTheScreenGoldAndNeverWhitensMoreThanAQuarterOfIt) {
    setEnergy(1);
    readToTheEnd(*game);
    confirm(*game, "Light it");
    test::traceSpell(*game, "Luminus");
    double whitest = 0;
    int whitestFrame = 0;
    std::vector<double> gold;
    // Sixty shots 100 ms apart cover the six seconds after the trace. The whitest share is kept
    // with its frame, so that a failure can name the moment.
    for (int frame = 1; frame <= 60; ++frame) {
        game->wait(100ms);
        const Bitmap shot = game->screenshot();
        if (const double share = whiteShare(shot); share > whitest)
            std::tie(whitest, whitestFrame) = std::pair(share, frame);
        gold.push_back(goldShare(shot));
        if (frame == 44)
            game->keepShot("spell-success-glow");
    }
    EXPECT_LT(whitest, 0.25) << "at " << whitestFrame * 100 << " ms";
    // Dark while she traces, all but the whole screen gold as the spell goes off, and dark again after.
    const auto goldest = std::ranges::max_element(gold);
    EXPECT_LT(gold.front(), 0.05);
    EXPECT_GT(*goldest, 0.75);
    // The first shot is taken at 100 ms, so index 43 is frame 44 and stands for 4400 ms. The peak
    // has to lie within 400 ms of that, which is also the frame kept as a picture above.
    EXPECT_THAT((goldest - gold.begin() + 1) * 100, testing::AllOf(testing::Ge(4000), testing::Le(4800)));
    EXPECT_LT(gold.back(), 0.1);
    EXPECT_TRUE(shows("It glows."));
}

TEST_F(EntryTest, TheColumnFollowsTheFingerOneForOneAndGivesOnlyALittlePastItsEnd) {
    // The first stretch also moves the view itself, which must not feed back into the drag.
    const double x = services().screen.centerX;
    const double from = services().screen.screenBottom - 20;
    game->down({x, from});
    for (double way = 2; way <= 300; way += 2) {
        game->move({x, from - way});
        // Offsets are negative as the text moves up. Checking at every two units catches a drift
        // at the step where it begins, which the sum at the end could hide.
        ASSERT_NEAR(entry().column().offset(), -way, 1e-6);
    }
    // The finger rests before it lifts, so the column has to stay at 300 and not glide on.
    game->wait(200ms);
    game->up({x, from - 300});
    game->settle();
    EXPECT_NEAR(entry().column().offset(), -300, 0.1);

    readToTheEnd(*game);
    const double end = entry().column().offset();
    // Places the column 40 units short of its end, where the offset is larger than at the end
    // itself.
    entry().column().scrollTo({.y = end + 40});
    game->settle();
    double furthest = 0;
    // Past the end the offset drops below it, so the difference turns negative and the minimum is
    // the furthest reach. It is sampled frame by frame, because the column has sprung back by the
    // time the game settles. The subscription has to stay in scope while the drag is watched.
    const Subscription watching = game->engine().events().listen<LateFrameEvent>(
        [&](const LateFrameEvent&) { furthest = std::min(furthest, entry().column().offset() - end); });
    test::scrollOn(*game, 100);
    game->settle();
    EXPECT_EQ(entry().column().offset(), end);
    // A reader's drag of 100 units: 40 of them to the end, and a rubber band for the rest.
    EXPECT_THAT(-furthest, testing::AllOf(testing::Gt(5), testing::Lt(30)));
}

TEST_F(EntryTest, ADragThatBeginsOnAnOptionScrollsAndSelectsNothing) {
    readToTheEnd(*game);
    const double before = entry().column().offset();
    const Vec2 option = *game->findText("Open it");
    // The column is at its end, so the finger moves down, the way in which it can still scroll;
    // the offset grows with it.
    game->drag(option, option + Vec2{0, 16}, 1s);
    game->settle();

    EXPECT_GT(entry().column().offset(), before);
    EXPECT_FALSE(shows("Confirm"));
    EXPECT_FALSE(services().backKey.isLocked());
}

TEST_F(EntryTest, UnlocksComeOneBannerAtATimeAndThoseLeftWaitingComeOnRereading) {
    EXPECT_TRUE(hatIsLocked());
    scrollToTheUnlocks();
    EXPECT_FALSE(hatIsLocked());
    EXPECT_TRUE(chapterIsLocked());

    // Tapping the first banner leaves for the wardrobe while the page's is still waiting. The ten
    // seconds there show that the page isn't unlocked unseen.
    tapAndSettle("EntryNotificationBannerAvatar");
    EXPECT_EQ(game->screenPath(), paths::kWardrobe);
    game->wait(10s);
    EXPECT_TRUE(chapterIsLocked());

    // On this second reading the hat is already unlocked, so the page's banner is the first to
    // come.
    open(1);
    scrollToTheUnlocks();
    EXPECT_TRUE(shows(game->t("EntryNotificationBannerBook")));
    EXPECT_FALSE(chapterIsLocked());
}

/// Another program holds the settings' store, or the wardrobe's, as the reading opens a page of the book or
/// unlocks a garment: the banner comes with the notice that progress can't be saved, and the suspend after
/// the store is let go keeps what it announced.
TEST_F(EntryTest, AnUnlockWhileItsStoreIsHeldIsToldAndKeptOnceItIsLetGo) {
    struct Case {
        const char* store;
        const char* banner;
        std::function<bool()> isLocked;
        /// So that the other unlock has no banner before this one.
        std::function<void()> unlockTheOther;
    };
    // Each case names the file to hold and the unlock that is kept in it. The other one is granted
    // beforehand, or the hat's banner could take the first place.
    const Case cases[] = {
        {"tables.db", "EntryNotificationBannerBook", [&] { return chapterIsLocked(); },
         [&] { services().equipmentShop.getEquipmentByCategoryName("hat", "flower")->unlock(); }},
        {"equipmentShopSave.sqlite", "EntryNotificationBannerAvatar", [&] { return hatIsLocked(); },
         [&] { services().magicBook.setChapterLockedByText("Aloe", false); }},
    };
    for (const auto& [store, banner, isLocked, unlockTheOther] : cases) {
        SCOPED_TRACE(store);
        // The game has to be gone before its files are deleted. Starting from empty folders locks
        // both unlocks again for the second case.
        game.reset();
        for (const auto& saved : std::filesystem::directory_iterator(folders.documents.path()))
            std::filesystem::remove_all(saved.path());
        restart(1, Device::phone());
        unlockTheOther();
        {
            zm::Database other(folders.documents.path() / store, {});
            ASSERT_TRUE(other.execute({"begin exclusive"}));
            scrollToTheUnlocks();
            EXPECT_TRUE(shows(game->t(banner)));
            EXPECT_FALSE(isLocked());
            EXPECT_TRUE(shows(game->t("SaveNotSavingTitle"))) << "what the banner said is not kept";
            game->keepShot(std::string("entry-unlock-held-") + store);
        }
        // The other program has let go by now. The unlock is still in memory, and this suspend is
        // the last chance to write it before the restart kills the game.
        game->engine().suspend();
        restart(1, Device::phone());
        EXPECT_FALSE(isLocked()) << "the banner's unlock was lost";
    }
}

TEST_F(EntryTest, ABannerTappedDuringADecisionLeavesNoLockBehind) {
    // With the page already unlocked, the hat's is the one banner to come, so the tap below can't
    // meet another.
    services().magicBook.setChapterLockedByText("Aloe", false);
    scrollToTheUnlocks();
    confirm(*game, "Open it");
    // The tap leaves the screen while the decision is still playing out. The screen's going must
    // release the back key, and the decision stays saved.
    tapAndSettle("EntryNotificationBannerAvatar");

    EXPECT_EQ(game->screenPath(), paths::kWardrobe);
    EXPECT_FALSE(services().backKey.isLocked());
    EXPECT_EQ(decisions(), 1U);
}

TEST_F(EntryTest, TheSettingsLeadBackToTheSamePlace) {
    game->wheel({160, 400}, 3);
    game->settle();
    const double offset = entry().column().offset();
    // Makes sure that the reading has moved well away from its start, since coming back to 0 would
    // prove nothing.
    ASSERT_LT(offset, -100);

    game->tap({70, 25});
    game->wait(2s);
    EXPECT_EQ(game->screenPath(), paths::kSettings);
    EXPECT_TRUE(services().audio.isPlaying("MainTheme"));
    game->back();
    game->wait(2s);
    EXPECT_DOUBLE_EQ(entry().column().offset(), offset);
}

TEST_F(EntryTest, APlayerWhoKeepsRunningOutIsOfferedNotificationsOnTheWayBack) {
    // Going from 1 to 0 counts as running out once. The loop stops at the first time an offer is
    // due, and the bound of ten keeps a failure from running on without end.
    for (int times = 0; times < 10 && !services().energy.shouldOfferLocalNotifications(); ++times) {
        setEnergy(1);
        setEnergy(0);
    }
    game->back();
    game->wait(2s);

    EXPECT_EQ(game->screenPath(), paths::kEntrySelection);
    EXPECT_EQ(game->popupPath(), paths::kPopupNotificationOffer);
}

TEST_F(EntryTest, TheWayOnLeadsToTheGardenWhileItsTutorialIsDue) {
    choose(*game, "Light it", "Luminus");
    // Makes the garden's tutorial due again, so the same button that leads to the next day
    // elsewhere now leads to the garden.
    services().tutorial.flags().erase(std::string(tutorialFlags::CompletedGardenTutorial));
    tapAndSettle("EntryNextEntry");
    EXPECT_EQ(game->screenPath(), paths::kGarden);
}

TEST_F(EntryTest, AnEntryWithoutOptionsEndsTheSeasonWhateverIsWrongWithItsMarkup) {
    choose(*game, "Light it", "Luminus");
    int reports = 0;
    // Connected before the next day is opened, since the errors are reported while its text is
    // read.
    const auto reporting = game->engine().diagnostics().onError.connect([&](auto, bool) { ++reports; });
    tapAndSettle("EntryNextEntry");
    // "Light it" sets no flag, so flag 1 is still 'false', matches no case of the markup and takes
    // the default, "All". The faulty tags beside it leave nothing in the text.
    EXPECT_TRUE(shows("All is well."));
    EXPECT_EQ(reports, 4);
    EXPECT_TRUE(services().gameDB.getSeasonComplete(1));

    tapAndSettle("EntryNextSeason");
    EXPECT_EQ(game->popupPath(), paths::kPopupFinishedSeason);
    game->tap({5, 300});
    game->wait(2s);
    EXPECT_EQ(game->screenPath(), paths::kEntrySelection);
    EXPECT_TRUE(services().audio.isPlaying("MenuTheme"));
}

TEST_F(EntryTest, TheListPreviewsADayAsItReadsUnderTheSavedFlags) {
    choose(*game, "Open it");
    choose(*game, "Go up");
    tapAndSettle("EntryNextEntry");
    // "Open it" set flag 1 to 'open', which picks the first wording. The list has to come to the
    // same one from the saved flags, with no raw markup left.
    EXPECT_TRUE(shows("Up in the attic, all is well."));
    game->open(zm::Route::to<ContentEntrySelection>({1}));
    game->settle();
    EXPECT_TRUE(shows("Up in the attic, all is well..."));
    for (const auto& shown : game->texts())
        EXPECT_THAT(shown.text, testing::Not(testing::HasSubstr("<<")));
}

TEST_F(EntryTest, AChangeOfDestinyTakesBackTheLaterTextPictureAndDays) {
    setEnergy(5);
    choose(*game, "Open it");
    // Taken while the stairs' text sets the scene. The attic's text then changes both the
    // background and the character, so going back on "Go up" has to bring this colour again.
    const Color kitchen = scenery();
    choose(*game, "Go up");
    EXPECT_FALSE(shows("Change"));
    tapAndSettle("EntryNextEntry");
    open(1);
    readToTheEnd(*game);
    EXPECT_NE(scenery(), kitchen);
    EXPECT_EQ(entry().picture()->mainCharacter(), nullptr);

    test::scrollBackTo(*game, "Go down");
    tapAndSettle("EntryRedecide");
    // Declining must leave both decisions in place; the same button is then used once more to go
    // through with it.
    tapAndSettle("PopupDestinyButtonNo");
    EXPECT_EQ(decisions(), 2U);

    tapAndSettle("EntryRedecide");
    tapAndSettle("PopupDestinyButtonYes");
    EXPECT_EQ(decisions(), 1U);
    // The second day goes as well, because it was reached through the choice that was taken back.
    EXPECT_EQ(services().gameDB.getSavedEntries(1).size(), 1U);
    EXPECT_FALSE(shows("An attic."));
    EXPECT_EQ(scenery(), kitchen);
    ASSERT_NE(entry().picture()->mainCharacter(), nullptr);
    // The picture is built again from the text that remains, so the character is back and has
    // played its one animation once.
    EXPECT_THAT(entry().picture()->mainCharacter()->playedAnimations, testing::ElementsAre("face_happy"));
    EXPECT_EQ(hits({"Game Progress", "Redecided Option", "901", 1}), 1);
    EXPECT_TRUE(shows("Confirm"));

    choose(*game, "Go down");
    EXPECT_TRUE(shows("A cellar.") && shows("Change") && shows("The end"));
    EXPECT_EQ(scenery(), kitchen);
    // Three decisions were made from 5 energy, and the one taken back is not refunded: 5 - 3 = 2.
    EXPECT_EQ(energy(), 2);
    EXPECT_EQ(hits({"First Run", "Decided Option First Time", "901", 2}), 0);
}

TEST_F(EntryTest, ACrossPromotionTakesThePlaceOfTheLastPopupIfItNamesAKnownGame) {
    choose(*game, "Open it");
    // This option names no next day, so the season ends here and the button for the next season is
    // at the end of the text after every restart.
    choose(*game, "Go down");
    const auto endSeasonPromoting = [&](const char* promoted) {
        constexpr const char* kFile = "DefaultTagsData/Constants.json";
        Json constants = Json::parse(std::ifstream(folders.resources.path() / kFile));
        constants["crossConfig"] = {{"active", true}, {"game", promoted}};
        std::filesystem::remove(folders.resources.path() / kFile);
        folders.resources.write(kFile, constants.dump());
        // The constants are exchanged on disk, so a new game is needed to read them. It also
        // brings a new tracker, so the counts below belong to one ending each.
        restart();
        readToTheEnd(*game);
        tapAndSettle("EntryNextSeason");
    };

    // A promotion that is active but names an unknown game falls back to the usual popup at the
    // season's end.
    endSeasonPromoting("Nowhere");
    EXPECT_EQ(game->popupPath(), paths::kPopupFinishedSeason);

    // Either answer leads on to the list of days, and accepting alone is recorded as an opening.
    for (const bool accepts : {false, true}) {
        endSeasonPromoting("Emberlane");
        tapAndSettle(accepts ? "PopupCrossButtonYes" : "PopupCrossButtonNo");
        EXPECT_EQ(hits({"Cross Promotion", "Opened Emberlane", "Entry Screen"}), accepts ? 1 : 0);
        EXPECT_EQ(game->screenPath(), paths::kEntrySelection);
    }
}

} // namespace
} // namespace mw::game
