/// The analytics tracker of the second phone platform's store, over the platform's client of the web
/// analytics measurement protocol.
#pragma once

#include "zmlibrary/analytics/AnalyticsTracker.h"

#include <memory>

namespace mw::zm {

struct CoreServices;

/// The platform's client, outside the game; a port installs it among the engine's extensions.
class MeasurementClient {
public:
    struct Setup {
        bool live = true;
        bool debug = false;
        std::string testTrackingId;
        std::string productionTrackingId;
        std::string appName;
        std::string appVersion;
        std::string clientId;
    };

    virtual ~MeasurementClient() = default;
    virtual void start(const Setup& setup) = 0;
    virtual void screenHit(const std::string& name) = 0;
    virtual void eventHit(const EventHit& hit) = 0;
    virtual void socialHit(const std::string& network, const std::string& target,
                           const std::string& action) = 0;
    virtual void timingHit(double value, const std::string& category, const std::string& name,
                           const std::string& label) = 0;
    virtual void errorHit(const std::string& description, bool fatal) = 0;
};

/// Sends view, event, social and timing hits only while this install collects, which it draws once for each
/// sampling rate; errors always go out. Without the client every hit is dropped.
class ZMGAWrapper final : public AnalyticsTracker {
public:
    static constexpr std::string_view kSampleFile = "CurrentSampleRate.json";

    /// Comes before analytics, which looks for it when the build serves the Microsoft store.
    static void provide(const CoreServices& services);

    explicit ZMGAWrapper(const CoreServices& services);

    void newTracker(std::string_view propertyId) override;
    void setScreenName(std::string_view name) override;
    void sendEventHit(const EventHit& hit) override;
    void sendSocialHit(const SocialHit& hit) override;
    void sendTimingHit(const TimingHit& hit) override;
    void sendErrorHit(std::string_view description) override;
    void setSampleRate(double percent) override;

    [[nodiscard]] bool collecting() const { return collecting_; }

private:
    [[nodiscard]] MeasurementClient* collectingClient() const { return collecting_ ? client_ : nullptr; }

    const CoreServices& services_;
    MeasurementClient* client_;
    bool collecting_ = true;
};

} // namespace mw::zm
