/// Tells how long the game was away, and notices when the device's clock has been set back.
#pragma once

#include "zmlibrary/core/ZMGameObject.h"
#include "zmlibrary/storage/StorageServices.h"

namespace mw::zm {

/// Pauses and resumes itself with the application. It counts in whole seconds. A clock that reads no calendar
/// time is set wrong: it is neither remembered nor compared.
class ZMTimeManager : public ZMGameObject {
public:
    struct Record {
        std::optional<WallTime> latestTimeEver{};
        /// When the last time travel was handled; absent after a normal check.
        std::optional<WallTime> timeTravelLastFixed{};
    };

    struct Persistance {
        std::function<Record()> load{};
        std::function<void(const Record&)> save{};
    };

    struct Params {
        /// The document "ZMTimeManager.json", unless both functions are given.
        Persistance persistance{};
        std::function<void(Seconds)> onTimePassed{};
        /// Once for each setting back.
        std::function<void()> onTimeTravel{};
        /// Given the latest time saved, answers the one to go on with; the clock's own when empty.
        std::function<WallTime(WallTime futureTime)> fixTimeAfterTimeTravel{};
    };

    ZMTimeManager(const StorageServices& services, Params params);

    void saveCurrentTime();
    void calculateOfflineTime();

protected:
    void onStart() override;
    void onStop() override { saveCurrentTime(); }
    void onPause() override { saveCurrentTime(); }
    void onResume() override { calculateOfflineTime(); }

private:
    /// None while the clock reads no calendar time.
    [[nodiscard]] std::optional<WallTime> now() const;
    void handleTimeTravel(WallTime futureTime, WallTime now);

    Params params_;
};

} // namespace mw::zm
