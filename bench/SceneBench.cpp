#include "engine/render/Textures.h"
#include "engine/scene/Sprite.h"
#include "support/engine/TestEngine.h"

#include <benchmark/benchmark.h>

namespace mw {
namespace {

/// A function of its own, so that scripts/bench can count the instructions of a frame alone.
[[gnu::noinline]] void frame(Engine& engine, Batch& batch) {
    engine.tick();
    engine.draw(batch);
}

/// One frame of sprites that all move and animate: the tick and the batching, without the graphics driver.
void movingSprites(benchmark::State& state) {
    const test::TestFolders folders;
    folders.addImage("sheet.png", {32, 16});
    test::TestEngine device(folders);
    Engine& engine = device.engine();

    const auto sheet = std::make_shared<ImageSheet>(
        ImageSheet{*engine.textures().load("sheet.png"), {32, 16}, {{{0, 0, 16, 16}}, {{16, 0, 32, 16}}}});
    for (int index = 0; index < state.range(0); ++index) {
        const auto sprite = engine.stage().add<Sprite>(engine.events(), sheet,
                                                       std::vector<SpriteSequence>{{"flap", {0, 1}, 200ms}});
        sprite->setPosition(index % 300, index % 470);
        sprite->play();
    }
    const Subscription moving = engine.events().listen<FrameEvent>([&](const FrameEvent& event) {
        const double step = event.frame % 20 < 10 ? 1 : -1;
        for (const auto& sprite : engine.stage().children())
            sprite->translate(step, step);
    });

    Batch batch;
    // The first frame lays out what later ones keep.
    engine.tick();
    engine.draw(batch);
    for ([[maybe_unused]] auto _ : state)
        frame(engine, batch);
    state.counters["drawCalls"] = static_cast<double>(batch.calls().size());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(movingSprites)
    ->Arg(1'000)
    ->Arg(5'000)
    ->Arg(10'000)
    ->Arg(20'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

} // namespace
} // namespace mw
