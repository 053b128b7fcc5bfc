/*
 * Implements the tracker interface by printing a line for each call to the console. The overrides
 * format their arguments and pass them to one private helper, which adds a common prefix. Nothing
 * is stored between calls, so settings such as the sample rate are shown but have no effect here.
 */
#include "zmlibrary/analytics/ConsoleTracker.h"

#include "base/Console.h"
#include "base/Text.h"

#include <fmt/format.h>

namespace mw::zm {
namespace {

class ConsoleTracker final : public AnalyticsTracker {
public:
    // Keeps a reference, so the console has to outlive the tracker.
    explicit ConsoleTracker(Console& console) : console_(console) {}

    void newTracker(std::string_view propertyId) override {
        say("Creating new tracker with id: {}", propertyId);
    }
    void setScreenName(std::string_view name) override { say("Setting screen name: {}", name); }

    void sendViewHit() override { say("Sending view hit"); }
    // A hit without a value prints an empty last field; a value of 0 prints as a number.
    void sendEventHit(const EventHit& hit) override {
        say("Sending event hit - {} {} {} {}", hit.category, hit.action, hit.label,
            hit.value ? text::fromNumber(*hit.value) : "");
    }
    void sendSocialHit(const SocialHit& hit) override {
        say("Sending social hit - {} {} {}", hit.network, hit.action, hit.target);
    }
    void sendTimingHit(const TimingHit& hit) override {
        say("Sending timing hit - {} {} {} {}", hit.category, text::fromNumber(hit.value), hit.name,
            hit.label);
    }
    void sendPurchaseHit(const PurchaseHit& hit) override {
        say("Sending purchase hit: {} - {} {}", hit.productId, text::fromNumber(hit.price), hit.currencyCode);
    }
    void sendErrorHit(std::string_view description) override { say("Sending error hit: {}", description); }

    void dispatchLocalHits() override { say("Dispatching local hits"); }
    // Answers yes whatever `setDryRun` was given, as this tracker sends nothing.
    bool isDryRunEnabled() override {
        say("Is dry run enabled ? yes");
        return true;
    }
    void setDryRun(bool enabled) override { say("Setting dry run to {}", enabled); }
    void setLocalDispatchPeriod(Seconds period) override {
        say("Setting dispatch period: {}", text::fromNumber(period.count()));
    }
    void setAppOptOut(bool optOut) override { say("Setting opt out to {}", optOut); }
    void setSampleRate(double percent) override {
        say("Setting sample rate to {}", text::fromNumber(percent));
    }

private:
    // The format is checked against the arguments at compile time. The prefix is joined on after
    // formatting, so braces inside a hit's text are printed as they are.
    template <class... Args>
    void say(fmt::format_string<Args...> format, Args&&... args) {
        console_.print("ZMAnalytics :: debug :: " + fmt::format(format, std::forward<Args>(args)...));
    }

    Console& console_;
};

} // namespace

// Callers see only the interface, since the class is local to this source.
std::shared_ptr<AnalyticsTracker> newConsoleTracker(Console& console) {
    return std::make_shared<ConsoleTracker>(console);
}

} // namespace mw::zm
