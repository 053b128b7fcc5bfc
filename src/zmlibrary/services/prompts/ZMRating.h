#pragma once

#include "base/JsonFwd.h"
#include "base/Signal.h"
#include "zmlibrary/services/ServiceConfigs.h"

namespace mw::zm {

struct LibraryServices;

/// Remembers, until the next version of the app, whether the player has rated or refused to. Where a date,
/// a number of uses or custom events are configured, it also asks for feedback when they come.
///
/// An answer is saved at once; all else goes out with the next save of the settings.
class ZMRating {
public:
    static constexpr std::string_view kEventDays = "kEventDays";
    /// Counts the starts and resumes.
    static constexpr std::string_view kEventUses = "kEventUses";

    using EventValue = std::variant<double, std::string>;

    ZMRating(const LibraryServices& services, ZMRatingConfig config);

    [[nodiscard]] const ZMRatingConfig& config() const { return config_; }
    /// Beneath the game's own layers.
    [[nodiscard]] ZMContentStack& contentStack() const { return contentStack_; }

    void rate();
    [[nodiscard]] bool didRate() const;
    void cancelRate();

    /// Stores the value, or without one counts the event, and checks the conditions.
    std::optional<std::string> logEvent(std::string_view eventName,
                                        const std::optional<EventValue>& value = {});
    /// Answers the name of the condition that made it ask.
    std::optional<std::string> checkConditionsAndDisplay();
    void displayFeedbackAlert();

    void reset();
    void resetEvent(std::string_view eventName);
    void resetDaysEvent();

private:
    [[nodiscard]] Json& status() const;
    [[nodiscard]] std::optional<std::string> dueCondition() const;
    void listen();
    void count(std::string_view eventName);
    void recordAnswer(std::string_view key);

    const LibraryServices& services_;
    ZMRatingConfig config_;
    ZMContentStack& contentStack_;
    std::vector<Subscription> listeners_;
};

} // namespace mw::zm
