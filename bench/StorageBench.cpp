#include "support/storage/TestStorage.h"

#include <benchmark/benchmark.h>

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

} // namespace
} // namespace mw::zm
