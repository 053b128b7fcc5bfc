#pragma once

#include "support/zmskeleton/TestSkeletons.h"
#include "zmlibrary/analytics/AnalyticsLayer.h"
#include "zmlibrary/analytics/ZMGoogleAnalytics.h"

namespace mw::test {

/// A tracker extension that keeps what it is given.
class RecordingTracker : public zm::ZMNGoogleAnalytics {
public:
    /// Makes one the engine's extension, and answers it.
    static RecordingTracker& installIn(Engine& engine);

    void newTracker(std::string_view id) override { propertyId = id; }
    void setScreenName(std::string_view name) override { screenName = name; }
    void sendViewHit() override { views.push_back(screenName); }
    void sendEventHit(const zm::EventHit& hit) override { events.push_back(hit); }
    void sendSocialHit(const zm::SocialHit& hit) override { socialHits.push_back(hit); }
    void sendPurchaseHit(const zm::PurchaseHit& hit) override { purchases.push_back(hit); }
    void sendErrorHit(std::string_view description) override { errors.emplace_back(description); }
    void setSampleRate(double percent) override { sampleRate = percent; }

    /// The events of one category, oldest first.
    [[nodiscard]] std::vector<zm::EventHit> eventsOf(std::string_view category) const;

    std::string propertyId;
    std::string screenName;
    std::optional<double> sampleRate;
    std::vector<std::string> views;
    std::vector<zm::EventHit> events;
    std::vector<zm::SocialHit> socialHits;
    std::vector<zm::PurchaseHit> purchases;
    std::vector<std::string> errors;
};

/// What the layers up to analytics are built from.
struct LibrarySetup {
    TestEngine::Options options{};
    zm::ZMConfig config = TestCore::googleBuild();
    zm::StorageConfig storage = TestStorage::plainStorage();
    zm::ZMAudioConfig audio{};
    std::optional<zm::ZMAnalyticsConfig> analytics{};
};

/// A test engine with the library up to analytics, whose hits go to `tracker`.
class TestAnalytics : public TestSkeletons {
public:
    explicit TestAnalytics(const TestFolders& folders, const LibrarySetup& setup = {});
    ~TestAnalytics() { releaseDependents(); }

    [[nodiscard]] const zm::AnalyticsServices& services() const { return analytics_.services(); }

    RecordingTracker& tracker;

private:
    zm::AnalyticsLayer analytics_;
};

} // namespace mw::test
