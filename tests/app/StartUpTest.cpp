/*
 * Starts whole games on temporary folders and checks what the player meets: the loading content,
 * the launch frame, the sounds and the notices about saves. The save tests share a pattern: one
 * game writes its files and ends, the test damages, removes or moves them, and the next game on
 * the same folders is read through its troubles, its texts and its story. Folders are declared
 * before the games that use them and so outlive them. Saves of a long-played story come from
 * twentyDaysIn, which plays them once for the tests that need progress. The StartUpSteps tests run
 * StartUp directly on an engine, to check how steps fail and in what order parts go.
 */
#include "app/StartUp.h"

#include "app/LaunchFrame.h"
#include "engine/desktop/StepPacer.h"
#include "engine/render/Textures.h"
#include "engine/render/Viewport.h"
#include "engine/scene/Sprite.h"
#include "game/Character/CharacterSave.h"
#include "game/Configs/GameDB.h"
#include "game/Managers/EquipmentShopManager/EquipmentShopManager.h"
#include "game/Managers/Reward/EnergyManager.h"
#include "game/Screens/Common/TutorialStatus.h"
#include "game/Screens/Tutorial/Tutorial.h"
#include "game/ZMConfig/Products.h"
#include "game/ZMConfig/ZMAudioConfig.h"
#include "support/app/TestGame.h"
#include "support/core/TestCore.h"
#include "support/engine/StrictPermissions.h"
#include "support/storage/TestStorage.h"
#include "zmlibrary/stage/LoadingConfig.h"
#include "zmlibrary/stage/ZMAudio.h"
#include "zmlibrary/stage/ZMContents/ZMContentLoading.h"
#include "zmlibrary/storage/ZMCredits.h"
#include "zmlibrary/storage/ZMSettingsFile.h"
#include "zmlibrary/storage/documents/ZMTableToDB.h"
#include "zmlibrary/storage/sql/Databases.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <fstream>

namespace mw::app {
namespace {

using testing::ElementsAre;
using testing::Ne;
using testing::SizeIs;
using zm::ZMContentLoading;

TEST(StartUp, ReachesOneScreenThroughTheLoadingContentOnEveryProfile) {
    struct Case {
        const char* name;
        Device device;
        bool loading, splash;
    };
    for (const Case& profile : {Case{"phone", Device::phone(), true, true},
                                {"tablet", Device::tablet(), true, true},
                                {"simulator", Device::simulatedPhone(), false, true},
                                {"second phone platform", {.platformName = "WinPhone"}, true, true},
                                {"television", Device::television(), true, false}}) {
        SCOPED_TRACE(profile.name);
        const test::TestFolders folders;
        test::TestGame device(folders, {.device = profile.device});
        const std::vector<std::string> atStart = device.game().stacks().main;
        // The two flags add up to the expected depth: 1 + 1 = 2 on a phone, 0 + 1 = 1 on the
        // simulator and 1 + 0 = 1 on the television.
        ASSERT_THAT(atStart, SizeIs(profile.loading + profile.splash));
        // Compared as a truth value, so the simulator fails too if a loading content turns up
        // there.
        EXPECT_EQ(atStart.front() == ZMContentLoading::kPath, profile.loading);
        EXPECT_FALSE(device.host().idleTimer);
        EXPECT_NE(folders.documents.read("save.sqlite").empty(), profile.splash)
            << "only the television has no save";

        device.finishLoading();
        // Whatever the profile began with, one content is left, and it isn't the loading one.
        EXPECT_THAT(device.game().stacks().main, ElementsAre(Ne(ZMContentLoading::kPath)));
    }
}

TEST(StartUp, TheLaunchFrameShowsTheLoadingContentsPictureAloneWhereItWillLie) {
    struct Case {
        const char* name;
        Device device;
        bool shown;
    };
    for (const Case& profile : {Case{"phone", Device::phone(), true},
                                {"tablet", Device::tablet(), true},
                                {"simulator", Device::simulatedPhone(), false},
                                {"television", Device::television(), true}}) {
        SCOPED_TRACE(profile.name);
        const test::TestFolders folders;
        // Filled by the callback while the TestGame is being built, so it can be read as soon as
        // the constructor returns.
        std::optional<LaunchFrame> launch;
        test::TestGame device(folders, {.device = profile.device}, test::TestGame::Player::PastTheTutorial,
                              [&launch](Engine& engine) { launch = launchFrame(engine); });
        ASSERT_EQ(launch.has_value(), profile.shown);
        if (!launch)
            continue;

        const zm::Content& loading = *device.services().mainStack.peekContent(1);
        // The picture is the child that is an Image but not a Sprite. The second cast is what
        // passes over the sprites lying beside it.
        const auto picture = std::ranges::find_if(loading.children(), [](const auto& child) {
            return dynamic_cast<const Image*>(child.get()) && !dynamic_cast<const Sprite*>(child.get());
        });
        ASSERT_NE(picture, loading.children().end());
        Engine& engine = device.engine();
        // Both sides become bitmaps at the device's pixel size: the launch frame from its batch,
        // and the loading content's picture captured by itself. Comparing the bytes then catches a
        // shift or a change of scale as well as a wrong file.
        const Bitmap shown = device.host().rasterize(launch->batch, engine.device().pixels);
        const Bitmap expected = engine.capture(**picture, engine.viewport().screen());
        EXPECT_EQ(shown.size, expected.size);
        EXPECT_TRUE(shown.bytes == expected.bytes) << "the launch frame differs from the loading content";
        // With four bytes to a pixel and an even number of pixels, half the buffer is the start of
        // a pixel, and 3 further is its alpha. 255 means that the picture is opaque there.
        EXPECT_EQ(shown.bytes[shown.bytes.size() / 2 + 3], 255) << "the picture covers the screen";
    }
}

TEST(StartUp, TheLaunchFrameTakesThePictureReadAheadOfTheWindowOnce) {
    // A picture of one colour in place of the file's, which the frame can only hold if it took the one read
    // ahead.
    static constexpr std::array<std::uint8_t, 4> kRead{40, 90, 160, 255};
    struct Case {
        const char* name;
        Device device;
        /// Let go of before the frame's texture is fetched, as a frame drawn rather than copied does.
        bool forgotten = false;
    };
    for (const auto& [name, profile, forgotten] : {Case{"phone", Device::phone()},
                                                   {"tablet", Device::tablet()},
                                                   {"television", Device::television()},
                                                   {"phone, let go of first", Device::phone(), true}}) {
        SCOPED_TRACE(name);
        const test::TestFolders folders;
        std::optional<LaunchFrame> launch;
        test::TestGame device(folders, {.device = profile}, test::TestGame::Player::PastTheTutorial,
                              [&launch](Engine& engine) {
                                  // The resources are the engine's own folder, so the read ahead
                                  // finds the same file that the engine would load.
                                  const EngineOptions options{
                                      .device = engine.device(),
                                      .folders = {.resources = engine.files().folder(Directory::Resource)}};
                                  std::optional<LaunchPicture> ahead = readLaunchPictureAhead(options);
                                  // A failed assertion in here leaves just the callback. The
                                  // launch frame then stays empty, and the check after the game is
                                  // built stops the test.
                                  ASSERT_TRUE(ahead.has_value());
                                  // The real read is finished before its future is replaced below.
                                  ahead->read.wait();
                                  const Result<PixelSize> size = Bitmap::measure(ahead->file);
                                  ASSERT_TRUE(size);
                                  Bitmap read = Bitmap::blank(*size);
                                  for (std::size_t at = 0; at < read.bytes.size(); at += 4)
                                      std::ranges::copy(kRead, read.bytes.begin() + static_cast<long>(at));
                                  // The value is set before the future is handed over, so the
                                  // launch frame finds it ready. The result lives in the state
                                  // shared with the future and outlasts this local promise.
                                  std::promise<Result<Bitmap>> made;
                                  made.set_value(std::move(read));
                                  ahead->read = made.get_future();
                                  launch = launchFrame(engine, std::move(ahead));
                              });
        ASSERT_TRUE(launch.has_value());
        ASSERT_FALSE(launch->batch.calls().empty());
        const Texture& picture = *launch->batch.calls().front().material.texture;
        // Drops the picture read ahead before anything has fetched it, so that even the first
        // fetch has to go to the file.
        if (forgotten)
            device.engine().textures().forgetReadAhead();
        const Result<Bitmap> first = picture.fetch();
        ASSERT_TRUE(first);
        // The first pixel is enough to tell the two apart: it has the planted colour when the
        // picture was kept and the file's own when it was let go of.
        EXPECT_EQ(std::equal(kRead.begin(), kRead.end(), first->bytes.begin()), !forgotten)
            << "the frame's picture is not the one read ahead, or was kept after it was let go of";
        // Read once: a picture fetched again, as it is to be drawn rather than copied, comes from its file.
        const Result<Bitmap> again = picture.fetch();
        ASSERT_TRUE(again);
        // When the picture was kept, the first fetch gives the planted colour and the second the
        // file, so they differ. When it was let go of, both come from the file and are equal.
        EXPECT_EQ(again->bytes == first->bytes, forgotten);
    }
    // The simulator shows no launch frame, so there is no picture to read ahead for it.
    const EngineOptions simulator{.device = Device::simulatedPhone()};
    EXPECT_FALSE(readLaunchPictureAhead(simulator).has_value());
}

TEST(StartUp, TheLoadingContentLastsItsTimeFromTheLaunchFrameHoweverLongTheGameTookToBuild) {
    using Clock = StepPacer::Clock;
    constexpr auto kDisplayPeriod = std::chrono::duration_cast<Clock::duration>(kFrameTime);
    // The build is pretended: the clock here is a plain number that begins this far after the
    // launch frame was shown.
    for (const Milliseconds building : {0ms, 90ms, 700ms}) {
        SCOPED_TRACE(building.count());
        const test::TestFolders folders;
        const Clock::time_point shown{};
        StepPacer pacer(shown);
        test::TestGame device(folders);
        Clock::time_point now = shown + std::chrono::duration_cast<Clock::duration>(building);
        // Plays a display that refreshes at a fixed period and runs as many steps as the pacer
        // finds due at each refresh. After a build of 700 ms the steps must catch up, or the
        // loading content would stay that much too long. The clock is moved on once more after the
        // last step, so one period is taken off below.
        for (; device.game().stacks().main.front() == ZMContentLoading::kPath; now += kDisplayPeriod)
            device.frames(pacer.due(now));
        // To within a step: the first is taken as the launch image is shown.
        const Milliseconds lasted = now - kDisplayPeriod - shown;
        // Measured from the launch frame and not from the end of the build, so the three build
        // times must give the same length.
        EXPECT_NEAR(lasted.count(), zm::LoadingConfig().loadingTime.count(), 1.1 * kFrameTime.count());
    }
}

TEST(StartUp, EveryConfiguredSoundIsShippedAndLoaded) {
    const test::TestFolders folders;
    test::TestGame device(folders);
    for (const auto& [name, sound] : game::audioConfig().sounds) {
        device.wait(100ms);
        // A channel above kNoChannel means that the mixer took the sound. It is stopped again
        // before the next one, so the sounds don't pile up on the channels.
        EXPECT_GT(device.services().audio.playSound(name), Mixer::kNoChannel) << name;
        device.services().audio.stopSound(name);
    }
    EXPECT_FALSE(device.printed("was not loaded"));
}

TEST(StartUp, TheStoryDatabaseClosesForASuspensionAndReadsAgainAfterIt) {
    using Type = game::DBConnection::Type;
    const test::TestFolders folders;
    test::TestGame device(folders);
    std::vector<Type> sent;
    // The subscription is kept in a variable so that the listening lasts through the suspension
    // and the resumption.
    const Subscription listener = device.engine().events().listen<game::DBConnection>(
        [&](const auto& event) { sent.push_back(event.type); });
    device.engine().suspend();
    device.engine().resume();
    EXPECT_THAT(sent, ElementsAre(Type::Close, Type::Establish));
    // The events alone wouldn't show that the database is open again, so an entry is read through
    // it.
    EXPECT_TRUE(device.services().gameDB.getEntry(1));
}

TEST(StartUp, SettingsAndCreditsOutlastAKill) {
    const test::TestFolders folders;
    {
        // The game is destroyed at the end of this block without exit() being called, so both
        // values must already have reached the disk by then.
        const test::TestGame first(folders);
        first.services().settings.write("EntryTextSize", 18);
        first.services().credits.removeCredits(game::kCreditVideoOffer);
    }
    const test::TestGame second(folders);
    EXPECT_EQ(second.services().settings.read<int>("EntryTextSize"), 18);
    // A new store starts with 3 of these credits and the first game spent one, which leaves 2.
    EXPECT_EQ(second.services().credits.getCredits(game::kCreditVideoOffer), 2);
}

TEST(StartUp, ADamagedStoreIsToldToThePlayerInPlainWordsAndTheGameGoesOn) {
    for (const char* locale : {"en", "pt-BR"}) {
        SCOPED_TRACE(locale);
        const test::TestFolders folders;
        // 4096 bytes of one letter make a file with some size but without a database's header.
        folders.documents.write("tables.db", std::string(4096, 'x'));
        test::TestGame device(folders, {.device = {.locale = locale}});
        device.wait(1s);
        device.keepShot(fmt::format("damaged-store-{}", locale));
        EXPECT_TRUE(device.findText(device.t("SaveSetAsideTitle")));
        // The notice must speak of the player's save and not of the file behind it.
        EXPECT_FALSE(device.findText("tables.db"));
        device.tapText("OK");
        device.finishLoading();
        EXPECT_THAT(device.game().stacks().main, SizeIs(1));
        // The full 3 credits show that a fresh store has taken the damaged one's place.
        EXPECT_EQ(device.services().credits.getCredits(game::kCreditVideoOffer), 3);
    }
}

TEST(StartUp, ASaveSetAsideByAStartThatDiedBeforeItCouldTellIsToldAtTheNextStart) {
    const test::TestFolders folders;
    // The temporary game ends with this statement, so its files are closed before the save is
    // overwritten.
    test::TestGame(folders).finishLoading();
    folders.documents.write("save.sqlite", "not a database, whatever its name says");
    {
        // It dies with the story open, before the notices are up.
        test::TestEngine killed(folders);
        // Opening the story with its save is enough to set the damaged file aside. No game runs
        // here, so nothing is shown to the player.
        zm::Databases databases(killed.engine().files(), killed.engine().diagnostics());
        const game::GameDB story(databases, killed.engine().events(), game::GameDB::Mode::WithSave);
    }
    // The first round finds the notice left over from the killed start and dismisses it, and the
    // second round must find it gone.
    for (const bool told : {true, false}) {
        SCOPED_TRACE(told ? "the next start" : "the start after it");
        test::TestGame device(folders);
        device.wait(1s);
        EXPECT_EQ(device.findText(device.t("SaveSetAsideTitle")).has_value(), told);
        if (told)
            device.tapText("OK");
    }
    // The copy set aside still holds the damaged bytes after both later starts.
    EXPECT_EQ(folders.documents.read("save.sqlite.damaged"), "not a database, whatever its name says");
}

TEST(StartUp, ADamagedSaveIsToldAtEveryStartUntilThePlayerDismissesItsNotice) {
    const test::TestFolders folders;
    test::TestGame(folders).finishLoading();
    folders.documents.write("save.sqlite", "not a database, whatever its name says");
    // The first start is killed with the notice up, the second closed, and the third answers it.
    enum class End { Killed, Closed, Dismissed };
    // The three starts share one folder. A killed one meets neither condition below and is
    // destroyed with its notice unanswered, a closed one leaves through exit(), and the last one
    // taps OK. The notice must come back after the first two.
    for (const End end : {End::Killed, End::Closed, End::Dismissed}) {
        test::TestGame device(folders);
        device.wait(1s);
        ASSERT_TRUE(device.findText(device.t("SaveSetAsideTitle"))) << static_cast<int>(end);
        if (end == End::Closed)
            device.engine().exit();
        if (end == End::Dismissed)
            device.tapText("OK");
    }
    {
        // A fourth start, after the tap, must be silent.
        test::TestGame device(folders);
        device.wait(1s);
        EXPECT_FALSE(device.findText(device.t("SaveSetAsideTitle")));
    }
    // Four starts later the copy is unchanged, so none of them has put a fresh save in its place.
    EXPECT_EQ(folders.documents.read("save.sqlite.damaged"), "not a database, whatever its name says");
}

TEST(StartUp, AStoreThatCannotBeWrittenIsToldToThePlayerOnceAndTheGameGoesOn) {
    for (const char* locale : {"en", "pt-BR"}) {
        SCOPED_TRACE(locale);
        const test::TestFolders folders;
        test::TestGame(folders).finishLoading();
        // Mode 0444 leaves the store readable and takes away its writing. The file has to exist
        // already, which is why a whole game runs first.
        std::filesystem::permissions(folders.documents.path() / "tables.db", std::filesystem::perms{0444});
        // Declared before the game, so it is in force from the game's first file access until
        // after its end.
        const test::StrictPermissions strict;
        test::TestGame device(folders, {.device = {.locale = locale}});
        device.wait(1s);
        device.keepShot(fmt::format("unwritable-store-{}", locale));
        // Kept in a variable because the same title is looked for again after the spending.
        const std::string title = device.t("SaveNotSavingTitle");
        EXPECT_TRUE(device.findText(title));
        device.tapText("OK");
        device.finishLoading();

        zm::ZMCredits& credits = device.services().credits;
        // Two credits are spent on a store that can't take them. The count still goes from 3 to 1
        // within this game, and the failed writes don't bring the notice back.
        credits.removeCredits(game::kCreditVideoOffer);
        credits.removeCredits(game::kCreditVideoOffer);
        device.wait(1s);
        EXPECT_FALSE(device.findText(title));
        EXPECT_EQ(credits.getCredits(game::kCreditVideoOffer), 1);
    }
}

TEST(StartUp, SavesInAFolderTooLongForTheDatabaseAreToldUnreadAndTheGameGoesOn) {
    const test::TestFolders folders;
    // The files can be reached there, and the database can't open them.
    std::filesystem::path saves;
    // Adds folders with names of 100 characters until the whole path has at least 600. One long
    // name wouldn't do, since file systems limit a single name too.
    while ((folders.documents.path() / saves).string().size() < 600)
        saves /= std::string(100, 'd');
    std::filesystem::create_directories(folders.documents.path() / saves);
    // Starts a game on the deep folder, expects the notice with the given title, dismisses it and
    // checks that one screen is reached. The title's key also goes into the name of the shot.
    const auto startThere = [&](const char* locale, std::string_view told) {
        SCOPED_TRACE(told);
        test::TestGame device(folders, {.device = {.locale = locale}, .saves = saves});
        device.wait(1s);
        device.keepShot(fmt::format("saves-out-of-reach-{}-{}", told, locale));
        EXPECT_TRUE(device.findText(device.t(told)));
        device.tapText("OK");
        device.finishLoading();
        EXPECT_THAT(device.game().stacks().main, SizeIs(1));
    };
    // No saves lie there yet, so the player is warned about saving and not about reading.
    startThere("en", "SaveNotSavingTitle");
    {
        // The copies that the first start made there hold nothing to leave untouched.
        test::TestGame device(folders, {.saves = saves});
        device.wait(1s);
        // The second start finds files of the first one there and must still not claim that
        // progress went unread.
        EXPECT_TRUE(device.findText(device.t("SaveNotSavingTitle")));
        EXPECT_FALSE(device.findText(device.t("SaveNotReadingTitle")));
    }

    // Makes proper saves in the ordinary folder and copies them down into the deep one. The check
    // for regular files skips the deep folder itself, which lies among them, and overwriting is
    // needed because the earlier starts left files of the same names.
    test::TestGame(folders).finishLoading();
    for (const auto& entry : std::filesystem::directory_iterator(folders.documents.path()))
        if (entry.is_regular_file())
            std::filesystem::copy_file(entry.path(),
                                       folders.documents.path() / saves / entry.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing);
    // Now there are saves that exist and can't be opened, so the other notice is due.
    for (const char* locale : {"en", "pt-BR"})
        startThere(locale, "SaveNotReadingTitle");
}

/// A part that stands until it goes, and notes when it went.
struct Part {
    // Shared, so that a watcher can still read the flag after the part itself is gone.
    std::shared_ptr<bool> standing = std::make_shared<bool>(true);
    ~Part() { *standing = false; }
};

/// Notes whether the part still stood when the node went, even if that is after the test.
class Watcher : public Group {
public:
    // Takes a share of the flag and not a reference to the part, so it may outlive the part. The
    // result is held by reference and must outlive the node.
    Watcher(std::shared_ptr<const bool> partStanding, std::optional<bool>& partStood)
        : partStanding_(std::move(partStanding)), partStood_(partStood) {}
    // The result stays empty until the node goes. Afterwards it tells whether the part was still
    // there at that moment.
    ~Watcher() override { partStood_ = *partStanding_; }

private:
    std::shared_ptr<const bool> partStanding_;
    std::optional<bool>& partStood_;
};

/// The saves of a player twenty days into the story, as the game left them.
const std::map<std::string, std::string>& twentyDaysIn() {
    // Played once, at the first call, and kept for the whole run. Callers get a reference to the
    // same map, so they write its files into folders of their own.
    static const auto files = [] {
        const test::TestFolders folders;
        {
            test::TestGame device(folders);
            device.finishLoading();
            game::GameDB& story = device.services().gameDB;
            // Takes the first option of the newest entry's last path until 20 entries are saved. A
            // refused decision throws, since the loop would otherwise never end.
            while (story.getSavedEntries(1).size() < 20) {
                const int id = story.getLastSavedEntry()->id;
                if (!story.decide({id, story.getSavedPath(id).back().options.at(0).id},
                                  device.services().energy.purse()))
                    throw Error("The story ended before twenty days");
            }
            // As the entry's screen counts them.
            device.services().settings.write("DecisionCount", 19);
            // The game is closed here and destroyed at the end of the block, so the files are read
            // after its last write.
            device.engine().exit();
        }
        std::map<std::string, std::string> saved;
        const std::filesystem::path& folder = folders.documents.path();
        // The keys are paths relative to the documents folder, so the same files can be laid out
        // in another folder or further down in one.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            if (entry.is_regular_file())
                saved[std::filesystem::relative(entry.path(), folder).string()] =
                    folders.documents.read(std::filesystem::relative(entry.path(), folder));
        return saved;
    }();
    return files;
}

TEST(StartUp, DocumentsLostWithTheirIndexBesideAStoryInProgressAreSetAsideAndTold) {
    using Change = std::function<void(const std::filesystem::path&)>;
    struct Loss {
        const char* name;
        Change apply;
    };
    // Makes a change out of an SQL statement. The statement is captured by value because the
    // change runs long after this call.
    const auto sql = [](std::string statement) {
        return [statement](const std::filesystem::path& file) { test::runSql(file, statement); };
    };
    // The file stays in place with no bytes in it, which differs from a missing one: there is
    // still something to set aside.
    const Change empty = [](const std::filesystem::path& file) { std::filesystem::resize_file(file, 0); };
    const Change missing = [](const std::filesystem::path& file) { std::filesystem::remove(file); };
    const Loss indexLosses[] = {
        {"empty", empty}, {"missing", missing}, {"without rows", sql("delete from zmtabletodiskmetadata")}};
    const Loss storeLosses[] = {{"empty", empty},
                                {"missing", missing},
                                {"without rows", sql("delete from tabletodb")},
                                {"without its table", sql("drop table tabletodb")}};
    // Pairs the 3 losses of the index with the 4 of the documents, 12 cases in all, each on a
    // fresh copy of the saves.
    for (const Loss& index : indexLosses)
        for (const Loss& store : storeLosses) {
            SCOPED_TRACE(fmt::format("the index {}, the documents {}", index.name, store.name));
            const test::TestFolders folders;
            for (const auto& [name, bytes] : twentyDaysIn())
                folders.documents.write(name, bytes);
            index.apply(folders.documents.path() / "ZMTableToDiskMetadata.db");
            store.apply(folders.documents.path() / "tables.db");
            // Read after the damage and before the start, so it holds exactly what the game will
            // find. A missing file leaves it empty.
            const std::optional<std::string> stored =
                std::filesystem::exists(folders.documents.path() / "tables.db")
                    ? std::optional(folders.documents.read("tables.db"))
                    : std::nullopt;

            test::TestGame device(folders);
            device.wait(1s);
            const auto& troubles = device.services().databases.troubles();
            const auto told = std::ranges::find(troubles, "tables.db", &zm::SaveTrouble::name);
            // The trouble is dereferenced below, so the test can't go on without it.
            ASSERT_NE(told, troubles.end());
            // A file that existed must be set aside byte for byte, even one of no bytes. Where
            // there was none, nothing can be kept, and the trouble is a loss with its own title
            // and message.
            if (stored) {
                EXPECT_EQ(told->kind, zm::SaveTrouble::Kind::SetAside);
                EXPECT_TRUE(folders.documents.read(told->keptAs) == stored) << "what was kept has changed";
                EXPECT_TRUE(device.findText(device.t("SaveSetAsideTitle")));
            } else {
                EXPECT_EQ(told->kind, zm::SaveTrouble::Kind::Lost);
                EXPECT_TRUE(device.findText(device.t("SaveLostTitle")));
                EXPECT_TRUE(device.findText(device.t("SaveLostMessage")));
            }
            // The story lies in another file and must keep its 20 entries whatever happened to the
            // documents.
            EXPECT_EQ(device.services().gameDB.getSavedEntries(1).size(), 20U);
        }
}

TEST(StartUp, SavesOfWhichSomeLieTooDeepForTheDatabaseAreToldAsAPart) {
    const test::TestFolders folders;
    // The story's save can be opened there, and the shop's longer name can't.
    std::filesystem::path saves;
    // Fills the path up to 490 characters, counting one for the separator before each part. From a
    // documents folder of 60 characters it adds four names of 100 and one of 25: 60 + 4 x 101 + 26
    // = 490. A last gap of 1 has no room for a separator and a name, so the loop stops there.
    for (std::size_t left; (left = 490 - (folders.documents.path() / saves).string().size()) > 1;)
        saves /= std::string(std::min<std::size_t>(left - 1, 100), 'd');
    for (const auto& [name, bytes] : twentyDaysIn())
        folders.documents.write((saves / name).string(), bytes);
    for (const char* locale : {"en", "pt-BR"}) {
        test::TestGame device(folders, {.device = {.locale = locale}, .saves = saves});
        device.wait(1s);
        device.keepShot(fmt::format("saves-partly-out-of-reach-{}", locale));
        // Part of the saves opened, so the milder message is due and the one for a complete
        // failure must not appear.
        EXPECT_TRUE(device.findText(device.t("SaveNotReadingPartMessage")));
        EXPECT_FALSE(device.findText(device.t("SaveNotReadingMessage")));
        // The entries show that the story's save was really read at this depth.
        EXPECT_EQ(device.services().gameDB.getSavedEntries(1).size(), 20U);
    }
}

/// Those that a new player starts with, each holding some of the progress.
const std::string_view kSavesOfProgress[] = {game::GameDB::kSaveFile, game::CharacterSave::kSaveFile,
                                             game::EquipmentShopManager::kSaveFile,
                                             game::Tutorial::kProgressFile};

TEST(StartUp, ASaveMissingBesideProgressIsToldAndTheLessonsAreKnownDone) {
    // Copied into a vector because one more name is added to the four.
    std::vector<std::string_view> missing(std::begin(kSavesOfProgress), std::end(kSavesOfProgress));
    // Its documents are recorded in the index, which stays.
    missing.push_back(zm::ZMTableToDB::kFilename);
    for (const std::string_view name : missing) {
        SCOPED_TRACE(name);
        const test::TestFolders folders;
        for (const auto& [file, bytes] : twentyDaysIn())
            folders.documents.write(file, bytes);
        // One file goes while the other saves stay, and those still show twenty days of progress.
        std::filesystem::remove(folders.documents.path() / name);

        // Started as a new player, so lessons that count as done must have been concluded from the
        // saves.
        test::TestGame device(folders, {}, test::TestGame::Player::New);
        device.finishLoading();
        device.wait(1s);
        const auto& troubles = device.services().databases.troubles();
        // Missing lessons are no trouble to tell: with a story in progress they are taken as done,
        // and their file is written again as finished.
        if (name == game::Tutorial::kProgressFile) {
            EXPECT_THAT(troubles, testing::IsEmpty());
            EXPECT_FALSE(device.services().tutorial.awaits(game::tutorialFlags::CompletedGardenTutorial));
            EXPECT_THAT(folders.documents.read(name), testing::HasSubstr("SequenceFinished"));
            continue;
        }
        // Exactly one trouble, so the saves that are still there are not blamed along with the
        // missing one.
        ASSERT_EQ(troubles.size(), 1U);
        EXPECT_EQ(troubles[0].kind, zm::SaveTrouble::Kind::Lost);
        EXPECT_EQ(troubles[0].name, name);
        EXPECT_TRUE(device.findText(device.t("SaveLostTitle")));
        // A lost save and a damaged one have different titles, and here there was no file to set
        // aside.
        EXPECT_FALSE(device.findText(device.t("SaveSetAsideTitle"))) << "nothing was damaged";
        EXPECT_TRUE(device.findText(device.t("SaveLostMessage")));
        // What the game wrote in its place is its own.
        for (const auto& entry : std::filesystem::directory_iterator(folders.documents.path()))
            EXPECT_THAT(entry.path().filename().string(), testing::Not(testing::HasSubstr(".damaged")));
    }
}

TEST(StartUp, ASaveMissingWhereNothingWasDecidedIsNoLoss) {
    // As after a kill during the first start, which makes the saves one after another.
    for (const std::string_view name : kSavesOfProgress) {
        SCOPED_TRACE(name);
        const test::TestFolders folders;
        {
            // A complete first start and a proper exit, with no decision made: the saves exist and
            // hold no progress.
            test::TestGame device(folders, {}, test::TestGame::Player::New);
            device.finishLoading();
            device.engine().exit();
        }
        std::filesystem::remove(folders.documents.path() / name);
        test::TestGame device(folders, {}, test::TestGame::Player::New);
        device.finishLoading();
        device.wait(1s);
        // The same files missing as in the test above, but without progress beside them the game
        // makes them anew and says nothing.
        EXPECT_THAT(device.services().databases.troubles(), testing::IsEmpty());
        // The lessons are still ahead, so a missing file must not make them count as done here.
        EXPECT_TRUE(device.services().tutorial.awaits(game::tutorialFlags::CompletedCharacterTutorial));
    }
}

TEST(StartUp, DamagedLessonsBesideProgressAreToldSetAsideAndKnownDone) {
    namespace fs = std::filesystem;
    using Damage = std::function<void(const fs::path&)>;
    // Makes a damage that writes the given bytes, which are captured by value.
    const auto holding = [](std::string bytes) {
        return [bytes](const fs::path& file) { std::ofstream(file, std::ios::binary) << bytes; };
    };
    // Makes a damage that puts a symbolic link to the target in the file's place.
    const auto linkTo = [](fs::path target) {
        return [target](const fs::path& file) { fs::create_symlink(target, file); };
    };
    // Refers into the map that twentyDaysIn keeps for the whole run, and at() throws if that game
    // never wrote its lessons.
    const std::string& saved = twentyDaysIn().at(std::string(game::Tutorial::kProgressFile));
    // The first three are ordinary files with bad contents. The others can trap a plain read: a
    // pipe without a writer blocks, /dev/null is empty at once, /dev/zero never ends, and a link
    // to its own name can't be resolved.
    const std::pair<const char*, Damage> damages[] = {
        {"garbled", holding("{\"sequenceName\": 3, [")},
        {"cut", holding(saved.substr(0, saved.size() / 2))},
        {"empty", holding("")},
        {"a pipe", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }},
        {"a device", linkTo("/dev/null")},
        {"a link to /dev/zero", linkTo("/dev/zero")},
        {"a link into a loop", [](const fs::path& file) { fs::create_symlink(file.filename(), file); }},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        const test::TestFolders folders;
        // The lessons' file is left out because mkfifo and create_symlink fail where the name is
        // already taken.
        for (const auto& [file, bytes] : twentyDaysIn())
            if (file != game::Tutorial::kProgressFile)
                folders.documents.write(file, bytes);
        damage(folders.documents.path() / game::Tutorial::kProgressFile);
        // Two starts on the same folder: the first sets the file aside and tells it, and the
        // second must find nothing left to tell.
        for (const bool damaged : {true, false}) {
            test::TestGame device(folders, {}, test::TestGame::Player::New);
            device.wait(1s);
            const auto& troubles = device.services().databases.troubles();
            if (damaged) {
                ASSERT_EQ(troubles.size(), 1U);
                EXPECT_EQ(troubles[0].kind, zm::SaveTrouble::Kind::SetAside);
                EXPECT_EQ(troubles[0].name, game::Tutorial::kProgressFile);
                device.tapText("OK");
            } else {
                EXPECT_THAT(troubles, testing::IsEmpty());
            }
            device.finishLoading();
            device.settle();
            // Both starts end at home, so the player is not led through the lessons again.
            EXPECT_EQ(device.screenPath(), game::paths::kHome) << (damaged ? "this start" : "the next");
            EXPECT_FALSE(device.services().tutorial.awaits(game::tutorialFlags::CompletedGardenTutorial));
        }
    }
}

/// Steps run as the start-up runs them: the core, a part, a node on the stage that refers to the part, and
/// then a step that fails.
void failingStart(Engine& engine, StartUp& run, std::optional<bool>& partStood) {
    auto& core = run.essential("core", build<zm::CoreLayer>, engine,
                               zm::ZMBuildSettingsInfo::read(engine.files(), engine.diagnostics()),
                               test::TestCore::googleBuild());
    // Parts go in reverse order, which would end the part before the core while the watcher on the
    // stage still refers to it. This call puts the core first when a step fails.
    run.releasesFirstOnFailure(core);
    const auto& part = run.essential("part", build<Part>);
    // The watcher gets a share of the part's flag, and its going is noted in the caller's
    // variable.
    run.essential("watcher", [&] { engine.stage().add<Watcher>(part.standing, partStood); });
    run.essential("broken step", [] { throw Error("The disk is on fire"); });
}

TEST(StartUpSteps, AnEssentialStepThatFailsEndsTheStartByNameAndTakesTheStageDownWhileThePartsStillStand) {
    std::optional<bool> partStood;
    const test::TestFolders folders;
    test::TestEngine device(folders);
    StartUp run(device.engine());
    // The step's name is put before the cause, so the message tells which step ended the start.
    EXPECT_THAT([&] { failingStart(device.engine(), run, partStood); },
                testing::ThrowsMessage<Error>("The start-up step 'broken step' failed: The disk is on fire"));
    // An empty value would mean that the watcher never went, and false that the part went before
    // it.
    EXPECT_EQ(partStood, true);
    EXPECT_EQ(device.engine().stage().numChildren(), 0);
}

TEST(StartUpSteps, AnOptionalStepThatFailsIsReportedAndLeavesItsPartEmpty) {
    const test::TestFolders folders;
    test::TestEngine device(folders);
    std::vector<std::string> reported;
    // Gathers what the diagnostics report, for as long as the subscription is held.
    const Subscription reporting = device.engine().diagnostics().onError.connect(
        [&](std::string_view description, bool) { reported.emplace_back(description); });
    StartUp run(device.engine());

    // The return type has to be spelled out, since the body only throws and would otherwise give
    // void.
    const auto offline = [](int) -> std::unique_ptr<int> { throw Error("No network"); };
    // The failure doesn't reach the caller: the part is empty and the error goes to the
    // diagnostics, with the step's name before it.
    EXPECT_FALSE(run.optional("social session", offline, 1));
    EXPECT_THAT(reported, ElementsAre("The start-up step 'social session' failed: No network"));
    EXPECT_EQ(*run.optional(
                  "sounds", [](int n) { return std::make_unique<int>(n); }, 7),
              7);
    // The step that worked added no report. Its argument 7 was passed through to the function and
    // came back as the part.
    EXPECT_THAT(reported, SizeIs(1));
}

TEST(StartUpSteps, AStepNamedAsOneBeforeItEndsTheStartUnrun) {
    const test::TestFolders folders;
    test::TestEngine device(folders);
    StartUp run(device.engine());
    bool ran = false;
    run.essential("garden", [] {});
    // A repeated name is refused for both kinds of step. For an optional one it throws as well,
    // and isn't merely reported like a failure of the step itself.
    for (const bool essential : {true, false}) {
        SCOPED_TRACE(essential);
        const auto again = [&] {
            const auto step = [&] { ran = true; };
            essential ? run.essential("garden", step) : run.optional("garden", step);
        };
        EXPECT_THAT(again, testing::ThrowsMessage<Error>("The start-up has two steps named 'garden'"));
    }
    // The name is checked before the step runs, so a refused step leaves nothing half done.
    EXPECT_FALSE(ran);
}

TEST(StartUpSteps, ThePartsStayWhereTheyWereMadeAndGoInTheReverseOrder) {
    const test::TestFolders folders;
    test::TestEngine device(folders);
    std::vector<int> gone;
    // Can't be copied, so the run has to build it in place. Its destructor logs its number, which
    // makes the order of going visible.
    struct Noted {
        Noted(int made, std::vector<int>& log) : number(made), gone(log) {}
        Noted(const Noted&) = delete;
        Noted& operator=(const Noted&) = delete;
        ~Noted() { gone.push_back(number); }
        int number;
        std::vector<int>& gone;
    };
    {
        StartUp run(device.engine());
        // Addresses taken as the parts are made and read after more steps have been added. A
        // container that moved its parts would leave them dangling.
        const Noted* made[3] = {};
        for (int number = 0; number < 3; ++number)
            made[number] = &run.essential(fmt::format("part {}", number), build<Noted>, number, gone);
        // A step may also succeed with no part. The empty pointer adds nothing to the log, so it
        // doesn't disturb the order checked below.
        run.optional("missing part", [] { return std::unique_ptr<Noted>(); });
        EXPECT_EQ(made[0]->number, 0);
        EXPECT_EQ(made[2]->number, 2);
        EXPECT_THAT(gone, testing::IsEmpty());
    }
    // The last part made goes first, so a part may refer to those made before it until its own
    // end.
    EXPECT_THAT(gone, ElementsAre(2, 1, 0));
}

} // namespace
} // namespace mw::app
