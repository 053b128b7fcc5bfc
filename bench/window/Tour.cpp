/// The whole game in a real window, shown one screen after another, with what each costs:
///
///     screen NAME BUILD_MS PRESENT_MS P99_FRAME_MS DRAW_CALLS RESIDENT_MIB FRAMES_SHOWN_IN_THE_LAST_SECOND
///         HEAP_PEAK_MIB HEAP_BEFORE_MIB HEAP_SHOWN_MIB BUILD_PROCESSOR_MS
///     busiest NAME P99_FRAME_MS MEAN_FRAME_MS FRAMES
///     changes COUNT RESIDENT_MIB_BEFORE RESIDENT_MIB_AFTER_ONE_ROUND RESIDENT_MIB_AFTER_TWO
///
/// Building counts from the push to the end of the first frame shown; of that, showing it took the second
/// figure, which is mostly reading the pictures and sending them to the driver. Each screen is built
/// `kBuilds` times, the screens taking turns, and the least of each figure is given, so that a moment in
/// which the machine was busy elsewhere does not count. The last figure is the processor time along the
/// build: the main thread's, and the most that any other thread took, such as one that read pictures for
/// it or the driver's. With the machine to itself the build takes about that on the clock, and a busy
/// machine stretches it far less than the clock. A frame counts the processor time that the main thread
/// took for the tick and the batching, not the driver's drawing. The player has taken every decision of
/// the story, so each day's page is as long as it gets. The heap's peak is the most allocated at once
/// while the screen was built and its first frame shown, then what the heap held before, on the home
/// screen once the screen before had gone, and what it held once the first frame was shown, as the probe
/// counts them when it is preloaded; without the probe they are 0. The peak less the last is what reading
/// the screen's pictures held beside them.
#include "app/Game.h"
#include "engine/Engine.h"
#include "engine/desktop/Launch.h"
#include "engine/desktop/WindowHost.h"
#include "engine/system/EventBus.h"
#include "game/Configs/GameDB.h"
#include "game/GameServices.h"
#include "game/Managers/MagicBook/MagicBookManager.h"
#include "game/Managers/Reward/EnergyManager.h"
#include "game/Screens/ContentCharacterCustomization/ContentCharacterCustomization.h"
#include "game/Screens/ContentEntry/ContentEntry.h"
#include "game/Screens/ContentEntrySelection/ContentEntrySelection.h"
#include "game/Screens/ContentGarden/ContentGarden.h"
#include "game/Screens/ContentHome/ContentHome.h"
#include "game/Screens/ContentMagicBook/ContentMagicBook.h"
#include "game/Screens/ContentSettings/ContentSettings.h"
#include "game/Screens/ContentTutorial/ContentTutorial.h"
#include "game/Screens/MainStack.h"
#include "game/Screens/Routes.h"
#include "game/Screens/Tutorial/Tutorial.h"
#include "zmlibrary/stage/LoadingConfig.h"
#include "zmlibrary/storage/ZMSettingsFile.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <numeric>
#include <thread>

namespace mw {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFramesPerSecond = 60;
constexpr int kSettleFrames = 2 * kFramesPerSecond;
constexpr int kLetGoFrames = 10;
/// On the screen whose frames cost most, for a steadier percentile.
constexpr int kBusiestFrames = 1'200;
constexpr int kChanges = 200;
constexpr int kFramesPerChange = 20;
constexpr int kBuilds = 3;

double residentMib() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// Of the frame shown last, as the probe counted it: the most that the heap held, or what it held at the end.
double heapMib(const char* figure) {
    using Figure = long (*)();
    const auto probe = reinterpret_cast<Figure>(dlsym(RTLD_DEFAULT, figure));
    return probe ? static_cast<double>(probe()) / 1024 : 0;
}

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// The processor time that this thread has run, in ms: a busy machine stretches it far less than the clock.
double threadMilliseconds() {
    timespec ran{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ran);
    return static_cast<double>(ran.tv_sec) * 1e3 + static_cast<double>(ran.tv_nsec) / 1e6;
}

/// The nanoseconds that each thread of the program has run, by its id, to the nanosecond.
std::map<pid_t, std::int64_t> threadRunTimes() {
    std::map<pid_t, std::int64_t> times;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream schedstat(task.path() / "schedstat");
        if (std::int64_t ran = 0; schedstat >> ran)
            times[static_cast<pid_t>(std::stol(task.path().filename().string()))] = ran;
    }
    return times;
}

/// Of what the threads ran between the two counts, the main thread's time and the most of any other, in ms.
double processorAlongThePath(const std::map<pid_t, std::int64_t>& before,
                             const std::map<pid_t, std::int64_t>& after) {
    const pid_t main = gettid();
    std::int64_t own = 0;
    std::int64_t helper = 0;
    for (const auto& [thread, ran] : after) {
        const auto was = before.find(thread);
        const std::int64_t since = ran - (was == before.end() ? 0 : was->second);
        if (thread == main)
            own = since;
        else
            helper = std::max(helper, since);
    }
    return static_cast<double>(own + helper) / 1e6;
}

/// What building a screen cost: the times the least of its builds so far, the heap as of the last.
struct Build {
    double total = std::numeric_limits<double>::infinity();
    double present = std::numeric_limits<double>::infinity();
    double processor = std::numeric_limits<double>::infinity();
    double heapPeak = 0;
    double heapBefore = 0;
    double heapShown = 0;
};

struct Stop {
    std::string name;
    zm::Route route;
};

class Tour {
public:
    Tour(Engine& engine, WindowHost& window, const game::GameServices& services)
        : engine_(engine), window_(window), services_(services) {}

    /// One frame as the main loop has it, paced or as fast as it goes. Answers the processor time that the
    /// tick and the batching took.
    double frame(bool paced) {
        for (SDL_Event event; SDL_PollEvent(&event);)
            if (event.type == SDL_QUIT)
                throw Error("The window was closed during the tour.");
        const Clock::time_point start = Clock::now();
        const double ran = threadMilliseconds();
        engine_.tick();
        engine_.draw(next_);
        const double cost = threadMilliseconds() - ran;
        if (!next_.drawsSameAs(shown_)) {
            window_.present(next_);
            ++presented_;
        }
        std::swap(next_, shown_);
        if (paced)
            std::this_thread::sleep_until(start + std::chrono::duration_cast<Clock::duration>(kFrameTime));
        return cost;
    }

    void show(const zm::Route& route) {
        services_.mainStack.popAllContents();
        services_.mainStack.pushContentAndStart(route);
    }

    /// Builds the screen once more, from home, and keeps the least of each time in `best`.
    void build(const Stop& stop, Build& best) {
        // What the last screen let go of is gone a few frames later, its pictures from the driver too.
        show(zm::Route::to<game::ContentHome>());
        for (int settling = 0; settling < kLetGoFrames; ++settling)
            frame(true);
        best.heapBefore = heapMib("moonwardenProbeHeapKib");
        const auto ranBefore = threadRunTimes();
        const Clock::time_point start = Clock::now();
        show(stop.route);
        engine_.tick();
        engine_.draw(shown_);
        const Clock::time_point built = Clock::now();
        window_.present(shown_);
        best.total = std::min(best.total, millisecondsSince(start));
        best.present = std::min(best.present, millisecondsSince(built));
        best.processor = std::min(best.processor, processorAlongThePath(ranBefore, threadRunTimes()));
        best.heapPeak = heapMib("moonwardenProbeHeapPeakKib");
        best.heapShown = heapMib("moonwardenProbeHeapKib");
    }

    /// Builds the screen a last time and shows it a while. Answers the mean cost of a frame.
    double measure(const Stop& stop, Build best) {
        build(stop, best);
        std::size_t drawCalls = 0;
        int presentedBefore = 0;
        int frame = 0;
        const std::vector<double> costs = frames(kSettleFrames, [&] {
            drawCalls = std::max(drawCalls, shown_.calls().size());
            if (++frame == kSettleFrames - kFramesPerSecond)
                presentedBefore = presented_;
        });
        fmt::print("screen {} {:.1f} {:.1f} {:.3f} {} {:.1f} {} {:.1f} {:.1f} {:.1f} {:.1f}\n", stop.name,
                   best.total, best.present, percentile99(costs), drawCalls, residentMib(),
                   presented_ - presentedBefore, best.heapPeak, best.heapBefore, best.heapShown,
                   best.processor);
        std::fflush(stdout);
        return std::accumulate(costs.begin(), costs.end(), 0.0) / static_cast<double>(costs.size());
    }

    void stayOn(const Stop& stop) {
        show(stop.route);
        const std::vector<double> costs = frames(kBusiestFrames, [] {});
        fmt::print("busiest {} {:.3f} {:.3f} {}\n", stop.name, percentile99(costs),
                   std::accumulate(costs.begin(), costs.end(), 0.0) / static_cast<double>(costs.size()),
                   costs.size());
        std::fflush(stdout);
    }

    /// Twice: the first round also fills whatever the allocator and the driver keep for reuse.
    void change(const std::vector<Stop>& stops) {
        const double before = residentMib();
        changeScreens(stops);
        const double between = residentMib();
        changeScreens(stops);
        fmt::print("changes {} {:.1f} {:.1f} {:.1f}\n", kChanges, before, between, residentMib());
    }

private:
    void changeScreens(const std::vector<Stop>& stops) {
        for (int index = 0; index < kChanges; ++index) {
            show(stops[static_cast<std::size_t>(index) % stops.size()].route);
            for (int step = 0; step < kFramesPerChange; ++step)
                frame(false);
        }
    }

    std::vector<double> frames(int count, const std::function<void()>& afterEach) {
        std::vector<double> costs;
        for (int index = 0; index < count; ++index) {
            costs.push_back(frame(true));
            afterEach();
        }
        return costs;
    }

    static double percentile99(std::vector<double> costs) {
        std::ranges::sort(costs);
        return costs[std::min(costs.size() - 1, costs.size() * 99 / 100)];
    }

    Engine& engine_;
    WindowHost& window_;
    const game::GameServices& services_;
    Batch shown_;
    Batch next_;
    int presented_ = 0;
};

/// Takes the first option of every day, at no cost, through the game's own energy.
void decideEverything(game::GameDB& story, game::EnergyPurse& energy) {
    while (!story.getSeasonComplete(1)) {
        const int id = story.getLastSavedEntry()->id;
        std::ignore = *story.decide({id, story.getSavedPath(id).back().options.at(0).id}, energy);
    }
}

std::vector<Stop> stops(const game::GameServices& services) {
    std::vector<Stop> stops{
        {"home", zm::Route::to<game::ContentHome>()},
        {"settings", zm::Route::to<game::ContentSettings>({})},
        {"how-to-play", zm::Route::to<game::ContentTutorial>({})},
        {"entry-list", zm::Route::to<game::ContentEntrySelection>({1})},
        {"wardrobe", zm::Route::to<game::ContentCharacterCustomization>({})},
        {"garden", zm::Route::to<game::ContentGarden>({})},
        {"magic-book", zm::Route::to<game::ContentMagicBook>({})},
        {"magic-book-riddle", zm::Route::to<game::ContentMagicBook>({.chapterKey = "CuoreCorruptum"})},
        {"magic-book-plant", zm::Route::to<game::ContentMagicBook>({.chapterKey = "Carnation"})},
    };
    for (int id = 1; id <= services.gameDB.getLastSavedEntry()->id; ++id)
        stops.push_back({fmt::format("entry-{}", id), zm::Route::to<game::ContentEntry>({id})});
    return stops;
}

} // namespace
} // namespace mw

int main(int argc, char** argv) {
    using namespace mw;

    const Program program{.name = "moonwarden-tour",
                          .folderName = "moonwarden",
                          .description =
                              "Shows every screen of Moonwarden in a window and prints their costs.",
                          .version = MOONWARDEN_VERSION,
                          .scripted = true};
    return launch(program, argc, argv, [](Launch options) {
        std::filesystem::create_directories(options.engine.folders.documents);
        std::ofstream(options.engine.folders.documents / game::Tutorial::kProgressFile)
            << R"({"sequenceName": "introSequence", "stepName": "CompletedGardenTutorial", "tutorialFlags":
                {"CompletedCharacterTutorial": true, "StartedGardenTutorial": true, "CompletedGardenSeedTutorial": true}})";

        WindowHost window("Moonwarden", options.engine.device.pixels, options.window);
        options.engine.device.pixels = window.devicePixels();
        Engine engine(window, options.engine);
        app::Game game(engine);
        const auto& services = game.services();
        engine.events().dispatch(SystemEvent{SystemEvent::Type::Start});

        Tour tour(engine, window, services);
        const int loadingFrames = static_cast<int>(zm::LoadingConfig().loadingTime / kFrameTime) + 1;
        for (int index = 0; index < loadingFrames; ++index)
            tour.frame(false);
        services.settings.write("ReadCount", 1);
        decideEverything(services.gameDB, services.energy.purse());
        for (const game::SectionConfig& section : services.magicBook.sections())
            for (const game::ChapterConfig& chapter : section.chapters)
                services.magicBook.setChapterLockedByText(chapter.key, false);

        const std::vector<Stop> all = stops(services);
        std::vector<Build> builds(all.size());
        for (int round = 1; round < kBuilds; ++round)
            for (std::size_t index = 0; index < all.size(); ++index)
                tour.build(all[index], builds[index]);
        std::vector<double> means;
        for (std::size_t index = 0; index < all.size(); ++index)
            means.push_back(tour.measure(all[index], builds[index]));
        tour.stayOn(all[static_cast<std::size_t>(std::ranges::max_element(means) - means.begin())]);
        tour.change(all);
        engine.exit();
    });
}
