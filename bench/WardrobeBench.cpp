#include "engine/render/Batch.h"
#include "game/Screens/ContentCharacterCustomization/ContentCharacterCustomization.h"
#include "support/app/TestGame.h"

#include <benchmark/benchmark.h>

#include <set>

namespace mw::game {
namespace {

/// From the push to the first batched frame, without the graphics driver.
void openWardrobe(benchmark::State& state) {
    const test::TestFolders folders;
    test::TestGame game(folders);
    game.finishLoading();
    Batch batch;
    for (auto _ : state) {
        game.open(zm::Route::to<ContentCharacterCustomization>());
        game.engine().draw(batch);
    }
    state.counters["drawCalls"] = static_cast<double>(batch.calls().size());
}
BENCHMARK(openWardrobe)->Unit(benchmark::kMillisecond);

/// What the first drawing adds: reading each sheet that the screen shows.
void decodeWardrobeSheets(benchmark::State& state) {
    const test::TestFolders folders;
    test::TestGame game(folders);
    game.finishLoading();
    game.open(zm::Route::to<ContentCharacterCustomization>());
    Batch batch;
    game.engine().draw(batch);
    std::set<TexturePtr> sheets;
    for (const Batch::Call& call : batch.calls())
        if (call.material.texture)
            sheets.insert(call.material.texture);
    for (auto _ : state)
        for (const TexturePtr& sheet : sheets)
            benchmark::DoNotOptimize(sheet->fetch());
    state.counters["sheets"] = static_cast<double>(sheets.size());
}
BENCHMARK(decodeWardrobeSheets)->Unit(benchmark::kMillisecond);

/// Taps the tabs of the tops and of the hair in turn; each brings a row of cells and ten swatches.
void switchWardrobeCategory(benchmark::State& state) {
    const test::TestFolders folders;
    test::TestGame game(folders);
    game.finishLoading();
    game.open(zm::Route::to<ContentCharacterCustomization>());
    Batch batch;
    bool tops = false;
    for (auto _ : state) {
        game.tap((tops = !tops) ? Vec2{300, 175} : Vec2{20, 225});
        game.engine().draw(batch);
    }
    state.counters["drawCalls"] = static_cast<double>(batch.calls().size());
}
BENCHMARK(switchWardrobeCategory)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace mw::game
