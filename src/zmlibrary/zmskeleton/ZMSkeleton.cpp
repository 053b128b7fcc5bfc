/*
 * Plays animations on a skeleton and shows the result. The constructor completes the
 * configuration, loads the data and assigns animation names to states; onStart() then subscribes
 * to the frames, and runFramePass() advances the states, applies them to the glue and updates its
 * nodes. For those nodes the glue calls back into createImage() and destroyImage(). Frames can be
 * off while running for two reasons, a pause or a rest: a new animation ends a rest through
 * wake(), but a pause lasts until resumeAllAnimations().
 */
#include "zmlibrary/zmskeleton/ZMSkeleton.h"

#include "base/Text.h"
#include "engine/scene/Image.h"
#include "engine/system/EventBus.h"
#include "zmlibrary/style/ZMStyle.h"

#include <fmt/core.h>

namespace mw::zm {
namespace {

// Fills in what was left out: "assets/ContentEntry/logo.json" gives the folder
// "assets/ContentEntry/" and from it the descriptor path "assets.ContentEntry.". A file name
// without a slash gives an empty folder, as npos + 1 is 0.
SkeletonConfig completed(SkeletonConfig config) {
    if (!config.baseImageSheetFolder)
        config.baseImageSheetFolder = config.json.substr(0, config.json.rfind('/') + 1);
    if (!config.baseSheetInfoPath)
        config.baseSheetInfoPath = text::replaced(*config.baseImageSheetFolder, "/", ".");
    if (config.animationStates.empty())
        config.animationStates.emplace_back();

    // What is applied last prevails: the states of `zIndex` go from its last to its first, then the others.
    std::ranges::stable_sort(config.animationStates, {}, [&](const AnimationStateConfig& state) {
        // With a zIndex of {"a", "b"}, b sorts as 0, a as 1 and any other state as 2.
        return std::find(config.zIndex.rbegin(), config.zIndex.rend(), state.name) - config.zIndex.rbegin();
    });
    return config;
}

SheetRef sheetOf(const SkeletonConfig& config, const AttachmentNames& names) {
    return {names.imageSheet.value_or(*config.baseImageSheetFolder + names.sheetName + ".png"),
            names.sheetInfo.value_or(*config.baseSheetInfoPath + names.sheetName)};
}

} // namespace

// The base takes its callbacks before config is moved from. The glue and custom_ work from
// config_, so it has to be initialised ahead of them.
ZMSkeleton::ZMSkeleton(const SkeletonServices& services, SkeletonConfig config)
    : ZMGameObject(services, config.callbacks, config.notifications), services_(services),
      config_(completed(std::move(config))),
      glue_(services.engine, services.skeletons.load(config_.json), *this,
            {.createImage = [this](const Attachment& attachment) { return createImage(attachment); },
             .destroyImage = [this](Node& node, const Attachment&) { destroyImage(node); }}),
      custom_(services, config_.customAttachmentConfigs) {
    for (const auto& [from, to, duration] : config_.mixes)
        mixes_.setMix(data().animation(from), data().animation(to), duration);
    buildStates();
}

void ZMSkeleton::setAnimationByName(std::string_view name, bool loop, int track) {
    // Listeners may remove the skeleton; this keeps it alive until the method returns.
    const auto keepAlive = weak_from_this().lock();
    AnimationState& state = stateFor(name, "setting");
    if (!running_)
        services_.engine.console().print(
            "WARNING : ZMSkeleton : calling setAnimationByName before addSkeletonEnterFrameListener.");
    state.setAnimation(track, data().animation(name), loop);
    wake();
    if (running_)
        runFramePass();
    notePace();
}

void ZMSkeleton::addAnimationByName(std::string_view name, bool loop, int track) {
    const auto keepAlive = weak_from_this().lock();
    AnimationState& state = stateFor(name, "adding");
    state.addAnimation(track, data().animation(name), loop);
    wake();
    notePace();
}

// The time is scaled like that of a frame, so 2 seconds at half speed advance the tracks by 1. The
// pose follows with the next pass.
void ZMSkeleton::fastFowardAnimation(std::string_view name, Seconds by) {
    const auto keepAlive = weak_from_this().lock();
    stateFor(name, "forwarding").update(by * timeScale_);
    wake();
}

void ZMSkeleton::stopAllAnimations() {
    const auto keepAlive = weak_from_this().lock();
    for (State& state : states_)
        state.tracks.clearTracks();
}

// Forgetting the time of the last pass leaves the pause out of the next step. Clearing resting_
// keeps wake() from ending a pause that was asked for.
void ZMSkeleton::pauseAllAnimations() {
    frames_.reset();
    lastPassTime_.reset();
    resting_ = false;
}

void ZMSkeleton::resumeAllAnimations() {
    resting_ = false;
    if (running_ && !frames_.active()) {
        frames_ = services_.engine.events().listen<FrameEvent>([this](const FrameEvent&) { runFramePass(); });
        ambient_ = false;
        notePace();
    }
}

void ZMSkeleton::notePace() {
    // Something called on each frame may do anything, so it is never taken for ambient.
    const bool ambient = !config_.enterFrameCallback && std::ranges::all_of(states_, [](const State& state) {
        return state.tracks.isLooping();
    });
    if (ambient != std::exchange(ambient_, ambient))
        services_.engine.events().setAmbient<FrameEvent>(frames_, ambient);
}

void ZMSkeleton::wake() {
    if (resting_)
        resumeAllAnimations();
}

void ZMSkeleton::setToSetupPose() {
    glue_.setToSetupPose();
    // Makes the next pass update the nodes even though nothing plays.
    idle_ = false;
    wake();
}

void ZMSkeleton::changeSkin(std::string_view skinName) {
    glue_.setSkin(skinName);
    setToSetupPose();
}

bool ZMSkeleton::hasAnimation(std::string_view name) const {
    return stateForAnimation_.contains(name) && data().findAnimation(name);
}

bool ZMSkeleton::hasAnimationPlaying() const {
    return std::ranges::any_of(states_, [](const State& state) { return state.tracks.isPlaying(); });
}

const TrackEntry* ZMSkeleton::getCurrentAnimationData(std::string_view stateName, int track) const {
    const auto state = std::ranges::find(states_, stateName, &State::name);
    return state == states_.end() ? nullptr : state->tracks.current(track);
}

void ZMSkeleton::onStart() {
    if (isRemoved())
        return;
    if (!std::exchange(keepsPose_, false))
        glue_.setToSetupPose();
    // Has to be set first: resumeAllAnimations() does nothing without it, and setAnimationByName()
    // would warn and not show the pose.
    running_ = true;
    idle_ = false;
    resumeAllAnimations();
    for (const auto& [animation, loop, track] : config_.playOnStart)
        setAnimationByName(animation, loop, track);
    ZMGameObject::onStart();
}

void ZMSkeleton::onStop() {
    // Comes first, so that a listener which sets an animation while the tracks are being cleared
    // doesn't run a pass.
    running_ = false;
    pauseAllAnimations();
    custom_.stop();
    stopAllAnimations();
    ZMGameObject::onStop();
}

void ZMSkeleton::onPause() {
    pauseAllAnimations();
    ZMGameObject::onPause();
}

void ZMSkeleton::onResume() {
    resumeAllAnimations();
    ZMGameObject::onResume();
}

void ZMSkeleton::finalize() {
    gameObject_stop();
    Group::finalize();
}

void ZMSkeleton::buildStates() {
    for (const AnimationStateConfig& config : config_.animationStates) {
        // stateForAnimation_ points into states_, whose elements must therefore stay where they
        // are.
        AnimationState* tracks =
            &states_.emplace_back(State{config.name, {mixes_, listenersOf(config)}}).tracks;
        // A listed animation overwrites an earlier entry, while a state without a list only takes
        // names that are still free, so the listing wins whichever comes first.
        for (const std::string& animation : config.animations)
            stateForAnimation_[animation] = tracks;
        if (config.animations.empty())
            for (const Animation& animation : data().animations)
                stateForAnimation_.emplace(animation.name, tracks);
    }
}

AnimationState::Listeners ZMSkeleton::listenersOf(const AnimationStateConfig& state) {
    // A state without a listener of completions leaves the tracks' empty, which lets a held pose rest.
    const auto withSkeleton = [this](const auto& listener) -> std::function<void(const TrackEntry&)> {
        if (!listener)
            return {};
        // The listeners are held by reference, so config_.animationStates must not change once the
        // states are built.
        return [this, &listener](const TrackEntry& entry) { listener(*this, entry); };
    };
    return {.onStart = withSkeleton(state.onStart),
            .onEnd = withSkeleton(state.onEnd),
            .onComplete = withSkeleton(state.onComplete),
            .onEvent = [this, &state](const TrackEntry& entry, const KeyedEvent& event) {
                if (const auto names = config_.namesFromDataPath(event.name); names && names->isCustom())
                    custom_.route(*names, event);
                else if (state.onEvent)
                    state.onEvent(*this, entry, event);
            }};
}

AnimationState& ZMSkeleton::stateFor(std::string_view animation, std::string_view doing) const {
    const auto found = stateForAnimation_.find(animation);
    if (found == stateForAnimation_.end())
        throw Error(fmt::format("ZMSkeleton : ERROR : Error {} Animation - animation not found", doing));
    return *found->second;
}

void ZMSkeleton::runFramePass() {
    const auto keepAlive = weak_from_this().lock();
    const Milliseconds now = services_.engine.time();
    // The first pass after a pause or a rest takes no time. Later, 16 ms at a timeScale_ of 0.5
    // count as 8.
    const Seconds elapsed = (now - lastPassTime_.value_or(now)) * timeScale_;
    // A pass during a pause must not start the clock again.
    if (frames_.active())
        lastPassTime_ = now;

    if (config_.enterFrameCallback)
        config_.enterFrameCallback(*this);
    // A later state writes over what an earlier one keyed, hence the sorting in completed().
    for (State& state : states_) {
        state.tracks.update(elapsed);
        state.tracks.apply(glue_);
    }

    const bool wasIdle = std::exchange(idle_, !hasAnimationPlaying());
    // The pass in which the last animation ends still updates; only the idle ones after it are
    // skipped.
    if (!wasIdle || !idle_)
        glue_.updateDisplay();
    // A skeleton that plays nothing, or only holds a still pose, and has nothing to call each frame waits for
    // its next animation without listening to the frames, so that a screen of such skeletons lets the game
    // sleep. This pass has shown the pose that it holds.
    const bool holding =
        std::ranges::all_of(states_, [](const State& state) { return state.tracks.isHolding(); });
    if (holding && !config_.enterFrameCallback && frames_.active()) {
        // The clock is dropped so that the rest isn't counted as time of the next animation, and
        // resting_ tells wake() that this was no pause.
        frames_.reset();
        lastPassTime_.reset();
        resting_ = true;
    }
    notePace();
}

std::shared_ptr<Node> ZMSkeleton::createImage(const Attachment& attachment) {
    if (auto own = config_.createImage ? config_.createImage(attachment, *this) : nullptr)
        return own;
    const auto names = config_.namesFromDataPath(attachment.name);
    if (!names)
        throw Error("ZMSkeleton : ERROR : Found atachment without '/' nor custom createImage " +
                    attachment.name);
    if (names->isCustom())
        return custom_.build(*this, *names);

    const SheetRef sheet = sheetOf(config_, *names);
    if (!config_.framesApart)
        return services_.style.newImage({names->imageName, sheet});
    // Every frame of that sheet that any slot or skin of the skeleton names, so that all its images share
    // one picture.
    std::vector<std::string> frames;
    // Custom attachments and frames of other sheets are left out. The whole skeleton is gone
    // through in the same order each time, so the images of one sheet ask with the same list.
    const auto add = [&](const Attachment& other) {
        if (const auto otherNames = config_.namesFromDataPath(other.name);
            otherNames && !otherNames->isCustom())
            if (const SheetRef otherSheet = sheetOf(config_, *otherNames);
                otherSheet.imageSheet == sheet.imageSheet && otherSheet.sheetInfo == sheet.sheetInfo)
                frames.push_back(otherNames->imageName);
    };
    for (const SlotData& slot : data().slots)
        std::ranges::for_each(slot.attachments, add);
    // Skins that are not worn count too, so that changeSkin() finds its frames in the same
    // picture.
    for (const Skin& skin : data().skins)
        for (const auto& [place, replacement] : skin.replacements)
            add(replacement);
    return services_.style.newImage({names->imageName, services_.style.getSheetOfFrames(sheet, frames)});
}

void ZMSkeleton::destroyImage(Node& node) {
    // A game object is taken off its parent before it is stopped, and custom_ forgets the node
    // while it still exists.
    if (auto* object = dynamic_cast<ZMGameObject*>(&node)) {
        if (object->gameObject_parent())
            object->gameObject_removeSelf();
        object->gameObject_stop();
    }
    custom_.release(node);
}

} // namespace mw::zm
