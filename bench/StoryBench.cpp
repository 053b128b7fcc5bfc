#include "engine/render/Batch.h"
#include "engine/system/Files.h"
#include "game/Configs/GameDB.h"
#include "game/Managers/Reward/EnergyManager.h"
#include "game/Screens/ContentEntry/ContentEntry.h"
#include "game/Screens/ContentEntrySelection/ContentEntrySelection.h"
#include "support/app/TestGame.h"
#include "support/game/StoryFiles.h"
#include "support/storage/TestStorage.h"
#include "zmlibrary/storage/ZMSettingsFile.h"
#include "zmlibrary/storage/sql/Databases.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

namespace mw::game {
namespace {

/// Days of a page each, with two options, of which the player has reached the last.
void shipReadStory(const test::TestFolders& folders, std::int64_t days) {
    const std::string withDays = fmt::format(
        "with recursive day(n) as (select 1 union all select n + 1 from day where n < {}) ", days);
    test::shipStory(folders.resources.path(), fmt::format(R"sql(
        insert into season (id) values (1);
        {0} insert into entry (id, day, background, image, sound, entrygroup, season_id)
            select n, n, 'Garden', 'season1_entry1', 'MainTheme', n, 1 from day;
        insert into option (id, "order", entry_id, next_entrygroup)
            select 2 * id + k, k + 1, id, id + 1 from entry, (select 0 as k union select 1);
        insert into i18n (id, en) select 'Season1Entry' || id || 'Title', 'A Day' from entry;
        insert into i18n (id, en) select 'Season1Entry' || id || 'Text',
            replace(printf('%.100c', '~'), '~', 'So it went on. ') from entry;
        insert into i18n (id, en) select 'Season1Option' || id || 'Title', 'Go on' from option;)sql",
                                                          withDays));
    test::runSql(folders.resources.path() / "assets/Database/save.sqlite", fmt::format(R"sql(
        {0} insert into savedentry select n, 'true', 1, n, n + 1, 1 from day;
        update savedentry set option_order = null, next_saved_entry_id = null where id = {1};
        insert into savedoption (option_id, savedentry_id) select 2 * id, id from savedentry where id < {1};)sql",
                                                                                       withDays, days));
}

/// A function of its own, so that scripts/bench can count the instructions of building a screen alone.
[[gnu::noinline]] void openScreen(test::TestGame& game, const zm::Route& route) {
    game.open(route);
}

/// Building and starting a screen, and its first frame, with the last screen's pictures let go as in play.
/// The first build, which reads what later ones share, is not timed.
void build(benchmark::State& state, test::TestGame& game, const zm::Route& route) {
    game.services().settings.write("ReadCount", 1);
    game.open(route);
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        game.services().mainStack.popAllContents();
        game.frames();
        state.ResumeTiming();
        openScreen(game, route);
    }
    game.settle();
    Batch batch;
    game.engine().draw(batch);
    state.counters["drawCalls"] = static_cast<double>(batch.calls().size());
}

void buildInLongStory(benchmark::State& state, bool list) {
    const test::TestFolders folders;
    shipReadStory(folders, state.range(0));
    test::TestGame game(folders);
    game.finishLoading();
    build(state, game,
          list ? zm::Route::to<ContentEntrySelection>({1})
               : zm::Route::to<ContentEntry>({static_cast<int>(state.range(0))}));
}
BENCHMARK_CAPTURE(buildInLongStory, entryList, true)->Arg(20)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(buildInLongStory, entry, false)->Arg(20)->Arg(2000)->Unit(benchmark::kMillisecond);

// Each of these is a function of its own, so that scripts/bench can count the instructions of what is timed
// alone: `valgrind --tool=callgrind --collect-atstart=no --toggle-collect=...`.

/// The whole start of a returning player, up to the loading screen.
[[gnu::noinline]] void startReturning(const test::TestFolders& folders) {
    const test::TestGame game(folders);
}

/// Opening the story's save as a start does, with the checks that read all of it.
[[gnu::noinline]] void openStorySave(Files& files) {
    Diagnostics diagnostics;
    zm::Databases databases(files, diagnostics);
    benchmark::DoNotOptimize(GameDB::holdsProgress(databases, files));
}

/// Of a player who has read the story to its end. The first start, which lays out the saves, is not timed.
void startInLongStory(benchmark::State& state) {
    const test::TestFolders folders;
    shipReadStory(folders, state.range(0));
    { const test::TestGame first(folders); }
    for ([[maybe_unused]] auto _ : state)
        startReturning(folders);
}
BENCHMARK(startInLongStory)->Arg(20)->Arg(2000)->Unit(benchmark::kMillisecond);

void openLongSave(benchmark::State& state) {
    const test::TestFolders folders;
    shipReadStory(folders, state.range(0));
    { const test::TestGame first(folders); }
    Files files({.resources = folders.resources.path(),
                 .documents = folders.documents.path(),
                 .temporary = folders.temporary.path(),
                 .caches = folders.temporary.path() / "caches"});
    for ([[maybe_unused]] auto _ : state)
        openStorySave(files);
}
BENCHMARK(openLongSave)->Arg(20)->Arg(2000)->Unit(benchmark::kMillisecond);

/// One day of the shipped story with all its decisions taken, which is when its page is longest.
void buildShippedEntry(benchmark::State& state) {
    const test::TestFolders folders;
    test::TestGame game(folders);
    game.finishLoading();
    GameDB& story = game.services().gameDB;
    // The first option of every day, at no cost.
    EnergyPurse& energy = game.services().energy.purse();
    while (!story.getSeasonComplete(1)) {
        const int id = story.getLastSavedEntry()->id;
        std::ignore = *story.decide({id, story.getSavedPath(id).back().options.at(0).id}, energy);
    }
    build(state, game, zm::Route::to<ContentEntry>({static_cast<int>(state.range(0))}));
}
BENCHMARK(buildShippedEntry)->DenseRange(1, 20)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace mw::game
