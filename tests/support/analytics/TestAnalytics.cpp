/*
 * Installs a recording tracker as the engine's analytics extension and builds the analytics layer
 * over it, so that a test can read back the hits.
 */
#include "support/analytics/TestAnalytics.h"

#include "engine/native/Extensions.h"

namespace mw::test {

RecordingTracker& RecordingTracker::installIn(Engine& engine) {
    const auto tracker = std::make_shared<RecordingTracker>();
    engine.extensions().install<zm::ZMNGoogleAnalytics>(tracker);
    return *tracker;
}

std::vector<zm::EventHit> RecordingTracker::eventsOf(std::string_view category) const {
    std::vector<zm::EventHit> found = events;
    std::erase_if(found, [&](const zm::EventHit& hit) { return hit.category != category; });
    return found;
}

// Members initialise in declaration order, so the tracker is installed before `analytics_` is
// built.
TestAnalytics::TestAnalytics(const TestFolders& folders, const LibrarySetup& setup)
    : TestSkeletons(folders, setup.options, setup.config, setup.storage, setup.audio),
      tracker(RecordingTracker::installIn(engine())), analytics_(TestSkeletons::services(), setup.analytics) {
}

} // namespace mw::test
