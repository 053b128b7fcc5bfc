/*
 * Times opening the magic book's screen at one chapter, and reports how many draw calls its frame
 * takes. One game serves all passes of a run, so starting it stays outside the timed loop.
 */
#include "engine/render/Batch.h"
#include "game/Managers/MagicBook/MagicBookManager.h"
#include "game/Screens/ContentMagicBook/ContentMagicBook.h"
#include "support/app/TestGame.h"

#include <benchmark/benchmark.h>

namespace mw::game {
namespace {

/// From the push to the first batched frame, with the pages on both sides open as well.
void openMagicBook(benchmark::State& state, const char* chapterKey) {
    const test::TestFolders folders;
    test::TestGame game(folders);
    game.finishLoading();
    MagicBookManager& book = game.services().magicBook;
    // Every chapter is unlocked beforehand, so that this work stays out of the time.
    for (const SectionConfig& section : book.sections())
        for (const ChapterConfig& chapter : section.chapters)
            book.setChapterLockedByText(chapter.key, false);

    Batch batch;
    for (auto _ : state) {
        // No opening precedes the loop, so whatever only the first one has to read is timed too.
        game.open(zm::Route::to<ContentMagicBook>({.chapterKey = chapterKey}));
        game.engine().draw(batch);
    }
    state.counters["drawCalls"] = static_cast<double>(batch.calls().size());
}
BENCHMARK_CAPTURE(openMagicBook, riddle, "CuoreCorruptum")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openMagicBook, plant, "Carnation")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace mw::game
