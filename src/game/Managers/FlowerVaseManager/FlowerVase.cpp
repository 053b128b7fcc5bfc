#include "game/Managers/FlowerVaseManager/FlowerVase.h"

#include "engine/system/EventBus.h"
#include "engine/time/WallClock.h"
#include "game/Managers/Reward/EnergyManager.h"
#include "zmlibrary/core/EventHits.h"
#include "zmlibrary/storage/sql/Databases.h"

#include <fmt/core.h>

#include <cmath>

namespace mw::game {
namespace {

using zm::Save;

constexpr Milliseconds kTick = 100ms;
/// Far above any cap, and far from overflowing the credit when a clock leaps by centuries.
constexpr double kLargestGrant = 1'000'000;
/// Instants are saved as fractions, so a countdown's length comes back inexact.
constexpr Seconds kClockTolerance = 1ms;
/// One payment covers every cycle that has passed. More are made only if a cycle is too short for the
/// clock's arithmetic to see, and are then cut short.
constexpr int kMostPayments = 3;

/// Lowers the flag however the scope is left, a listener's exception included.
struct Raised {
    explicit Raised(bool& raised) : flag(raised) { flag = true; }
    Raised(const Raised&) = delete;
    Raised& operator=(const Raised&) = delete;
    ~Raised() { flag = false; }

    bool& flag;
};

std::string clocksFileOf(int id) {
    return fmt::format("flowerVase{}Clocks.json", id);
}

std::string clockKeyOf(Care care) {
    return fmt::format("{}Clock", toText(care));
}

/// The vase's own handle on the timer that feeds a running care.
constexpr std::string_view timerOf(Care care) {
    return care == Care::Water ? "WaterTimer" : "FondleTimer";
}

} // namespace

FlowerVase::FlowerVase(const zm::StorageServices& services, EnergyManager& energy, VaseEvents& events,
                       const FlowerTable& flowers, int id)
    : ZMGameObject(services), services_(services), energy_(energy), events_(events), flowers_(flowers),
      id_(id), clockKey_(fmt::format("FlowerVase{}Clock", id)),
      record_(VaseRecord::read(services.settings, id)),
      // Between a reward and the next, or a care and the next need, a tick only tells the time, which
      // matters to nobody unless a screen shows it.
      clocks_(services, {.filename = clocksFileOf(id),
                         .announceByName = false,
                         .tickDelay = kTick,
                         .ticksHeard = [this] { return !events_.onUpdate.empty(); }}) {
    if (record_.currentState == VaseState::Available || !getFlowerInfo())
        record_ = {};
    gameObject_insert(clocks_);
}

void FlowerVase::onStart() {
    // Ahead of their turn and unheard, so that nothing is paid before the record agrees with them.
    clocks_.gameObject_start();
    reconcile();
    whileAlive(
        clocks_.onClock.connect([this](const zm::ClockAnnouncement& clock) { flowerClockListener(clock); }));
    // The credits make up for a failed write at these moments, and must not get ahead of the countdowns.
    whileAlive(services_.engine.events().listen<SystemEvent>([this](const SystemEvent&) {
        if (!clocksAreSaved_)
            save();
    }));
    clocks_.update();
}

void FlowerVase::reconcile() {
    const auto main = clocks_.getClock(clockKey_);
    if (getState() == VaseState::Available || (getState() == VaseState::Planted && !main))
        return;

    const VaseRecord saved = record_;
    if (getState() == VaseState::Planted)
        record_.currentState = VaseState::Growing;
    if (!main)
        clocks_.setClock(clockKey_, totalTime(), Save::Later);
    else if (abs(main->endTime - main->startTime - getFlowerInfo()->secondsToGrow) > kClockTolerance)
        record_.currentState = VaseState::Producing;

    record_.lockedCares.clear();
    for (const Care care : kCares)
        if (clocks_.getClock(clockKeyOf(care)))
            record_.lockedCares.insert(care);
    if (!main || record_ != saved)
        save();
}

void FlowerVase::save() {
    const bool wereSaved = std::exchange(clocksAreSaved_, clocks_.saveClock());
    if (clocksAreSaved_) {
        record_.write(services_.settings, id_);
        if (!wereSaved)
            services_.databases.noteSaved(clocksFileOf(id_));
    } else if (wereSaved) {
        // The care or the reward is shown, and kept only while the game runs unless there is room at the
        // next save, so the player is told now, as of any other step that can't be saved.
        services_.databases.note({.kind = zm::SaveTrouble::Kind::NotSaving, .name = clocksFileOf(id_)});
    }
}

void FlowerVase::plantFlower(std::string_view flowerName) {
    if (getState() != VaseState::Available || !flowers_.contains(flowerName))
        return;
    record_ = {.flowerName = std::string(flowerName),
               .currentState = VaseState::Planted,
               .lockedCares = {Care::Fondle}};
    // Countdowns that outlived a lost record would pass the new seed off as a grown plant.
    clocks_.clearAllClocks();
    record_.write(services_.settings, id_);
    announce(DisplayState::Planted);
}

void FlowerVase::startCare(Care care) {
    if (!acceptsCare(care))
        return;
    startTimer(
        timerOf(care), kTick, [this, care] { incrementCare(care, kTick); }, zm::kRepeatForever);
    announce(inputOf(care));
}

void FlowerVase::stopCare(Care care) {
    stopTimer(timerOf(care));
    announce(getCurrentFlowerState());
}

void FlowerVase::incrementCare(Care care, Milliseconds input) {
    if (!canReceiveCare(care))
        return;
    careProgress_[care] += input;
    if (careProgress_[care] >= getFlowerInfo()->cares.at(care).secondsToComplete)
        receiveCare(care);
}

void FlowerVase::receiveCare(Care care) {
    if (!acceptsCare(care))
        return;
    if (getState() == VaseState::Planted) {
        startGrowing();
    } else {
        // Locked first: the advance may end the cycle, and then saves the two together.
        lockCare(care);
        const double share = getFlowerInfo()->cares.at(care).progressIncrement;
        clocks_.translateClock(clockKey_, -share * totalTime(), Save::Later);
        save();
    }
    services_.eventHits.sendEventHit(
        {"Garden", care == Care::Water ? "Watered Plant" : "Petted Plant", "Plant " + record_.flowerName});
    announce(getCurrentFlowerState());
}

bool FlowerVase::acceptsCare(Care care) const {
    const FlowerInfo* const flower = getFlowerInfo();
    return flower && flower->cares.contains(care) &&
           (getState() != VaseState::Planted || care == Care::Water);
}

bool FlowerVase::canReceiveCare(Care care) const {
    // Whatever its record says, a seed can be watered: nothing else would ever unlock it.
    return acceptsCare(care) && (getState() == VaseState::Planted || !record_.lockedCares.contains(care));
}

void FlowerVase::lockCare(Care care) {
    record_.lockedCares.insert(care);
    careProgress_.erase(care);
    caresNeeded_.erase(care);
    clocks_.setClock(clockKeyOf(care), getFlowerInfo()->cares.at(care).secondsInterval, Save::Later);
}

void FlowerVase::startGrowing() {
    record_.currentState = VaseState::Growing;
    // Each countdown is heard as it is set, and by then the sprout must be wanting nothing.
    record_.lockedCares.insert(kCares.begin(), kCares.end());
    for (const auto& [care, info] : getFlowerInfo()->cares)
        lockCare(care);
    clocks_.setClock(clockKey_, totalTime(), Save::Later);
    // The tutorial takes the sprout as its cue to save, so it must be on the disk before it is seen.
    save();
    announce(DisplayState::Sprouting);
}

void FlowerVase::flowerClockListener(const zm::ClockAnnouncement& announcement) {
    const WallTime now = services_.engine.wallClock().now();
    // A clock that reads no calendar time would pay for ages at once, or turn the arithmetic of the
    // countdowns to nonsense; the vase waits for it to be right again. A clock merely set back is believed:
    // the countdowns wait the longer for it, and their ends stay where they were.
    if (getState() < VaseState::Growing || !isCalendarTime(now) || anchorToNow(announcement, now))
        return;
    if (announcement.key == clockKey_)
        onMainClock();
    for (const Care care : kCares) {
        if (announcement.key == clockKeyOf(care) &&
            clocks_.getValuesOf(announcement.clock).elapsedFraction >= 1) {
            record_.lockedCares.erase(care);
            clocks_.clearClock(announcement.key, Save::Later);
            save();
        }
    }
    update();
}

bool FlowerVase::anchorToNow(const zm::ClockAnnouncement& announcement, WallTime now) {
    const zm::ClockData& clock = announcement.clock;
    if (isCalendarTime(clock.startTime) && isCalendarTime(clock.endTime))
        return false;
    // It was set while the clock read no calendar time, and would never elapse, so it runs again from now,
    // for its whole length. Hearing it again does the rest.
    Seconds length = totalTime();
    for (const auto& [care, info] : getFlowerInfo()->cares)
        if (announcement.key == clockKeyOf(care))
            length = info.secondsInterval;
    clocks_.setAbsoluteClock(announcement.key, {now, now + length}, Save::Later);
    save();
    return true;
}

void FlowerVase::onMainClock() {
    // A payment sets the next countdown, which is heard at once, inside it; this loop reads that one instead.
    if (payingOut_)
        return;
    const Raised paying(payingOut_);
    for (int payment = 0;; ++payment) {
        const auto clock = clocks_.getClock(clockKey_);
        if (!clock)
            return;
        const zm::ClockValues values = clocks_.getValuesOf(*clock);
        if (values.elapsedFraction < 1 || payment == kMostPayments) {
            progress_ = values.elapsedFraction;
            remainingSeconds_ = Seconds(std::ceil((values.endTime - values.now - kClockTolerance).count()));
            return;
        }
        rewardByTime(values);
    }
}

void FlowerVase::rewardByTime(const zm::ClockValues& elapsed) {
    const FlowerInfo& flower = *getFlowerInfo();
    const bool wasGrowing = getState() == VaseState::Growing;
    // The end of the growth counts as one whole cycle.
    const double cycles = wasGrowing ? 1 + (elapsed.now - elapsed.endTime) / flower.secondsToProduce
                                     : std::min(elapsed.elapsedFraction, kLargestGrant);
    const double whole = std::floor(cycles);

    record_.currentState = VaseState::Producing;
    const WallTime start = elapsed.now - (cycles - whole) * flower.secondsToProduce;
    clocks_.setAbsoluteClock(clockKey_, {start, start + flower.secondsToProduce}, Save::Later);
    save();

    // The grown plant is shown before the energy that it brings.
    if (wasGrowing)
        announce(DisplayState::SproutingAdult);
    announce(getCurrentFlowerState());
    const int amount = static_cast<int>(std::min(whole * flower.energyReward, kLargestGrant));
    const bool aboveMax = energy_.incrementCredits(amount, {.pending = true});
    events_.onReward.emit({id_, aboveMax});
}

void FlowerVase::update() {
    announce({});
    for (const Care care : kCares)
        if (canReceiveCare(care) && caresNeeded_.insert(care).second)
            announce(needOf(care));
}

const FlowerInfo* FlowerVase::getFlowerInfo() const {
    const auto flower = flowers_.find(record_.flowerName);
    return flower == flowers_.end() ? nullptr : &flower->second;
}

Seconds FlowerVase::totalTime() const {
    return getState() == VaseState::Growing ? getFlowerInfo()->secondsToGrow
                                            : getFlowerInfo()->secondsToProduce;
}

DisplayState FlowerVase::getCurrentFlowerState() const {
    if (getState() == VaseState::Available)
        return DisplayState::Available;
    if (getState() == VaseState::Planted)
        return DisplayState::Planted;
    if (!caresNeeded_.empty())
        return needOf(*caresNeeded_.begin());
    return getState() == VaseState::Growing ? DisplayState::Growing : DisplayState::Producing;
}

DisplayState FlowerVase::needOf(Care care) const {
    using enum DisplayState;
    if (getState() == VaseState::Growing)
        return care == Care::Water ? Dry1 : Sad1;
    return care == Care::Water ? Dry2 : Sad2;
}

DisplayState FlowerVase::inputOf(Care care) const {
    using enum DisplayState;
    if (getState() == VaseState::Planted)
        return Watering0;
    if (getState() == VaseState::Growing)
        return care == Care::Water ? Watering1 : Petting1;
    return care == Care::Water ? Watering2 : Petting2;
}

void FlowerVase::announce(std::optional<DisplayState> state) {
    events_.onUpdate.emit({id_, state});
}

} // namespace mw::game
