/*
 * Shows a `FlowerVase` as a skeleton animation and passes the player's care back to it. Updates of
 * the vase reach `follow`, which shows the new state at once or queues it while a one-shot
 * animation plays; `onAnimationComplete` then works through the queue. `setState` finds the
 * animation, sound and help in `kLooks` and announces the change. Strokes and the public care
 * methods start and stop cares on the vase, and `runningCares_` remembers which of them must be
 * ended when the display stops.
 */
#include "game/Screens/ContentGarden/VaseDisplay.h"

#include "game/Managers/FlowerVaseManager/FlowerVaseManager.h"
#include "game/Screens/Common/TutorialEvents.h"
#include "game/Screens/Common/TutorialStatus.h"
#include "game/Screens/ContentGarden/GardenParts.h"
#include "game/Screens/ContentGarden/GardenStylesheet.h"
#include "game/ZMConfig/ZMAudioConfig.h"
#include "zmlibrary/stage/ZMAudio.h"
#include "zmlibrary/style/ZMStyle.h"
#include "zmlibrary/zmskeleton/ZMSkeleton.h"

namespace mw::game {
namespace {

namespace styles = GardenStylesheet;
using enum DisplayState;

constexpr double kStrokeDistance = 10;
/// Petting ends this long after the last movement.
constexpr Milliseconds kStrokePause = 200ms;

// How a state is shown. One that does not loop is a one-shot, and makes the states after it wait.
struct Look {
    DisplayState state;
    std::string_view animation;
    std::optional<Care> help{};
    std::string_view sound{};
    bool loops = true;
};

constexpr Look kLooks[] = {
    {Available, "seed_empty"},
    {Planted, "seed_idle", Care::Water, sounds::GardenPlantSeed},
    {Growing, "stage1_idle"},
    {Producing, "stage2_idle"},
    {Watering0, "seed_watering"},
    {Watering1, "stage1_watering"},
    {Watering2, "stage2_watering"},
    {Petting1, "stage1_petting"},
    {Petting2, "stage2_petting"},
    {Dry1, "stage1_dry", Care::Water},
    {Dry2, "stage2_dry", Care::Water},
    {Sad1, "stage1_sad", Care::Fondle},
    {Sad2, "stage2_sad", Care::Fondle},
    {.state = Sprouting, .animation = "seed_sprouting", .sound = sounds::GardenPlantGrow, .loops = false},
    {.state = SproutingAdult,
     .animation = "stage1_to_stage2",
     .sound = sounds::GardenPlantGrow,
     .loops = false},
};

// Each state passed in must have its row in `kLooks`, as the result of the search is used
// directly.
const Look& lookOf(DisplayState state) {
    return *std::ranges::find(kLooks, state, &Look::state);
}

/// Within a stage the plant answers a care at once, settles from it more slowly, and drifts between moods.
std::vector<zm::SkeletonConfig::Mix> plantMixes() {
    constexpr const char* kPoses[] = {"idle", "sad", "dry", "watering", "petting"};
    const auto isCare = [](std::string_view pose) { return pose == "watering" || pose == "petting"; };
    // Five poses give 20 ordered pairs in each stage, 40 in all. The target is tested first: idle
    // to watering takes 0.1 s, and so does watering to petting; watering to idle takes 0.5 s, idle
    // to sad 1 s.
    std::vector<zm::SkeletonConfig::Mix> mixes;
    for (const std::string stage : {"stage1_", "stage2_"})
        for (const char* from : kPoses)
            for (const char* to : kPoses)
                if (from != to)
                    mixes.push_back({stage + from, stage + to,
                                     isCare(to)     ? 0.1s
                                     : isCare(from) ? 0.5s
                                                    : 1.0s});
    return mixes;
}

zm::SkeletonConfig plantSkeleton(const zm::ZMStyle& style, std::function<void()> onComplete) {
    zm::SkeletonConfig config{
        .json = styles::kPlantSkeleton,
        .customAttachmentConfigs = {.emitter = {{"particle_happy", gardenEmitter("particle_happy")}}},
        .animationStates = {{.onComplete = [onComplete](zm::ZMSkeleton&,
                                                        const TrackEntry&) { onComplete(); }}},
        .mixes = plantMixes()};
    // Each maker holds its own image parameters but only a reference to `style`, which must
    // outlive the makers.
    for (const auto& [attachment, frame] : styles::kPlantParts)
        config.customAttachmentConfigs.group[attachment] =
            [&style, image = zm::ImageParams{frame, styles::kSheet}] { return style.newImage(image); };
    return config;
}

/// It reaches further up than down, to meet a can that pours from above.
Body::Options sensorBody() {
    const auto [width, height] = styles::kVaseSize;
    // For the vase's 150 by 150 this gives a top of -97.5 and a bottom of 52.5.
    const double top = -0.65 * height;
    const double bottom = top + height;
    // Mask 3 admits categories 1 and 2. The watering can is category 2 and has the same mask, so
    // the two meet.
    return {.type = Body::Type::Static,
            .shape = {{-width / 2, top}, {width / 2, top}, {width / 2, bottom}, {-width / 2, bottom}},
            .filter = {.categoryBits = 1, .maskBits = 3}};
}

} // namespace

VaseDisplay::VaseDisplay(const zm::SkeletonServices& services, const FlowerVaseManager& flowerVases,
                         const TutorialStatus& tutorial, FlowerVase& flowerVase)
    : ZMGameObject(services), LatchTarget(kLatchType), services_(services), flowerVases_(flowerVases),
      tutorial_(tutorial), flowerVase_(flowerVase), sensor_(services.engine.physics(), *this, sensorBody()) {
    skeleton_ =
        add<zm::ZMSkeleton>(services, plantSkeleton(services.style, [this] { onAnimationComplete(); }));
    skeleton_->setPosition(styles::kPotFoot);
    gameObject_insert(*skeleton_);
    pettingRect_ = addTouchRect(*this, styles::kPlantArea);
}

void VaseDisplay::onStart() {
    updates_ = flowerVases_.events().onUpdate.connect([this](const VaseUpdate& update) {
        // During a one-shot `state_` is the one-shot itself, so the same later state can be queued
        // twice; `onAnimationComplete` skips the repeat.
        if (update.id == flowerVase_.id() && update.state && update.state != state_)
            follow(*update.state);
    });
    whileAlive(pettingRect_->onTouch([this](const TouchEvent& event) {
        onPettingTouch(event);
        return false;
    }));
    // Ahead of its turn as a child, because a skeleton shows nothing until it is started.
    skeleton_->gameObject_start();
    // On the first start `state_` is still absent, so this emits `onHelp` but not `onPlanted`.
    // Whoever needs that first help must be connected before the start.
    setState(flowerVase_.getCurrentFlowerState(), Sound::Off);
}

void VaseDisplay::onStop() {
    // Before the cares are stopped, so that no update this causes changes a display that is
    // stopping.
    updates_.reset();
    for (const Care care : std::exchange(runningCares_, {}))
        flowerVase_.stopCare(care);
    services_.audio.stopSound(sounds::GardenPlantFondle);
}

void VaseDisplay::plantFlower(std::string_view flowerName) {
    flowerVase_.plantFlower(flowerName);
}

void VaseDisplay::startCare(Care care) {
    runningCares_.insert(care);
    flowerVase_.startCare(care);
}

void VaseDisplay::stopCare(Care care) {
    runningCares_.erase(care);
    flowerVase_.stopCare(care);
}

void VaseDisplay::follow(DisplayState state) {
    if (isPlayingOneShot())
        animationQueue_.push_back(state);
    else
        setState(state, Sound::On);
}

void VaseDisplay::setState(DisplayState state, Sound sound) {
    const Look& look = lookOf(state);
    // Must come before `state_` is replaced, because `announceChangeTo` asks it whether the pot
    // was empty.
    if (state != state_)
        announceChangeTo(state);
    skeleton_->setAnimationByName(look.animation, look.loops);
    state_ = state;

    // `Sprouting` counts already, so the tutorial hears of the plant when that animation begins,
    // not when it ends.
    const bool hasSprouted = state != Available && state != Planted && state != Watering0;
    if (hasSprouted && tutorial_.awaits(tutorialFlags::CompletedGardenTutorial))
        tellTutorial(services_.notifications, tutorialEvents::TutorialGardenPlantReady);
    if (sound == Sound::On && !look.sound.empty())
        services_.audio.playSound(look.sound);
}

void VaseDisplay::announceChangeTo(DisplayState state) {
    const bool wasEmpty = state_ == Available;
    if (wasEmpty)
        onPlanted.emit();
    // Leaving the empty pot asks for water whatever the new state's row says: from `Available` to
    // `Growing` the help is water, though `Growing` has none. From `Planted` to `Watering0` it is
    // empty.
    onHelp.emit({wasEmpty ? Care::Water : lookOf(state).help});
}

void VaseDisplay::onAnimationComplete() {
    // The callback is set for the skeleton's animations in general, so the end of a looping one is
    // ignored here.
    if (!isPlayingOneShot())
        return;
    // The one-shot is over, which lets the loop below begin. If nothing is queued the state stays
    // absent, and the next update that carries a state is shown, whichever it is.
    state_.reset();
    // All of it up to the next one-shot: what stayed behind would come up long after it was true.
    while (!animationQueue_.empty() && !isPlayingOneShot()) {
        // With `Growing`, `Growing`, `SproutingAdult`, `Producing` in the queue, the repeat is
        // skipped, `SproutingAdult` starts and ends the loop, and `Producing` waits for its
        // completion.
        const DisplayState next = animationQueue_.front();
        animationQueue_.pop_front();
        if (next != state_)
            setState(next, Sound::On);
    }
}

bool VaseDisplay::isPlayingOneShot() const {
    return state_ && !lookOf(*state_).loops;
}

void VaseDisplay::onPettingTouch(const TouchEvent& event) {
    // A touch that begins allows a stroke, and one that ends forbids it. Fondling that is under
    // way is not stopped here but by its timer.
    if (event.phase != TouchEvent::Phase::Moved) {
        startedTouch_ = event.phase == TouchEvent::Phase::Began;
        return;
    }
    if (!runningCares_.contains(Care::Fondle)) {
        if (!startedTouch_ || !hasStrayed(event, kStrokeDistance))
            return;
        startCare(Care::Fondle);
        services_.audio.playSound(sounds::GardenPlantFondle);
    }
    // Reached by each movement while fondling, without testing the distance again, so the end is
    // put off as long as the finger moves.
    startTimer("FondleTimer", kStrokePause, [this] { stopFondling(); });
}

// `startedTouch_` is left as it is: a finger that paused and moves on, still more than 10 from its
// start, begins fondling again without a new touch.
void VaseDisplay::stopFondling() {
    stopCare(Care::Fondle);
    services_.audio.stopSound(sounds::GardenPlantFondle);
}

} // namespace mw::game
