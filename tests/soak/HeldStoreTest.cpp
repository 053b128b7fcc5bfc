/// Another program, a backup, a sync or an indexer, holds each store at the start, or through a purchase, a
/// change of destiny, a watering or a switch of the settings, and lets go at a random moment: nothing that
/// the player had may be written over or split, nor lost untold. And where it holds a store only for a moment
/// that the game waits out, the player must find nothing but the wait.
#include "base/Random.h"
#include "game/Configs/GameDB.h"
#include "game/Managers/EquipmentShopManager/EquipmentShopManager.h"
#include "game/Screens/ContentCharacterCustomization/CharacterCustomizationConfig.h"
#include "game/ZMConfig/Products.h"
#include "soak/ChildRun.h"
#include "soak/Soak.h"
#include "support/storage/HeldLock.h"
#include "zmlibrary/monetisation/shop/ZMProducts.h"
#include "zmlibrary/monetisation/shop/ZMShop.h"
#include "zmlibrary/stage/ZMAudio.h"
#include "zmlibrary/storage/ZMI18n.h"
#include "zmlibrary/storage/ZMSettingsFile.h"
#include "zmlibrary/storage/sql/Databases.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <unistd.h>

#include <sstream>

namespace mw::test::soak {
namespace {

using Fault = StorageFaults::Fault;
using testing::IsEmpty;

/// How long the player stays away after a run.
constexpr Seconds kAway = 1h;
/// In a short run, the moments of letting go that are tried for each store and scene.
constexpr long kShortReleases = 3;
/// A store held at the start is let go within 7 s, at 60 frames a second; a full run tries every tenth frame.
constexpr long kFramesHeld = 420;
constexpr long kFullFrameStep = 10;

constexpr const char* kStores[] = {"tables.db", "save.sqlite", "characterSave.sqlite",
                                   "equipmentShopSave.sqlite", "ZMTableToDiskMetadata.db"};
constexpr std::string_view kProducts[] = {game::kProductRemoveAds,      game::kProductEnergySmallPack,
                                          game::kProductEnergyBigPack,  game::kProductAvatarSetMerlin,
                                          game::kProductAvatarSetHarry, game::kProductAvatarSetStar,
                                          game::kProductAvatarSetWicked};
constexpr std::string_view kOwnings[] = {game::kCreditNoAds, game::kCreditAvatarSetMerlin,
                                         game::kCreditAvatarSetHarry, game::kCreditAvatarSetStar,
                                         game::kCreditAvatarSetWicked};

/// A second connection to the store, which holds its exclusive lock, as another program would, from take()
/// until letGo().
class Holder {
public:
    explicit Holder(const std::filesystem::path& file) {
        if (sqlite3_open_v2(file.c_str(), &connection_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            const std::string why = sqlite3_errmsg(connection_);
            sqlite3_close_v2(connection_);
            throw Error(fmt::format("{} can't be opened: {}", file.string(), why));
        }
    }
    Holder(const Holder&) = delete;
    Holder& operator=(const Holder&) = delete;
    ~Holder() {
        letGo();
        sqlite3_close_v2(connection_);
    }

    /// False while the game is in the middle of a transaction on the store.
    bool take() {
        held_ = sqlite3_exec(connection_, "begin exclusive", nullptr, nullptr, nullptr) == SQLITE_OK;
        return held_;
    }
    [[nodiscard]] bool isHeld() const { return held_; }
    void letGo() {
        if (std::exchange(held_, false))
            sqlite3_exec(connection_, "rollback", nullptr, nullptr, nullptr);
    }

private:
    sqlite3* connection_ = nullptr;
    bool held_ = false;
};

/// The name of a row, of letters and digits alone.
std::string testName(std::string name) {
    std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
    return name;
}

/// What the player has that another program's lock must not take away.
struct Holdings {
    Progress progress;
    int decisions = 0;
    std::map<std::string_view, int> purchases;
    std::map<std::string_view, double> owned;

    static Holdings of(TestGame& game) {
        const auto& services = game.services();
        Holdings holdings{.progress = Progress::of(game),
                          .decisions = services.settings.read<int>("DecisionCount").value_or(0)};
        for (const std::string_view name : kProducts)
            if (const zm::Product* product = services.products.getProduct(name))
                holdings.purchases[name] = services.products.getPurchaseCount(*product);
        for (const std::string_view name : kOwnings)
            holdings.owned[name] = services.credits.getCredits(name);
        return holdings;
    }

    [[nodiscard]] std::string describe() const {
        std::string words = fmt::format("{} days, energy {}, {}planted, {}producing, {} decisions",
                                        progress.days, progress.energy, progress.planted ? "" : "not ",
                                        progress.producing ? "" : "not ", decisions);
        for (const auto& [name, count] : purchases)
            words += fmt::format(", {} {}", name, count);
        for (const auto& [name, credit] : owned)
            words += fmt::format(", {} {}", name, credit);
        return words;
    }

    /// Whether all that `before` had is still here: a step may add to it, and a change of destiny may take
    /// days back and spend energy, but none takes anything else away.
    void expectKeeps(const Holdings& before, bool rewinds) const {
        EXPECT_TRUE(rewinds || progress.days >= before.progress.days) << "days were lost";
        EXPECT_GE(decisions, before.decisions) << "the count of decisions was written over";
        EXPECT_TRUE(progress.planted || !before.progress.planted) << "the flower was lost";
        for (const auto& [name, count] : before.purchases)
            EXPECT_GE(purchases.at(name), count) << "purchases of " << name << " were lost";
        for (const auto& [name, credit] : before.owned)
            EXPECT_GE(owned.at(name), credit) << name << " was lost";
    }
};

/// The number after the first line of news that begins with `word`, or 0.
std::size_t newsOf(const std::string& told, std::string_view word) {
    std::istringstream lines(told);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with(word) && line.size() > word.size())
            return std::stoul(line.substr(word.size() + 1));
    return 0;
}

/// The next start after a run: nothing is damaged, and what it holds.
Holdings holdingsAtTheNextStart(const TestFolders& folders, WallTime now,
                                const std::function<void(TestGame&)>& alsoCheck = {}) {
    Holdings found;
    expectPlayable(folders, now + kAway, [&](TestGame& game) {
        EXPECT_THAT(game.services().databases.troubles(), IsEmpty()) << "a lock was taken for damage";
        found = Holdings::of(game);
        if (alsoCheck)
            alsoCheck(game);
    });
    return found;
}

/// The moments to let go at, from 1 to `last`: a few picked by the seed, or, in a full run, every `step`th.
std::vector<long> releases(long last, std::string_view row, long step = 1) {
    std::vector<long> moments;
    if (isFull()) {
        for (long at = 1; at <= last; at += step)
            moments.push_back(at);
        return moments;
    }
    Random random(firstSeed() * 1'000'003 + std::hash<std::string_view>()(row));
    for (long pick = 0; pick < kShortReleases; ++pick)
        moments.push_back(random.integer(1, static_cast<int>(last)));
    return moments;
}

class HeldAtStart : public testing::TestWithParam<const char*> {};

/// The game starts on a season's saves with the store held, and plays on until after it is let go, a frame
/// picked by the seed; then it is sent to the background. The next start holds what a start without the lock
/// leaves.
TEST_P(HeldAtStart, WritesNothingOverOnceItIsLetGo) {
    const std::string store = GetParam();
    const Snapshot& saves = Playthrough::recorded().seasonOver;
    ASSERT_TRUE(saves.files.contains(store));
    const TestFolders folders;
    const auto startHeld = [&](long letGoAt) {
        saves.restore(folders);
        return runInChild(folders, [&](StorageFaults&, int) {
            Holder holder(folders.documents.path() / store);
            if (letGoAt > 0 && !holder.take())
                throw Error("The store can't be held before the game starts");
            TestGame game(folders, {.now = saves.now}, TestGame::Player::New);
            for (long frame = 1; frame <= kFramesHeld + 120; ++frame) {
                if (frame == letGoAt)
                    holder.letGo();
                game.frames();
            }
            game.engine().suspend();
        });
    };
    const ChildEnding free = startHeld(0);
    ASSERT_NE(free.kind, ChildEnding::Kind::Broke) << "The game " << free.description;
    const std::string unheld = holdingsAtTheNextStart(folders, saves.now).describe();

    const std::vector<long> moments = releases(kFramesHeld, store, kFullFrameStep);
    for (const long at : moments) {
        SCOPED_TRACE(
            fmt::format("{} held at the start, let go at frame {}, seed {}", store, at, firstSeed()));
        const ChildEnding ending = startHeld(at);
        ASSERT_NE(ending.kind, ChildEnding::Kind::Broke) << "The game " << ending.description;
        EXPECT_EQ(holdingsAtTheNextStart(folders, saves.now).describe(), unheld);
        if (testing::Test::HasFailure())
            return;
    }
    fmt::print("{} held at the start: let go at {} of {} frames\n", store, moments.size(), kFramesHeld);
}

INSTANTIATE_TEST_SUITE_P(Stores, HeldAtStart, testing::ValuesIn(kStores),
                         [](const testing::TestParamInfo<const char*>& param) {
                             return testName(param.param);
                         });

struct Scene {
    std::string name;
    Snapshot before;
    /// The saves whose holdings the next start must keep: those as the scene begins.
    Snapshot kept = before;
    /// Plays, before the store is held, to where the scene begins.
    std::function<void(SeededPlayer&)> approach = [](SeededPlayer&) {};
    /// May tell the parent, as lines of news, what the next start is to be held to.
    std::function<void(TestGame&, SeededPlayer&, int news)> act;
    /// Whether the scene may take days back, as a change of destiny does.
    bool rewinds = false;
    /// What else must hold at the next start, given the news of a run with no store held and of this one.
    std::function<void(TestGame&, const std::string& unheld, const std::string& told)> check =
        [](TestGame&, const std::string&, const std::string&) {};
};

Scene scene(std::string_view name) {
    const Playthrough& recorded = Playthrough::recorded();
    const auto activity = [&](std::string_view kind) -> const Playthrough::Activity& {
        const auto found = std::ranges::find(recorded.activities, kind, &Playthrough::Activity::name);
        if (found == recorded.activities.end())
            throw Error(fmt::format("The recorded play has no {}", kind));
        return *found;
    };
    if (name == "SetPurchase")
        // What the store charged for is granted whole, the set, the end of the ads and the count, or not at
        // all.
        return {.name = std::string(name),
                .before = activity("Decision").before,
                .act =
                    [](TestGame& game, SeededPlayer&, int) {
                        const auto& services = game.services();
                        services.shop.buy(services.products.getProduct(game::kProductAvatarSetMerlin),
                                          {.isIAP = true});
                    },
                .check =
                    [](TestGame& game, const std::string&, const std::string&) {
                        const auto& services = game.services();
                        const zm::Product* set = services.products.getProduct(game::kProductAvatarSetMerlin);
                        const bool owned = services.credits.getCredits(game::kCreditAvatarSetMerlin) != 0;
                        EXPECT_EQ(services.credits.getCredits(game::kCreditNoAds) != 0, owned)
                            << "the set and the end of the ads were split";
                        EXPECT_EQ(services.products.getPurchaseCount(*set) > 0, owned)
                            << "the set and its count were split";
                        for (const auto& category : game::CharacterCustomizationConfig::categories)
                            for (const game::EquipmentGroup* group :
                                 game.services().equipmentShop.getEquipmentGroupsByCategory(
                                     category.categoryName))
                                EXPECT_TRUE(group->product() != set || group->isLocked() != owned)
                                    << "the set's " << group->getName() << " and its credit were split";
                    }};
    if (name == "Change")
        // The change of destiny and the decision taken in its place reach the disk together or not at all.
        return {.name = std::string(name),
                .before = recorded.seasonOver,
                .approach =
                    [](SeededPlayer& player) {
                        EXPECT_TRUE(player.playUntil([&] { return player.hasReachedAnEnding(); }, 20));
                    },
                .act =
                    [](TestGame& game, SeededPlayer& player, int news) {
                        player.changeDestiny();
                        const std::string line = fmt::format("reopened {}\n", Progress::of(game).days);
                        static_cast<void>(::write(news, line.data(), line.size()));
                        if (player.playUntil([&] { return player.hasReachedAnEnding(); }, 200))
                            static_cast<void>(::write(news, "decided 1\n", 10));
                    },
                .rewinds = true,
                .check =
                    [](TestGame& game, const std::string& unheld, const std::string& told) {
                        // A player who leaves before deciding again may find the day reopened; one who has
                        // decided it must not. Without a lock, the day that the change reopened is the last.
                        if (newsOf(told, "decided") == 0)
                            return;
                        const std::size_t reopened = newsOf(unheld, "reopened");
                        ASSERT_GT(reopened, 0U) << "the change of destiny reopened no day";
                        const game::GameDB& gameDB = game.services().gameDB;
                        std::vector<int> days;
                        for (const auto& season : gameDB.getSavedSeasons())
                            for (const int day : gameDB.getSavedEntryIds(season.id))
                                days.push_back(day);
                        ASSERT_FALSE(days.empty());
                        const bool decided = gameDB.getSavedPath(days.back()).back().options.empty();
                        EXPECT_TRUE(decided || days.size() != reopened)
                            << "the change reached the disk without the decision taken in its place";
                    }};
    if (name == "MusicSwitch")
        // A switch that the player flipped is as it was left at the next start, or the player was told that
        // it can't be saved.
        return {.name = std::string(name),
                .before = activity("Decision").before,
                .act =
                    [](TestGame& game, SeededPlayer&, int news) {
                        const Subscription telling = game.services().databases.onTrouble.connect(
                            [news](const zm::SaveTrouble& trouble) {
                                if (trouble.kind == zm::SaveTrouble::Kind::NotSaving)
                                    static_cast<void>(::write(news, "told 1\n", 7));
                            });
                        // As the settings screen does as it opens, which writes the language's file first.
                        zm::ZMI18n& i18n = game.services().i18n;
                        static_cast<void>(i18n.setLocale(i18n.getLocale()));
                        zm::ZMAudio& audio = game.services().audio;
                        audio.setEnableBgm(!audio.getEnableBgm());
                        // One more than the switch's state, since no news reads as 0.
                        const std::string line = fmt::format("music {}\n", audio.getEnableBgm() ? 2 : 1);
                        static_cast<void>(::write(news, line.data(), line.size()));
                    },
                .check =
                    [](TestGame& game, const std::string&, const std::string& told) {
                        const bool on = game.services().audio.getEnableBgm();
                        EXPECT_TRUE(newsOf(told, "music") == (on ? 2U : 1U) || newsOf(told, "told") > 0)
                            << "the music switch was lost with nothing told";
                    }};
    const Playthrough::Activity& watering = activity("Watering");
    return {.name = std::string(name),
            .before = recorded.start,
            .kept = watering.before,
            .approach =
                [&watering](SeededPlayer& player) {
                    for (int step = 0; step < watering.step; ++step)
                        player.step();
                },
            .act = [](TestGame&, SeededPlayer& player, int) { player.step(); }};
}

struct Held {
    const char* scene;
    const char* store;
};

class HeldThrough : public testing::TestWithParam<Held> {};

/// The store is held from the scene's first write, and let go before one of its later writes, picked by the
/// seed, or only after it all, once the game has been sent to the background. The next start holds all that
/// the player had before it, and whatever the scene keeps of its work is kept whole.
TEST_P(HeldThrough, NothingIsWrittenOverOrSplitWhereverItIsLetGo) {
    const std::string store = GetParam().store;
    const Scene played = scene(GetParam().scene);
    ASSERT_TRUE(played.kept.files.contains(store));
    const TestFolders folders;
    const std::uint64_t playSeed = Playthrough::recorded().seed;
    const auto playHeld = [&](long letGoAt, bool holds = true) {
        played.before.restore(folders);
        return runInChild(folders, [&](StorageFaults& faults, int news) {
            TestGame game(folders, {.now = played.before.now, .seed = playSeed}, TestGame::Player::New);
            game.finishLoading();
            const Subscription announcing = announcePurchases(game, news, "bought ");
            SeededPlayer player(game, playSeed);
            played.approach(player);
            Holder holder(folders.documents.path() / store);
            faults.arm(Fault::None, std::numeric_limits<long>::max());
            // Taken at the scene's first write, or at the first after it that finds the store free.
            bool letGo = false;
            faults.beforeEach([&](long write) {
                if (letGo || !holds)
                    return;
                if (!holder.isHeld())
                    static_cast<void>(holder.take());
                else if (write >= letGoAt && letGoAt > 0)
                    letGo = (holder.letGo(), true);
            });
            played.act(game, player, news);
            game.wait(3s);
            game.engine().suspend();
        });
    };
    played.kept.restore(folders);
    const Holdings before = holdingsAtTheNextStart(folders, played.kept.now - kAway);

    const ChildEnding unheld = playHeld(0, false);
    ASSERT_NE(unheld.kind, ChildEnding::Kind::Broke) << "The game " << unheld.description;
    const auto expectKept = [&](const ChildEnding& ending) {
        ASSERT_NE(ending.kind, ChildEnding::Kind::Broke) << "The game " << ending.description;
        const Holdings after = holdingsAtTheNextStart(folders, played.before.now, [&](TestGame& game) {
            played.check(game, unheld.told, ending.told);
            std::istringstream lines(ending.told);
            for (std::string line; std::getline(lines, line);) {
                std::istringstream words(line);
                std::string word;
                std::string name;
                int count = 0;
                if (!(words >> word >> name >> count) || word != "bought")
                    continue;
                const zm::Product* product = game.services().products.getProduct(name);
                EXPECT_TRUE(product && game.services().products.getPurchaseCount(*product) >= count)
                    << "the purchase of " << name << " was announced and lost";
            }
        });
        after.expectKeeps(before, played.rewinds);
    };
    const ChildEnding whole = playHeld(0);
    {
        SCOPED_TRACE(fmt::format("{} held through {}, never let go", store, played.name));
        expectKept(whole);
    }
    if (testing::Test::HasFailure())
        return;
    const std::vector<long> moments = releases(std::max(1L, whole.writes), store + played.name);
    for (const long at : moments) {
        SCOPED_TRACE(fmt::format("{} held through {}, let go before write {} of {}, seed {}", store,
                                 played.name, at, whole.writes, firstSeed()));
        expectKept(playHeld(at));
        if (testing::Test::HasFailure())
            return;
    }
    fmt::print("{} held through {}: let go at {} of {} writes, and never\n", store, played.name,
               moments.size(), whole.writes);
}

std::vector<Held> everyHold() {
    std::vector<Held> all;
    for (const char* scene : {"SetPurchase", "Change", "Watering"})
        for (const char* store : kStores)
            all.push_back({scene, store});
    // The settings lie in one store alone.
    all.push_back({"MusicSwitch", "tables.db"});
    return all;
}

INSTANTIATE_TEST_SUITE_P(Scenes, HeldThrough, testing::ValuesIn(everyHold()),
                         [](const testing::TestParamInfo<Held>& param) {
                             return testName(std::string(param.param.scene) + param.param.store);
                         });

/// A moment of another program's lock, as the seed picks it: before which write it is taken (0 for before the
/// start), how, and for how long. A start waits longer than a step, so a lock that it meets may last longer.
struct Moment {
    long write = 0;
    HeldLock::Kind kind = HeldLock::Kind::Exclusive;
    std::chrono::milliseconds length{};

    static Moment pick(Random& random, long writes, bool atStart) {
        // A start's frames after the first are steps, and its holder shortens what it meets there.
        const int longest = atStart ? 3000 : 1000;
        return {.write = random.integer(atStart ? 0 : 1, static_cast<int>(std::max(1L, writes))),
                .kind = random.integer(0, 1) == 0 ? HeldLock::Kind::Exclusive : HeldLock::Kind::Shared,
                .length = std::chrono::milliseconds(random.integer(20, longest))};
    }

    [[nodiscard]] std::string describe(const std::string& store) const {
        return fmt::format("{} {} for {} ms before write {}", store,
                           kind == HeldLock::Kind::Exclusive ? "held" : "read", length.count(), write);
    }
};

/// Takes the lock at its moment, or at the first write after it that finds the store free, and lets it go
/// on its own once its length has passed.
class MomentaryHolder {
public:
    MomentaryHolder(std::filesystem::path file, Moment moment) : file_(std::move(file)), moment_(moment) {}

    /// From the first frame on, a lock lasts no longer than a step waits.
    void startIsOver() { longest_ = kLongestAtAStep; }

    void beforeWrite(long write) {
        if (lock_ || write < moment_.write)
            return;
        try {
            lock_.emplace(file_, moment_.kind, std::min(moment_.length, longest_));
        } catch (const Error&) {
            // The game is in the middle of its own transaction on the store.
        }
    }
    [[nodiscard]] bool tookIt() const { return lock_.has_value(); }

private:
    static constexpr std::chrono::milliseconds kLongestAtAStep{1000};

    std::filesystem::path file_;
    Moment moment_;
    std::chrono::milliseconds longest_ = std::chrono::milliseconds::max();
    std::optional<HeldLock> lock_;
};

/// Nothing of a run that met a lock within what the game waits out is refused, told or lost: it is told
/// nothing, and the next start holds just what a run without the lock leaves.
void expectOnlyAWait(TestGame& game) {
    EXPECT_THAT(game.services().databases.troubles(), IsEmpty()) << "a lock of a moment was told";
}

class HeldForAMomentAtStart : public testing::TestWithParam<const char*> {};

/// Each store is held, or read as a backup reads it, for a moment that the seed picks in the start of a
/// season's saves.
TEST_P(HeldForAMomentAtStart, CostsOnlyAWait) {
    const std::string store = GetParam();
    const Snapshot& saves = Playthrough::recorded().seasonOver;
    ASSERT_TRUE(saves.files.contains(store));
    const TestFolders folders;
    const auto start = [&](std::optional<Moment> moment) {
        saves.restore(folders);
        return runInChild(folders, [&](StorageFaults& faults, int) {
            MomentaryHolder holder(folders.documents.path() / store, moment.value_or(Moment()));
            faults.arm(Fault::None, std::numeric_limits<long>::max());
            if (moment) {
                holder.beforeWrite(0);
                faults.beforeEach([&](long write) { holder.beforeWrite(write); });
            }
            TestGame game(folders, {.now = saves.now}, TestGame::Player::New);
            holder.startIsOver();
            game.finishLoading();
            game.wait(2s);
            expectOnlyAWait(game);
            game.engine().suspend();
        });
    };
    const ChildEnding free = start(std::nullopt);
    ASSERT_NE(free.kind, ChildEnding::Kind::Broke) << "The game " << free.description;
    const std::string unheld = holdingsAtTheNextStart(folders, saves.now).describe();

    Random random(firstSeed() * 1'000'033 + std::hash<std::string>()(store));
    const long tries = isFull() ? 12 : kShortReleases;
    for (long round = 0; round < tries; ++round) {
        const Moment moment = Moment::pick(random, free.writes, true);
        SCOPED_TRACE(fmt::format("{} at the start, seed {}", moment.describe(store), firstSeed()));
        const ChildEnding ending = start(moment);
        ASSERT_NE(ending.kind, ChildEnding::Kind::Broke) << "The game " << ending.description;
        EXPECT_EQ(holdingsAtTheNextStart(folders, saves.now).describe(), unheld);
        if (testing::Test::HasFailure())
            return;
    }
    fmt::print("{} held for a moment at the start: {} moments among {} writes\n", store, tries, free.writes);
}

INSTANTIATE_TEST_SUITE_P(Stores, HeldForAMomentAtStart, testing::ValuesIn(kStores),
                         [](const testing::TestParamInfo<const char*>& param) {
                             return testName(param.param);
                         });

class HeldForAMomentThrough : public testing::TestWithParam<Held> {};

/// Each store is held, or read, for a moment that the seed picks in a set's purchase, a change of destiny and
/// the decision after it, or a watering.
TEST_P(HeldForAMomentThrough, CostsOnlyAWait) {
    const std::string store = GetParam().store;
    const Scene played = scene(GetParam().scene);
    ASSERT_TRUE(played.kept.files.contains(store));
    const TestFolders folders;
    const std::uint64_t playSeed = Playthrough::recorded().seed;
    const auto play = [&](std::optional<Moment> moment) {
        played.before.restore(folders);
        return runInChild(folders, [&](StorageFaults& faults, int news) {
            TestGame game(folders, {.now = played.before.now, .seed = playSeed}, TestGame::Player::New);
            game.finishLoading();
            SeededPlayer player(game, playSeed);
            played.approach(player);
            MomentaryHolder holder(folders.documents.path() / store, moment.value_or(Moment()));
            faults.arm(Fault::None, std::numeric_limits<long>::max());
            if (moment)
                faults.beforeEach([&](long write) { holder.beforeWrite(write); });
            played.act(game, player, news);
            game.wait(3s);
            expectOnlyAWait(game);
            game.engine().suspend();
        });
    };
    const ChildEnding free = play(std::nullopt);
    ASSERT_NE(free.kind, ChildEnding::Kind::Broke) << "The game " << free.description;
    const std::string unheldNews = free.told;
    const std::string unheld = holdingsAtTheNextStart(folders, played.before.now).describe();

    Random random(firstSeed() * 1'000'037 + std::hash<std::string>()(store + played.name));
    const long tries = isFull() ? 12 : kShortReleases;
    for (long round = 0; round < tries; ++round) {
        const Moment moment = Moment::pick(random, free.writes, false);
        SCOPED_TRACE(fmt::format("{} through {}, seed {}", moment.describe(store), played.name, firstSeed()));
        const ChildEnding ending = play(moment);
        ASSERT_NE(ending.kind, ChildEnding::Kind::Broke) << "The game " << ending.description;
        EXPECT_EQ(ending.told, unheldNews) << "the run went otherwise than without the lock";
        EXPECT_EQ(holdingsAtTheNextStart(folders, played.before.now).describe(), unheld);
        if (testing::Test::HasFailure())
            return;
    }
    fmt::print("{} held for a moment through {}: {} moments among {} writes\n", store, played.name, tries,
               free.writes);
}

INSTANTIATE_TEST_SUITE_P(Scenes, HeldForAMomentThrough, testing::ValuesIn(everyHold()),
                         [](const testing::TestParamInfo<Held>& param) {
                             return testName(std::string(param.param.scene) + param.param.store);
                         });

} // namespace
} // namespace mw::test::soak
