/*
 * Plays the game once with a fixed seed and keeps, for each kind of activity, the saves as they
 * were just before the step that first did it. A fault test can put such a snapshot back, repeat
 * the activity under a fault and ask its `done` whether it happened again. The recording is made
 * on first use and shared by the whole process, so its callers see the same steps. What a fault
 * leaves behind is judged in two ways: SQLite's own integrity check on each database, and a fresh
 * game that has to play on from the saves.
 */
#include "soak/Soak.h"

#include "engine/time/WallClock.h"
#include "game/Configs/GameDB.h"
#include "game/Managers/FlowerVaseManager/FlowerVaseManager.h"
#include "game/Managers/Reward/EnergyManager.h"
#include "soak/StorageFaults.h"
#include "zmlibrary/monetisation/shop/ZMProducts.h"
#include "zmlibrary/monetisation/shop/ZMShop.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace mw::test::soak {
namespace {

namespace fs = std::filesystem;

// Doesn't follow firstSeed(), so another MOONWARDEN_SOAK_SEED leaves the recorded steps alone.
constexpr std::uint64_t kRecordedSeed = 1;
constexpr int kMostRecordedSteps = 1'500;

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The header's text is 15 characters and a zero byte, and the zero isn't compared. An empty or
// shorter file gives a shorter head and so answers false.
bool isDatabase(const fs::path& file) {
    const std::string head = readFile(file).substr(0, 16);
    return head.starts_with("SQLite format 3");
}

std::size_t savedDays(const game::GameDB& gameDB) {
    std::size_t days = 0;
    for (const auto& season : gameDB.getSavedSeasons())
        days += gameDB.getSavedEntryIds(season.id).size();
    return days;
}

} // namespace

// The listener owns a copy of `before`, since a view could outlive its text, but refers to the
// game's products, so the subscription must not outlast `game`.
Subscription announcePurchases(TestGame& game, int news, std::string_view before) {
    return game.services().notifications.registerListener(
        zm::kNotificationDidBuy, [news, before = std::string(before),
                                  &products = game.services().products](const zm::Product* product) {
            const std::string line =
                fmt::format("{}{} {}\n", before, product->name, products.getPurchaseCount(*product));
            // The line goes to the kernel in one call with no buffer in between, so a process
            // killed right afterwards has still delivered it.
            static_cast<void>(::write(news, line.data(), line.size()));
        });
}

bool isFull() {
    const char* size = std::getenv("MOONWARDEN_SOAK");
    return size && std::string_view(size) == "full";
}

std::uint64_t firstSeed() {
    const char* seed = std::getenv("MOONWARDEN_SOAK_SEED");
    return seed ? std::strtoull(seed, nullptr, 10) : 1;
}

std::vector<long> sample(long last, long count) {
    std::vector<long> picked;
    // A count that covers the range gives each number once, and a `last` of 0 gives none.
    if (isFull() || count >= last) {
        for (long n = 1; n <= last; ++n)
            picked.push_back(n);
        return picked;
    }
    // With last 100 and count 4 the picks are 1, 34, 67 and 100, so both ends are included. As
    // count is below last here, the picks rise and none repeats. A count of 1 picks just 1, where
    // max() prevents a division by zero.
    for (long i = 0; i < count; ++i)
        picked.push_back(1 + i * (last - 1) / std::max(1L, count - 1));
    return picked;
}

// Holds the bytes in memory under paths relative to the documents folder, so they can be restored
// into another TestFolders. Folders without files leave no trace.
Snapshot Snapshot::take(const TestFolders& folders, TestGame& game) {
    Snapshot snapshot{.now = game.engine().wallClock().now()};
    for (const auto& entry : fs::recursive_directory_iterator(folders.documents.path()))
        if (entry.is_regular_file())
            snapshot.files[fs::relative(entry.path(), folders.documents.path()).string()] =
                readFile(entry.path());
    return snapshot;
}

void Snapshot::restore(const TestFolders& folders) const {
    const fs::path& folder = folders.documents.path();
    std::error_code failed;
    fs::remove_all(folder, failed);
    fs::create_directories(folder);
    // The check looks at the result rather than at `failed`: leftovers would mix with the restored
    // saves, such as a journal beside a database that it doesn't belong to.
    if (!fs::is_empty(folder))
        throw Error("The saves cannot be cleared: " + failed.message());
    for (const auto& [name, bytes] : files)
        folders.documents.write(name, bytes);
}

// Looks at vase 1 alone. Without that vase, `planted` and `producing` stay false.
Progress Progress::of(TestGame& game) {
    const auto& services = game.services();
    Progress progress{.days = savedDays(services.gameDB), .energy = services.energy.getCurrentCredits()};
    if (const game::FlowerVase* vase = services.flowerVases.getFlowerVase(1)) {
        progress.planted = vase->getFlowerInfo() != nullptr;
        progress.producing = vase->remainingSeconds().has_value();
    }
    return progress;
}

const Playthrough& Playthrough::recorded() {
    // The initialiser runs once, on the first call, and later calls return the same object. If it
    // throws, the next call records anew.
    static const Playthrough playthrough = [] {
        using Tally = SeededPlayer::Tally;
        struct Kind {
            const char* name;
            std::function<bool(const Progress& before, const Progress& after, const Tally& tally,
                               const std::set<std::string>& changed)>
                happened;
        };
        // Each test sees one step: the progress on either side of it, what the tally gained and
        // which files were written. Planting and Watering need the change itself, so a vase that
        // was planted before doesn't count.
        const Kind kinds[] = {
            {"Dressing",
             [](auto&, auto&, auto&, auto& changed) { return changed.contains("characterSave.sqlite"); }},
            {"Decision", [](auto& before, auto& after, auto&, auto&) { return after.days > before.days; }},
            {"Planting",
             [](auto& before, auto& after, auto&, auto&) { return after.planted && !before.planted; }},
            {"Watering",
             [](auto& before, auto& after, auto&, auto&) { return after.producing && !before.producing; }},
            {"Reward", [](auto&, auto&, auto& tally, auto&) { return tally.videos > 0; }},
            {"Purchase", [](auto&, auto&, auto& tally, auto&) { return tally.packs > 0; }},
        };

        Playthrough recording{.seed = kRecordedSeed};
        const TestFolders folders;
        // Stands before the game so that it sees the game's first writes and outlives it. A second
        // watch is refused with an exception, so the first call of recorded() must come while no
        // other StorageFaults exists.
        StorageFaults watch(folders.documents.path());
        TestGame game(folders, {.seed = kRecordedSeed}, TestGame::Player::New);
        recording.start.now = game.engine().wallClock().now();
        game.finishLoading();
        SeededPlayer player(game, kRecordedSeed);
        std::set<std::string> seen;
        for (int step = 0; step < kMostRecordedSteps && !player.hasReachedAnEnding(); ++step) {
            // Taken before each step, because whether the step is the first of its kind is known
            // only afterwards.
            const Snapshot snapshot = Snapshot::take(folders, game);
            const Progress before = Progress::of(game);
            const Tally tallyBefore = player.tally();
            // Sets no fault, but empties the list of changed files, so that changedFiles() below
            // speaks of this step alone.
            watch.arm(StorageFaults::Fault::None, 0);
            player.step();
            const Progress after = Progress::of(game);
            // The player's tally runs on through the play. With 2 videos before the step and 3
            // after it, this one holds 1.
            const Tally tally{.videos = player.tally().videos - tallyBefore.videos,
                              .packs = player.tally().packs - tallyBefore.packs};
            // One step can be the first of several kinds. Each then gets an activity of its own
            // with the same snapshot and step number.
            for (const Kind& kind : kinds)
                if (!seen.contains(kind.name) && kind.happened(before, after, tally, watch.changedFiles())) {
                    seen.insert(kind.name);
                    recording.activities.push_back(
                        {.name = kind.name,
                         .step = step,
                         .before = snapshot,
                         .progress = before,
                         .after = after,
                         .done = [happened = kind.happened, before](const Progress& now, const Tally& counted,
                                                                    const std::set<std::string>& changed) {
                             // Works on copies of the test and of `before`, since `kinds` and the
                             // loop's variables are gone when a caller asks.
                             return happened(before, now, counted, changed);
                         }});
                }
        }
        if (!player.hasReachedAnEnding())
            throw Error("The recorded player did not reach an ending: " + player.whereabouts());
        recording.seasonOver = Snapshot::take(folders, game);
        return recording;
    }();
    return playthrough;
}

// Looks at the folder's own files and not at those in subfolders. Files with ".damaged" in their
// names are passed over, whatever they hold.
std::map<std::string, std::string> integrityFailures(const fs::path& folder) {
    std::map<std::string, std::string> failures;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file() || !isDatabase(entry.path()) || name.find(".damaged") != name.npos)
            continue;
        sqlite3* connection = nullptr;
        std::string verdict = "cannot be opened";
        if (sqlite3_open_v2(entry.path().c_str(), &connection, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* check = nullptr;
            // A sound database answers with the single row "ok". Otherwise the first row is kept
            // as the verdict, or SQLite's error message if the check could not run at all.
            if (sqlite3_prepare_v2(connection, "pragma integrity_check", -1, &check, nullptr) == SQLITE_OK &&
                sqlite3_step(check) == SQLITE_ROW)
                verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
            else
                verdict = sqlite3_errmsg(connection);
            sqlite3_finalize(check);
        }
        // A failed open can leave a connection to release as well, so this stands outside the
        // branch. A null connection is accepted.
        sqlite3_close_v2(connection);
        if (verdict != "ok")
            failures[name] = verdict;
    }
    return failures;
}

void expectPlayable(const TestFolders& folders, WallTime now,
                    const std::function<void(TestGame&)>& alsoCheck) {
    TestGame game(folders, {.now = now}, TestGame::Player::New);
    game.finishLoading();
    EXPECT_THAT(integrityFailures(folders.documents.path()), testing::IsEmpty());

    const game::GameDB& gameDB = game.services().gameDB;
    for (const auto& season : gameDB.getSavedSeasons()) {
        // The last day may still be in play and is left out: of three days, the first two are
        // checked. Writing `day + 1 < size` also keeps an empty list from wrapping below zero.
        const std::vector<int> days = gameDB.getSavedEntryIds(season.id);
        // A day that has a day after it was decided to its end, with nothing half saved.
        for (std::size_t day = 0; day + 1 < days.size(); ++day)
            EXPECT_TRUE(gameDB.getSavedPath(days[day]).back().options.empty()) << "day " << day + 1;
    }
    if (alsoCheck)
        alsoCheck(game);

    // Counted after `alsoCheck`, so that a day it may have added doesn't pass for the player's
    // progress.
    const std::size_t days = savedDays(gameDB);
    SeededPlayer player(game, firstSeed() + 7);
    EXPECT_TRUE(
        player.playUntil([&] { return savedDays(gameDB) > days || player.hasReachedAnEnding(); }, 600))
        << player.whereabouts();
}

} // namespace mw::test::soak
