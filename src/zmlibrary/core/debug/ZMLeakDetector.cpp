/*
 * Prints, at a repeating delay, the tracked objects that something else still holds. start() sets
 * a timer that calls report(), which takes the living entries from the weak tracker and writes
 * each one, and stop() ends it. Objects tracked or untracked in between change the next report.
 */
#include "zmlibrary/core/debug/ZMLeakDetector.h"

#include "engine/time/WallClock.h"
#include "zmlibrary/core/CoreServices.h"

#include <fmt/format.h>

namespace mw::zm {
namespace {

constexpr std::string_view kTimer = "kLeakDetector";

} // namespace

ZMLeakDetector::ZMLeakDetector(const CoreServices& services)
    : services_(services), timers_(services.timers) {}

void ZMLeakDetector::start(Config config) {
    // While the timer runs, a second start() keeps the first config, so a new delay or printer
    // needs stop() first.
    if (!timers_.hasTimer(kTimer))
        timers_.startTimer(
            kTimer, config.delay, [this, config] { report(config); }, kRepeatForever);
}

void ZMLeakDetector::stop() {
    timers_.stopTimer(kTimer);
}

void ZMLeakDetector::report(const Config& config) const {
    Console& console = services_.engine.console();
    const std::string stamp =
        fmt::format("{} {:.3f}", fmt::ptr(this), services_.engine.wallClock().epochSeconds());
    console.print("= ZMLeakDetector START = : " + stamp);
    // These shared pointers keep the objects alive until the report ends, so a printed address
    // still belongs to its object.
    const auto living = tracker_.pairs();
    for (const auto& [object, label] : living) {
        const std::string name = label.empty() ? fmt::to_string(object.get()) : label;
        if (config.print)
            config.print(name);
        else
            console.print(name);
    }
    console.print(fmt::format("Tracked objects: {}", living.size()));
    console.print("= ZMLeakDetector  END  = : " + stamp);
}

} // namespace mw::zm
