/// Grows one flower on the wall clock and pays energy for each cycle, also for those that pass while the game
/// is closed.
///
/// A change is saved in a fixed order: the countdowns in one write, then the record, then the reward. So
/// after a kill the record can only lag behind the countdowns, and starting brings it up to them; a cycle is
/// never paid twice.
#pragma once

#include "game/Managers/FlowerVaseManager/VaseEvents.h"
#include "game/Managers/FlowerVaseManager/VaseRecord.h"
#include "zmlibrary/storage/clocks/ZMRealWorldClocks.h"

namespace mw::game {

class EnergyManager;

class FlowerVase final : public zm::ZMGameObject {
public:
    /// Starting it catches up with the time spent away.
    FlowerVase(const zm::StorageServices& services, EnergyManager& energy, VaseEvents& events,
               const FlowerTable& flowers, int id);

    /// Ignored unless the vase is empty. The seed then waits for its first watering, however long.
    void plantFlower(std::string_view flowerName);

    /// Feeds the care with input until it is stopped. A care that is not needed shows, but gains nothing; an
    /// empty pot refuses both, and a seed all but water.
    void startCare(Care care);
    /// The input so far is kept.
    void stopCare(Care care);
    void incrementCare(Care care, Milliseconds input);
    /// Completes the care at once.
    void receiveCare(Care care);

    [[nodiscard]] int id() const { return id_; }
    [[nodiscard]] VaseState getState() const { return record_.currentState; }
    /// How the vase looks while nothing is being done to it.
    [[nodiscard]] DisplayState getCurrentFlowerState() const;
    /// Null while nothing is planted.
    [[nodiscard]] const FlowerInfo* getFlowerInfo() const;
    /// The elapsed share of the growth or the cycle, as last seen. Below 0 while the clock reads earlier than
    /// the countdown's start, as after it was set back.
    [[nodiscard]] double getProgress() const { return progress_; }
    /// Until the next reward, rounded up; absent before the first watering.
    [[nodiscard]] std::optional<Seconds> remainingSeconds() const { return remainingSeconds_; }

private:
    void onStart() override;

    void reconcile();
    void save();

    void flowerClockListener(const zm::ClockAnnouncement& announcement);
    /// True when the countdown began or ends at no time a calendar knows, and so was set again.
    bool anchorToNow(const zm::ClockAnnouncement& announcement, WallTime now);
    /// Pays for what has passed and shows the progress.
    void onMainClock();
    void rewardByTime(const zm::ClockValues& elapsed);
    void update();

    [[nodiscard]] bool acceptsCare(Care care) const;
    [[nodiscard]] bool canReceiveCare(Care care) const;
    void lockCare(Care care);
    void startGrowing();

    /// The growth time, or the length of a cycle.
    [[nodiscard]] Seconds totalTime() const;
    [[nodiscard]] DisplayState needOf(Care care) const;
    [[nodiscard]] DisplayState inputOf(Care care) const;
    void announce(std::optional<DisplayState> state);

    const zm::StorageServices& services_;
    EnergyManager& energy_;
    VaseEvents& events_;
    const FlowerTable& flowers_;
    int id_;
    std::string clockKey_;
    VaseRecord record_;
    zm::ZMRealWorldClocks clocks_;
    /// False after a write that failed.
    bool clocksAreSaved_ = true;
    bool payingOut_ = false;

    std::map<Care, Milliseconds> careProgress_;
    /// Those that have been asked for and not yet given.
    std::set<Care> caresNeeded_;
    double progress_ = 0;
    std::optional<Seconds> remainingSeconds_;
};

} // namespace mw::game
