/// Turns a credit into an allowance that refills, or drains, with every period of the wall clock.
#pragma once

#include "base/Time.h"
#include "zmlibrary/storage/documents/SavedRecord.h"

#include <optional>
#include <string>

namespace mw::zm {

struct StorageServices;

/// All of its state is the credit and one record among the settings, so any number of managers may share
/// them. The credit is spent like any other.
class ZMTrialsManager {
public:
    struct Params {
        /// Of the record among the settings.
        std::string key = "kTrialsManagerDefaultKey";
        std::string trialsCredit;
        /// The change with each full period; a negative one drains.
        int trialsForUpdate = 1;
        int maxTrials = 50;
        int minTrials = 0;
        /// A period that is not above 0 never ends.
        Seconds updateTime = 10s;
    };

    struct ClockCheck {
        bool isNegative = false;
        Seconds absolute{};
        Seconds elapsed{};
    };

    ZMTrialsManager(const StorageServices& services, Params params)
        : services_(services), params_(std::move(params)) {}

    /// Starts the first period, unless one was ever started. Until then no time passes.
    void init();
    /// Credits the periods that have passed and starts a new one. At its bound the allowance starts a new
    /// period with every check.
    void check(Save when = Save::Now);
    /// Adds that many steps and brings the credit within its bounds.
    void update(double times = 1, Save when = Save::Now);
    /// Tells whether the clock was set back to before the period's start; `shouldFix` then restarts it.
    ClockCheck checkForNegativeTime(bool shouldFix);

    [[nodiscard]] int getCurrentTrials() const;
    /// Knows no bounds; gives the new value.
    int addCurrentTrials(int amount);
    [[nodiscard]] bool isMaxed() const { return getCurrentTrials() >= params_.maxTrials; }
    [[nodiscard]] bool isMin() const { return getCurrentTrials() <= params_.minTrials; }

    [[nodiscard]] WallTime getLastUpdateTime() const;
    /// Negative when a period is overdue.
    [[nodiscard]] Seconds timeToUpdate() const { return params_.updateTime - elapsed(); }
    /// Counted from the start of a period; infinite for a value that the allowance moves away from.
    [[nodiscard]] Seconds timeToTrials(int trials) const;
    [[nodiscard]] Seconds timeToMinTrials() const { return timeToTrials(params_.minTrials); }
    [[nodiscard]] Seconds timeToMaxTrials() const { return timeToTrials(params_.maxTrials); }
    [[nodiscard]] Seconds timeToFullTrials() const { return timeToMaxTrials(); }

    [[nodiscard]] int getMaxTrials() const { return params_.maxTrials; }
    void setMaxTrials(int maxTrials) { params_.maxTrials = maxTrials; }
    [[nodiscard]] int getTrialsForUpdate() const { return params_.trialsForUpdate; }
    void setTrialsForUpdate(int step) { params_.trialsForUpdate = step; }
    [[nodiscard]] Seconds getUpdateTime() const { return params_.updateTime; }
    void setUpdateTime(Seconds period) { params_.updateTime = period; }

private:
    /// In whole seconds. None while the clock reads no calendar time: it is set wrong, so no time passes for
    /// the allowance, and its reading is not kept.
    [[nodiscard]] std::optional<WallTime> now() const;
    [[nodiscard]] Seconds elapsed() const;
    [[nodiscard]] bool isAtItsEnd() const;
    /// The start is whole seconds of the calendar.
    void startPeriod(WallTime start, Save when);

    const StorageServices& services_;
    Params params_;
};

} // namespace mw::zm
