#include "support/style/TestStyle.h"

#include <benchmark/benchmark.h>

namespace mw::zm {
namespace {

/// A function of its own, so that scripts/bench can count the instructions of a layout alone.
[[gnu::noinline]] void layOut(test::TestStyle& device, const TextParams& params) {
    benchmark::DoNotOptimize(device.services().style.newText(params));
}

void layingOutWords(benchmark::State& state) {
    const test::TestFolders folders;
    folders.addShippedResources();
    test::TestStyle device(folders);

    std::string words;
    for (int count = 0; count < state.range(0); count += 5)
        words += "Moonlight kept her garden awake. ";
    const TextParams params{.style = TextStyle{"Neuton-Light", 15}, .label = words, .width = 280};
    // The first reads the font's pictures, which later ones share.
    benchmark::DoNotOptimize(device.services().style.newText(params));
    for ([[maybe_unused]] auto _ : state)
        layOut(device, params);

    device.engine().stage().insert(device.services().style.newText(params));
    Batch batch;
    device.engine().draw(batch);
    state.counters["drawCalls"] = static_cast<double>(batch.calls().size());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(layingOutWords)->Arg(500)->Arg(2'000)->Arg(8'000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace
} // namespace mw::zm
