/// A kill, a full disk and a power cut at each storage write of the things a player does, and kills at random
/// moments.
#include "base/Json.h"
#include "base/Random.h"
#include "engine/time/WallClock.h"
#include "game/Configs/GameDB.h"
#include "game/Managers/FlowerVaseManager/FlowerVaseManager.h"
#include "game/ZMConfig/Products.h"
#include "soak/ChildRun.h"
#include "soak/Soak.h"
#include "support/engine/StrictPermissions.h"
#include "zmlibrary/monetisation/shop/ZMProducts.h"
#include "zmlibrary/monetisation/shop/ZMShop.h"
#include "zmlibrary/storage/documents/ZMTableToDB.h"
#include "zmlibrary/storage/sql/Databases.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <sstream>

namespace mw::test::soak {
namespace {

using Fault = StorageFaults::Fault;
using testing::IsEmpty;

/// In a short run, the writes of each activity that are tried.
constexpr long kShortSample = 6;
/// How long the player stays away after a fault.
constexpr Seconds kAway = 1h;
/// How many steps a player takes at most, from home, to a decision.
constexpr int kMostStepsToDecide = 200;

struct Scene {
    std::string name;
    Snapshot before;
    /// Plays, before the faults are armed, to where the activity begins.
    std::function<void(SeededPlayer&)> approach = [](SeededPlayer&) {};
    /// Plays until the activity is done again; false if it never was.
    std::function<bool(TestGame&, SeededPlayer&, StorageFaults&)> act;
    /// What else must hold after a fault.
    std::function<void(TestGame&)> check;
    /// A save that the game can't write during the scene, and can again after it.
    std::string readOnly{};
    /// Files whose every commit is also cut at its first write and just after its last, in a short run too:
    /// where a step spans two files, those are the writes between them.
    std::vector<std::string> cutAround{};
};

std::vector<Scene> scenes() {
    const Playthrough& recorded = Playthrough::recorded();
    std::vector<Scene> all;
    all.push_back({.name = "FirstStart", .before = recorded.start});
    // Each activity is played again as it was recorded, from the first start, and the fault falls in the step
    // that did it.
    for (const Playthrough::Activity& activity : recorded.activities) {
        Scene scene{.name = activity.name, .before = recorded.start};
        if (activity.name == "Decision")
            scene.cutAround = {std::string(game::GameDB::kSaveFile)};
        scene.approach = [&activity](SeededPlayer& player) {
            for (int step = 0; step < activity.step; ++step)
                player.step();
        };
        scene.act = [&activity](TestGame& game, SeededPlayer& player, StorageFaults& faults) {
            const SeededPlayer::Tally before = player.tally();
            player.step();
            const SeededPlayer::Tally tally{.videos = player.tally().videos - before.videos,
                                            .packs = player.tally().packs - before.packs};
            return activity.done(Progress::of(game), tally, faults.changedFiles());
        };
        const Progress before = activity.progress;
        const Progress after = activity.after;
        scene.check = [before, after](TestGame& game) {
            const Progress now = Progress::of(game);
            if (now.days == before.days) {
                EXPECT_GE(now.energy, before.energy) << "energy was taken without its decision";
            } else if (now.days == after.days) {
                EXPECT_EQ(now.energy, after.energy) << "a decision was kept without its energy";
            }
            // A vase that was paying goes on paying. A seed just watered grows first, as the tutorial shows
            // it.
            if (!before.producing)
                return;
            const auto nextReward = game.services().flowerVases.timeToNextReward();
            ASSERT_TRUE(nextReward) << "the vase stopped";
            // Above the garden's cap it pays nothing, but says so.
            int rewards = 0;
            const Subscription paying = game.services().flowerVases.events().onReward.connect(
                [&](const game::VaseReward&) { ++rewards; });
            game.engine().wallClock().advance(*nextReward + 1s);
            game.wait(1s);
            EXPECT_GT(rewards, 0) << "the vase pays no more";
        };
        all.push_back(std::move(scene));
    }
    // The decision's two files, each read-only in turn, from the saves as they were before the first
    // decision: neither the decision nor its energy may reach the disk.
    const auto decision = std::ranges::find(recorded.activities, "Decision", &Playthrough::Activity::name);
    if (decision == recorded.activities.end())
        throw Error("The recorded play has no decision");
    for (const auto& [name, file] : {std::pair{"DecisionBesideReadOnlyTables", zm::ZMTableToDB::kFilename},
                                     {"DecisionBesideReadOnlySave", game::GameDB::kSaveFile}}) {
        Scene scene{.name = name, .before = decision->before, .readOnly = std::string(file)};
        scene.act = [days = decision->progress.days](TestGame& game, SeededPlayer& player, StorageFaults&) {
            return player.playUntil([&] { return Progress::of(game).days > days; }, kMostStepsToDecide);
        };
        scene.check = [before = decision->progress](TestGame& game) {
            const Progress now = Progress::of(game);
            EXPECT_EQ(now.days, before.days) << "a decision was kept without its energy";
            EXPECT_GE(now.energy, before.energy) << "energy was taken without its decision";
        };
        all.push_back(std::move(scene));
    }
    // A set bought from the store, in the middle of the story: what the store charged for is granted whole,
    // the set, the end of the ads and the count, or, before it is announced, not at all.
    all.push_back({.name = "SetPurchase",
                   .before = decision->before,
                   .act =
                       [](TestGame& game, SeededPlayer&, StorageFaults&) {
                           const auto& services = game.services();
                           const zm::Product* set =
                               services.products.getProduct(game::kProductAvatarSetMerlin);
                           services.shop.buy(set, {.isIAP = true});
                           return services.products.getPurchaseCount(*set) > 0;
                       },
                   .check =
                       [](TestGame& game) {
                           const auto& services = game.services();
                           const zm::Product* set =
                               services.products.getProduct(game::kProductAvatarSetMerlin);
                           const bool owned = services.credits.getCredits(game::kCreditAvatarSetMerlin) != 0;
                           EXPECT_EQ(services.credits.getCredits(game::kCreditNoAds) != 0, owned)
                               << "the set and the end of the ads were split";
                           EXPECT_EQ(services.products.getPurchaseCount(*set) > 0, owned)
                               << "the set and its count were split";
                       }});
    all.push_back({.name = "Rewind",
                   .before = recorded.seasonOver,
                   .approach =
                       [](SeededPlayer& player) {
                           EXPECT_TRUE(player.playUntil([&] { return player.hasReachedAnEnding(); }, 20));
                       },
                   .act =
                       [](TestGame&, SeededPlayer& player, StorageFaults&) {
                           player.changeDestiny();
                           return !player.hasReachedAnEnding();
                       }});
    return all;
}

const Scene& scene(std::string_view name) {
    static const std::vector<Scene> all = scenes();
    const auto found = std::ranges::find(all, name, &Scene::name);
    if (found == all.end())
        throw Error(fmt::format("The recorded play has no {}", name));
    return *found;
}

/// Plays the scene in a child with the fault at write `at`.
ChildEnding playInChild(const TestFolders& folders, const Scene& scene, Fault fault, long at,
                        std::uint64_t seed) {
    scene.before.restore(folders);
    const std::filesystem::path readOnly = folders.documents.path() / scene.readOnly;
    if (!scene.readOnly.empty())
        std::filesystem::permissions(readOnly, std::filesystem::perms{0444});
    ChildEnding ending = runInChild(folders, [&](StorageFaults& faults, int news) {
        std::optional<StrictPermissions> strict;
        if (!scene.readOnly.empty())
            strict.emplace();
        if (!scene.act)
            faults.arm(fault, at, seed);
        // The game and the player play as recorded, so that every run makes the same writes; only the fault
        // takes the run's seed.
        const std::uint64_t playSeed = Playthrough::recorded().seed;
        TestGame game(folders, {.now = scene.before.now, .seed = playSeed}, TestGame::Player::New);
        game.finishLoading();
        const Subscription announcing = announcePurchases(game, news);
        if (!scene.act)
            return;
        SeededPlayer player(game, playSeed);
        scene.approach(player);
        faults.arm(fault, at, seed);
        // On a full disk it may well fail, and the player tries again.
        const bool done = scene.act(game, player, faults);
        EXPECT_TRUE(done || fault == Fault::FullDisk) << scene.name << " is no longer done from its save";
        game.wait(3s);
    });
    if (!scene.readOnly.empty())
        std::filesystem::permissions(readOnly, std::filesystem::perms{0644});
    return ending;
}

/// Each purchase that the child announced, as "name count" lines, is still counted.
void expectAnnouncedPurchases(TestGame& game, const std::string& told) {
    std::istringstream lines(told);
    std::string name;
    for (int count = 0; lines >> name >> count;) {
        const zm::Product* product = game.services().products.getProduct(name);
        ASSERT_TRUE(product) << name;
        EXPECT_GE(game.services().products.getPurchaseCount(*product), count)
            << "the purchase of " << name << " was lost";
    }
}

/// On a full disk nothing can be kept, and a purchase made there is left to the store to deliver again. A
/// purchase is only announced once it is synced, so no power cut can take it.
void expectSoundAfter(const TestFolders& folders, const Scene& scene, Fault fault, const std::string& told) {
    expectPlayable(folders, scene.before.now + kAway, [&](TestGame& game) {
        EXPECT_THAT(game.services().databases.troubles(), IsEmpty());
        if (fault != Fault::FullDisk)
            expectAnnouncedPurchases(game, told);
        if (scene.check)
            scene.check(game);
    });
}

/// The plain documents that are not JSON. Each is replaced whole, so no fault may leave one cut short.
std::vector<std::string> unreadableDocuments(const TestFolders& folders) {
    std::vector<std::string> unreadable;
    for (const auto& entry : std::filesystem::directory_iterator(folders.documents.path()))
        if (const std::string name = entry.path().filename().string();
            name.ends_with(".json") && !parseJson(folders.documents.read(name)))
            unreadable.push_back(name);
    return unreadable;
}

/// The writes to try: a few spread evenly, or all in a full run, with those around the scene's commits.
std::vector<long> cutsOf(const Scene& scene, const ChildEnding& whole) {
    std::vector<long> cuts = sample(whole.writes, kShortSample);
    const std::vector<std::string>& files = whole.written;
    for (std::size_t at = 0; at < files.size(); ++at) {
        if (std::ranges::find(scene.cutAround, files[at]) == scene.cutAround.end())
            continue;
        const bool first = at == 0 || files[at - 1] != files[at];
        const bool last = at + 1 == files.size() || files[at + 1] != files[at];
        // Writes count from 1.
        if (first)
            cuts.push_back(static_cast<long>(at) + 1);
        if (last && at + 1 < files.size())
            cuts.push_back(static_cast<long>(at) + 2);
    }
    std::ranges::sort(cuts);
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    return cuts;
}

/// Tries the fault at each write in turn, or at a few of them in a short run; answers how many writes there
/// are.
long faultEachWrite(const Scene& scene, Fault fault) {
    const TestFolders folders;
    const ChildEnding whole = playInChild(folders, scene, fault, std::numeric_limits<long>::max(), 0);
    const long writes = whole.writes;
    if (whole.kind == ChildEnding::Kind::Broke) {
        ADD_FAILURE() << scene.name << " without a fault: the game " << whole.description;
        return writes;
    }
    {
        SCOPED_TRACE(fmt::format("{} without a fault", scene.name));
        expectSoundAfter(folders, scene, fault, whole.told);
    }
    const std::vector<long> cuts = cutsOf(scene, whole);
    for (const long at : cuts) {
        // What a power cut keeps of the unsynced writes depends on the run's seed and the write.
        const std::uint64_t seed = firstSeed() * 1'000'003 + static_cast<std::uint64_t>(at);
        SCOPED_TRACE(fmt::format("{} at write {} of {}, seed {}", scene.name, at, writes, firstSeed()));
        const ChildEnding ending = playInChild(folders, scene, fault, at, seed);
        if (ending.kind != ChildEnding::Kind::Faulted) {
            ADD_FAILURE() << (ending.kind == ChildEnding::Kind::Broke
                                  ? "The game " + ending.description
                                  : "The scene no longer has as many writes");
            break;
        }
        EXPECT_THAT(unreadableDocuments(folders), IsEmpty()) << "as the fault left them";
        expectSoundAfter(folders, scene, fault, ending.told);
        if (testing::Test::HasFailure())
            break;
    }
    const char* const what = fault == Fault::Kill       ? "a kill"
                             : fault == Fault::FullDisk ? "a full disk"
                             : fault == Fault::PowerCut ? "a power cut"
                                                        : "a power cut that keeps some writes";
    fmt::print("{}: {} at {} of {} writes\n", scene.name, what, cuts.size(), writes);
    return writes;
}

class EachWrite : public testing::TestWithParam<const char*> {};

TEST_P(EachWrite, AKillLeavesTheSavesSoundAndTheStoryGoingOn) {
    const long writes = faultEachWrite(scene(GetParam()), Fault::Kill);
    EXPECT_GT(writes, 0);
    RecordProperty("writes", static_cast<int>(writes));
}

TEST_P(EachWrite, AFullDiskNeitherCrashesNorHangsTheGame) {
    EXPECT_GT(faultEachWrite(scene(GetParam()), Fault::FullDisk), 0);
}

TEST_P(EachWrite, APowerCutLosingAllThatWasNotSyncedLeavesTheSavesSound) {
    EXPECT_GT(faultEachWrite(scene(GetParam()), Fault::PowerCut), 0);
}

TEST_P(EachWrite, APowerCutKeepingSomeOfWhatWasNotSyncedLeavesTheSavesSound) {
    EXPECT_GT(faultEachWrite(scene(GetParam()), Fault::PowerCutKeepingSome), 0);
}

/// What the child of a failed sync saw: the progress at its end, whether the player was told of a save
/// trouble, and the commit syncs of a run without the fault.
struct SyncRun {
    Progress shown;
    bool told = false;
    std::vector<long> commitSyncs;
};

/// Plays the scene in a child with the sync at write `at` failing, and gives what it saw.
SyncRun playWithFailedSync(const TestFolders& folders, const Scene& scene, long at) {
    scene.before.restore(folders);
    const std::filesystem::path readOnly = folders.documents.path() / scene.readOnly;
    if (!scene.readOnly.empty())
        std::filesystem::permissions(readOnly, std::filesystem::perms{0444});
    const ChildEnding ending = runInChild(folders, [&](StorageFaults& faults, int news) {
        std::optional<StrictPermissions> strict;
        if (!scene.readOnly.empty())
            strict.emplace();
        const std::uint64_t playSeed = Playthrough::recorded().seed;
        if (!scene.act)
            faults.arm(Fault::FailedSync, at);
        bool told = false;
        TestGame game(folders, {.now = scene.before.now, .seed = playSeed}, TestGame::Player::New);
        const Subscription telling =
            game.services().databases.onTrouble.connect([&](const zm::SaveTrouble&) { told = true; });
        game.finishLoading();
        if (scene.act) {
            SeededPlayer player(game, playSeed);
            scene.approach(player);
            faults.arm(Fault::FailedSync, at);
            // A step told as failed may well stay undone.
            static_cast<void>(scene.act(game, player, faults));
            game.wait(3s);
        }
        // As a phone may end it there, which also keeps a change of destiny left open.
        game.engine().suspend();
        const Progress shown = Progress::of(game);
        const bool anyTold = told || !game.services().databases.troubles().empty();
        std::string report = fmt::format("{} {} {:d} {:d} {:d}", shown.days, shown.energy, shown.planted,
                                         shown.producing, anyTold);
        for (const long sync : faults.commitSyncs())
            report += fmt::format(" {}", sync);
        static_cast<void>(::write(news, report.data(), report.size()));
    });
    if (!scene.readOnly.empty())
        std::filesystem::permissions(readOnly, std::filesystem::perms{0644});
    if (ending.kind == ChildEnding::Kind::Broke)
        ADD_FAILURE() << "The game " << ending.description;
    SyncRun run;
    std::istringstream words(ending.told);
    words >> run.shown.days >> run.shown.energy >> run.shown.planted >> run.shown.producing >> run.told;
    for (long sync = 0; words >> sync;)
        run.commitSyncs.push_back(sync);
    return run;
}

/// The sync that makes each commit of the scene lasting fails in turn, and the game lives on: what it showed
/// is what the next start finds, or the player was told.
TEST_P(EachWrite, AFailedSyncAfterACommitLeavesWhatWasShownOrIsTold) {
    const Scene& scene = soak::scene(GetParam());
    const TestFolders folders;
    const SyncRun whole = playWithFailedSync(folders, scene, std::numeric_limits<long>::max());
    // A read-only save is told of in any case.
    ASSERT_TRUE(!whole.told || !scene.readOnly.empty())
        << scene.name << " is told of a trouble without a fault";
    const std::vector<long> syncs = whole.commitSyncs;
    std::vector<long> tried;
    for (const long at : sample(static_cast<long>(syncs.size()), kShortSample))
        tried.push_back(syncs[static_cast<std::size_t>(at - 1)]);
    for (const long at : tried) {
        SCOPED_TRACE(fmt::format("{} with the sync at write {} failing", scene.name, at));
        const SyncRun run = playWithFailedSync(folders, scene, at);
        expectPlayable(folders, scene.before.now + kAway, [&](TestGame& game) {
            if (scene.check)
                scene.check(game);
            if (run.told)
                return;
            // Told nothing, the player holds all that was shown.
            const Progress now = Progress::of(game);
            EXPECT_EQ(now.days, run.shown.days) << "a day shown was lost";
            EXPECT_GE(now.energy, run.shown.energy) << "energy was lost";
            EXPECT_EQ(now.planted, run.shown.planted) << "a planting shown was lost";
        });
        if (testing::Test::HasFailure())
            break;
    }
    fmt::print("{}: the sync failing after {} of {} commits\n", scene.name, tried.size(), syncs.size());
}

INSTANTIATE_TEST_SUITE_P(Activities, EachWrite,
                         testing::Values("FirstStart", "Dressing", "Decision", "Planting", "Watering",
                                         "Reward", "Purchase", "SetPurchase", "Rewind",
                                         "DecisionBesideReadOnlyTables", "DecisionBesideReadOnlySave"));

/// In a short run, the writes and the frames before the player dismisses the notice that are tried, for each
/// save and fault.
constexpr long kShortSetAsideSample = 3;
constexpr long kShortSetAsideFrames = 2;
/// How many frames the notice is up before the player taps its OK.
constexpr long kFramesBeforeOK = 30;

/// Whether a copy of the save in the folder is as it was found damaged.
bool isKeptAsItWas(const TestFolders& folders, const std::string& file, const std::string& damaged) {
    for (const auto& entry : std::filesystem::directory_iterator(folders.documents.path()))
        if (const std::string name = entry.path().filename().string();
            name.starts_with(file + ".damaged") && entry.is_regular_file() &&
            folders.documents.read(name) == damaged)
            return true;
    return false;
}

const char* nameOf(Fault fault) {
    return fault == Fault::Kill       ? "a kill"
           : fault == Fault::PowerCut ? "a power cut"
                                      : "a power cut that keeps some writes";
}

struct Damage {
    const char* file;
    /// A folder stands where the record of what is untold would be written.
    bool recordIsAFolder = false;
};

class SetAside : public testing::TestWithParam<Damage> {};

/// A save that is found damaged at the start, and a fault at each write and each frame from there until the
/// player has tapped the notice's OK: the next start tells again. Once it is tapped, no start does.
TEST_P(SetAside, AKillOrAPowerCutBeforeThePlayerDismissesTheNoticeIsToldAtTheNextStart) {
    const std::string file = GetParam().file;
    Snapshot damaged = Playthrough::recorded().activities.back().before;
    ASSERT_TRUE(damaged.files.contains(file));
    // Its head is garbled, so that no reader takes it for what it was.
    std::string garbled = damaged.files[file];
    const std::size_t head = std::min<std::size_t>(64, garbled.size());
    garbled.replace(0, head, std::max<std::size_t>(head, 1), '\x5a');
    damaged.files[file] = garbled;
    const TestFolders folders;
    // The fault strikes at a write, or at the start of a frame.
    const auto startUntilDismissed = [&](Fault fault, long atWrite, long atFrame, std::uint64_t seed) {
        damaged.restore(folders);
        if (GetParam().recordIsAFolder)
            std::filesystem::create_directories(folders.documents.path() / zm::UntoldRecord::kFile /
                                                "inside");
        return runInChild(folders, [&](StorageFaults& faults, int news) {
            faults.arm(fault, atWrite, seed);
            TestGame game(folders, {.now = damaged.now}, TestGame::Player::New);
            for (long frame = 1; frame <= kFramesBeforeOK; ++frame) {
                if (frame == atFrame)
                    faults.strike();
                game.frames();
            }
            ASSERT_TRUE(game.findText(game.t("SaveSetAsideTitle"))) << "the player was not told";
            game.tapText("OK");
            const std::string writes = std::to_string(faults.writes());
            static_cast<void>(::write(news, writes.data(), writes.size()));
        });
    };
    const auto toldAtTheNextStart = [&] {
        TestGame game(folders, {.now = damaged.now + kAway}, TestGame::Player::New);
        game.wait(1s);
        return game.findText(game.t("SaveSetAsideTitle")).has_value();
    };
    const ChildEnding whole = startUntilDismissed(Fault::Kill, std::numeric_limits<long>::max(), 0, 0);
    ASSERT_NE(whole.kind, ChildEnding::Kind::Broke) << "The game " << whole.description;
    const long untilDismissed = std::stol(whole.told.empty() ? "0" : whole.told);
    ASSERT_GT(untilDismissed, 0);
    EXPECT_FALSE(toldAtTheNextStart()) << "a notice that the player dismissed was told again";
    EXPECT_TRUE(isKeptAsItWas(folders, file, garbled)) << "the damaged save was not kept";

    for (const Fault fault : {Fault::Kill, Fault::PowerCut, Fault::PowerCutKeepingSome}) {
        struct Cut {
            long write = std::numeric_limits<long>::max();
            long frame = 0;
        };
        std::vector<Cut> cuts;
        for (const long at : sample(untilDismissed, kShortSetAsideSample))
            cuts.push_back({.write = at});
        for (const long at : sample(kFramesBeforeOK, kShortSetAsideFrames))
            cuts.push_back({.frame = at});
        for (const Cut& cut : cuts) {
            const long at = cut.frame > 0 ? cut.frame : cut.write;
            const std::uint64_t seed = firstSeed() * 1'000'003 + static_cast<std::uint64_t>(at);
            SCOPED_TRACE(fmt::format("{} at {} {} of {} before the player dismisses the notice, seed {}",
                                     file, cut.frame > 0 ? "frame" : "write", at,
                                     cut.frame > 0 ? kFramesBeforeOK : untilDismissed, firstSeed()));
            const ChildEnding ending = startUntilDismissed(fault, cut.write, cut.frame, seed);
            ASSERT_EQ(ending.kind, ChildEnding::Kind::Faulted) << ending.description;
            EXPECT_TRUE(toldAtTheNextStart()) << "the player was never told";
            EXPECT_TRUE(isKeptAsItWas(folders, file, garbled)) << "the damaged save was not kept";
            EXPECT_THAT(integrityFailures(folders.documents.path()), IsEmpty());
            if (testing::Test::HasFailure())
                return;
        }
        fmt::print(
            "{}{}: {} at {} of the {} writes and {} of the {} frames before the player dismisses the notice\n",
            file, GetParam().recordIsAFolder ? " beside a folder for the record" : "", nameOf(fault),
            cuts.size() - sample(kFramesBeforeOK, kShortSetAsideFrames).size(), untilDismissed,
            sample(kFramesBeforeOK, kShortSetAsideFrames).size(), kFramesBeforeOK);
    }
}

INSTANTIATE_TEST_SUITE_P(Saves, SetAside,
                         testing::Values(Damage{"save.sqlite"}, Damage{"characterSave.sqlite"},
                                         Damage{"currenttutorial.json"}, Damage{"tables.db"},
                                         Damage{.file = "save.sqlite", .recordIsAFolder = true}),
                         [](const testing::TestParamInfo<Damage>& param) {
                             std::string name = param.param.file;
                             std::erase_if(
                                 name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                             return param.param.recordIsAFolder ? name + "BesideAFolderForTheRecord" : name;
                         });

TEST(RandomKill, AtAnyMomentOfANewcomersPlayLeavesTheSavesSound) {
    const int moments = isFull() ? 1'000 : 12;
    const TestFolders folders;
    for (int moment = 0; moment < moments && !testing::Test::HasFailure(); ++moment) {
        const std::uint64_t seed = firstSeed() + static_cast<std::uint64_t>(moment);
        Random random(seed);
        const int steps = random.integer(0, 300);
        const WallTime now{1'800'000'000s};
        SCOPED_TRACE(fmt::format("moment {}: seed {}, killed at a write of step {}", moment, seed, steps));
        Snapshot{.now = now}.restore(folders);
        const ChildEnding ending = runInChild(folders, [&](StorageFaults& faults, int) {
            TestGame game(folders, {.now = now, .seed = seed}, TestGame::Player::New);
            game.finishLoading();
            SeededPlayer player(game, seed);
            for (int step = 0; step < steps; ++step)
                player.step();
            // The moment falls among the writes of the next few steps.
            faults.arm(Fault::Kill, random.integer(1, 60));
            for (int step = 0; step < 10; ++step)
                player.step();
        });
        ASSERT_NE(ending.kind, ChildEnding::Kind::Broke) << ending.description;
        expectPlayable(folders, now + kAway,
                       [](TestGame& game) { EXPECT_THAT(game.services().databases.troubles(), IsEmpty()); });
    }
}

} // namespace
} // namespace mw::test::soak
