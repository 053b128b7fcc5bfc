/// The first version of the allowance that refills with the wall clock: one count for the whole program, kept
/// in a credit, that gains a fixed amount for every whole interval since the last check, up to a cap.
#pragma once

#include "base/Time.h"

#include <optional>
#include <string>

namespace mw::zm {

struct StorageServices;

/// Only refills: its owner spends the credit like any other. The time of the last refill lies among the
/// settings, so time that passes while the app is closed counts at the next check.
class ZMTrialsManagerv1 {
public:
    static constexpr std::string_view kModulePath = "zmlibrary.old.ZMTrialsManager-v1";
    static constexpr std::string_view kSettingsKey = "kTrialsManagerKey";

    struct Params {
        /// Required: no credit is named by default.
        std::string trialsCredit;
        int trialsForUpdate = 1;
        int maxTrials = 50;
        Seconds updateTime = 10s;
    };

    explicit ZMTrialsManagerv1(const StorageServices& services) : services_(services) {}

    /// Comes before everything else. Starts the clock unless it was started in an earlier run.
    void init(Params params);
    /// Grants the whole intervals since the last refill, and drops the rest of the time.
    void check();
    /// Adds `multipleUpdates` steps, without passing the cap.
    void update(std::optional<int> multipleUpdates = {});

    /// 0 or less once an interval has passed, whether or not the count is full.
    [[nodiscard]] Seconds timeToUpdate() const;
    [[nodiscard]] bool isMaxed() const { return trials() >= params().maxTrials; }
    /// One trial for each interval, however many an interval grants.
    [[nodiscard]] Seconds timeToFullTrials() const;

private:
    [[nodiscard]] const Params& params() const;
    [[nodiscard]] int trials() const;
    /// In whole seconds; none while the clock reads no calendar time, for which no time passes.
    [[nodiscard]] std::optional<WallTime> now() const;
    /// Now, when the record is missing.
    [[nodiscard]] WallTime lastUpdateTime() const;
    void writeLastUpdateTime(WallTime time);

    const StorageServices& services_;
    std::optional<Params> params_;
};

} // namespace mw::zm
