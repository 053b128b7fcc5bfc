#include "engine/render/Batch.h"
#include "support/app/TestGame.h"

#include <benchmark/benchmark.h>

namespace mw::game {
namespace {

double areaOf(const Bounds& bounds) {
    return bounds.width() > 0 && bounds.height() > 0 ? bounds.width() * bounds.height() : 0;
}

/// Of the triangles of the batch within `limit`, by the bounds of each: half of them, as if each were half
/// its box.
double paintedWithin(const Batch& batch, const Bounds& limit) {
    double painted = 0;
    for (const Batch::Call& call : batch.calls())
        for (std::uint32_t first = call.firstIndex; first < call.firstIndex + call.indexCount; first += 3) {
            Bounds box{INFINITY, INFINITY, -INFINITY, -INFINITY};
            for (std::uint32_t corner = first; corner < first + 3; ++corner) {
                const Batch::Vertex& vertex = batch.vertices()[batch.indices()[corner]];
                box = box.united({vertex.x, vertex.y, vertex.x, vertex.y});
            }
            painted += areaOf(box.intersected(limit.intersected(call.clip))) / 2;
        }
    return painted;
}

/// What a frame of home costs the window's drawing, counted rather than timed, since nearly all of it is
/// the graphics driver's: the share of the view drawn again, and how many times over, on average, each of
/// its pixels is painted. Every call that reaches into a changed rectangle counts, those that the renderer
/// leaves out under an opaque picture too (on home, the pattern under the background).
void redrawHome(benchmark::State& state) {
    const test::TestFolders folders;
    test::TestGame game(folders);
    game.finishLoading();
    game.wait(3s);
    // The pictures are read as the window reads them, and so is where they have ink.
    static_cast<void>(game.screenshot());
    Batch shown;
    game.engine().draw(shown);
    double changed = 0;
    double painted = 0;
    double rectangles = 0;
    double frames = 0;
    for ([[maybe_unused]] auto _ : state) {
        game.frames();
        Batch batch;
        game.engine().draw(batch);
        const std::vector<Bounds> areas = batch.changedAreas(shown);
        for (const Bounds& area : areas) {
            changed += areaOf(area);
            painted += paintedWithin(batch, area);
        }
        rectangles += static_cast<double>(areas.size());
        ++frames;
        shown = std::move(batch);
    }
    const double view = areaOf(shown.view());
    state.counters["changedShare"] = changed / frames / view;
    state.counters["paintedPerViewPixel"] = painted / frames / view;
    state.counters["rectangles"] = rectangles / frames;
    state.counters["drawCalls"] = static_cast<double>(shown.calls().size());
}
BENCHMARK(redrawHome)->Iterations(600)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace mw::game
