#include "base/Json.h"
#include "support/storage/TestStorage.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>

namespace mw::zm {
namespace {

struct Page : Persistent {
    int id = 0;
    std::string text;

    static constexpr std::string_view kTable = "page";
    static constexpr std::tuple kColumns{Column{"id", &Page::id}, Column{"text", &Page::text}};
};

void findRowByKey(benchmark::State& state) {
    constexpr int kPages = 10'000;
    const test::ScratchFolder folder;
    test::runSql(folder.path() / "book.sqlite", R"(
        create table page (id integer primary key, text text);
        with recursive n(id) as (select 1 union all select id + 1 from n limit )" +
                                                    std::to_string(kPages) + R"()
        insert into page select id, hex(zeroblob(50)) from n)");
    Database database(folder.path() / "book.sqlite", {.readOnly = true});
    const Table<Page> pages(database);
    int visit = 0;
    for ([[maybe_unused]] const auto step : state)
        benchmark::DoNotOptimize(pages.find(visit++ % kPages + 1).value());
}
BENCHMARK(findRowByKey)->Unit(benchmark::kMicrosecond);

/// Mostly the disk's time: every change is synced.
void saveCredit(benchmark::State& state) {
    const test::TestFolders folders;
    const test::TestStorage game(folders);
    for ([[maybe_unused]] const auto step : state)
        game.services().credits.addCredits("energy");
}
BENCHMARK(saveCredit)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The most that this process has held resident, in MiB.
double residentPeakMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            return std::stod(line.substr(6)) / 1024;
    return 0;
}

/// Runs `make` in a child, so that this process never holds what it makes.
void inChild(const std::function<void()>& make) {
    if (const pid_t child = ::fork(); child == 0) {
        make();
        ::_exit(0);
    } else {
        ::waitpid(child, nullptr, 0);
    }
}

/// The saves of a player who has played a little, in a folder of their own, for `craft` to change.
std::filesystem::path playedSaves(const test::TestFolders& folders) {
    test::TestStorage(folders).services().credits.addCredits("energy");
    std::filesystem::path saves = folders.temporary.path() / "saves";
    std::filesystem::copy(folders.documents.path(), saves, std::filesystem::copy_options::recursive);
    return saves;
}

/// Starts on the saves again and again, and reports the most that the process and SQLite held.
void startOn(benchmark::State& state, const test::TestFolders& folders, const std::filesystem::path& saves) {
    static_cast<void>(sqlite3_memory_highwater(1));
    for ([[maybe_unused]] const auto step : state) {
        state.PauseTiming();
        std::filesystem::remove_all(folders.documents.path());
        std::filesystem::copy(saves, folders.documents.path(), std::filesystem::copy_options::recursive);
        state.ResumeTiming();
        const test::TestStorage game(folders);
        benchmark::DoNotOptimize(game.services().credits.getCredits("energy"));
    }
    state.counters["residentMiB"] = residentPeakMiB();
    state.counters["sqliteMiB"] = static_cast<double>(sqlite3_memory_highwater(0)) / (1 << 20);
}

/// A start on a store whose credits' row holds a text of the given size in MiB, or, for 0, the usual
/// document: a crafted one is refused by its size, before it is read.
void startBesideHugeRow(benchmark::State& state) {
    const test::TestFolders folders;
    const std::filesystem::path saves = playedSaves(folders);
    if (state.range(0) > 0)
        inChild([&] {
            test::runSql(saves / "tables.db", fmt::format("update tabletodb set content = hex(zeroblob({})) "
                                                          "where file = 'ZMCreditsFile.json'",
                                                          state.range(0) << 19));
        });
    startOn(state, folders, saves);
}
BENCHMARK(startBesideHugeRow)->Arg(0)->Arg(100)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

/// A start beside a record of what is untold of the given size in MiB, a sound list of short entries, or, for
/// 0, none: a crafted one is taken for damage by its size, before it is read.
void startBesideHugeRecord(benchmark::State& state) {
    const test::TestFolders folders;
    const std::filesystem::path saves = playedSaves(folders);
    if (state.range(0) > 0)
        inChild([&] {
            std::string record = "[";
            while (record.size() < static_cast<std::size_t>(state.range(0)) << 20)
                record += R"({"name":"a","keptAs":"b"},)";
            record.back() = ']';
            std::ofstream(saves / "untoldSetAside.json", std::ios::binary) << record;
        });
    startOn(state, folders, saves);
}
BENCHMARK(startBesideHugeRecord)
    ->Arg(0)
    ->Arg(100)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

/// A document of many small members, as one made to hold up a start would be: the time should grow with its
/// size alone.
void readManyMembers(benchmark::State& state) {
    std::string text = "{";
    for (int member = 0; member < state.range(0); ++member)
        text += fmt::format(R"({}"m{}":{{"a":[1]}})", member == 0 ? "" : ",", member);
    text += '}';
    for ([[maybe_unused]] const auto step : state)
        benchmark::DoNotOptimize(parseJson(text).ok());
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(readManyMembers)
    ->RangeMultiplier(2)
    ->Range(12'500, 200'000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace mw::zm
