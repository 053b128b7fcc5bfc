/*
 * Plays frame sequences by advancing a fractional step count on every late frame event. Playing
 * subscribes tick, which moves the count, shows the frame derived from it and reports the phase;
 * removal pauses the sprite.
 */
#include "engine/scene/Sprite.h"

#include "engine/system/EventBus.h"

#include <utility>

namespace mw {
namespace {

// Runs before the sequences are moved into the member, and ensures that each one has at least one
// frame, which the frame arithmetic relies on.
std::size_t firstFrame(const std::vector<SpriteSequence>& sequences) {
    const auto isEmpty = [](const SpriteSequence& sequence) { return sequence.frames.empty(); };
    if (sequences.empty() || std::any_of(sequences.begin(), sequences.end(), isEmpty))
        throw Error("ERROR : Sprite : new - a sequence without frames");
    return sequences.front().frames.front();
}

} // namespace

Sprite::Sprite(EventBus& events, ImageSheetPtr sheet, std::vector<SpriteSequence> sequences)
    : Image(std::move(sheet), firstFrame(sequences)), events_(events), sequences_(std::move(sequences)) {}

void Sprite::setSequence(std::string_view name) {
    // An unknown name keeps the current sequence, yet still rewinds it. Of equal names the last
    // wins.
    for (std::size_t index = 0; index < sequences_.size(); ++index)
        if (sequences_[index].name == name)
            current_ = index;
    pause();
    setFrame(0);
}

void Sprite::play() {
    if (isPlaying() || isRemoved())
        return;
    if (ended_)
        setFrame(0);
    ticking_ = events_.listen<LateFrameEvent>([this](const LateFrameEvent&) { tick(); });
    ambient_ = false;
    notePace();
    // Resuming midway is not reported as a beginning.
    if (steps_ == 0)
        onSprite.emit(Phase::Began);
}

void Sprite::notePace() {
    const bool ambient = sequences_[current_].loopCount <= 0 && onSprite.empty();
    if (ambient != std::exchange(ambient_, ambient))
        events_.setAmbient<LateFrameEvent>(ticking_, ambient);
}

std::size_t Sprite::stepsPerCycle() const {
    // Four bouncing frames take 6 steps, 0 1 2 3 2 1, so the end frames are not doubled; step 4
    // shows frame 6 - 4 = 2. A single frame would give 0, hence the minimum.
    return sequences_[current_].bounce ? std::max<std::size_t>(1, 2 * numFrames() - 2) : numFrames();
}

std::size_t Sprite::frame() const {
    const std::size_t step = static_cast<std::size_t>(steps_) % stepsPerCycle();
    return step < numFrames() ? step : stepsPerCycle() - step;
}

void Sprite::setFrame(std::size_t frame) {
    ended_ = false;
    steps_ = static_cast<double>(std::min(frame, numFrames() - 1));
    showFrame(sequences_[current_].frames[this->frame()]);
}

void Sprite::tick() {
    constexpr double kRounding = 1e-9;
    // A listener may come at any time.
    notePace();
    const SpriteSequence& playing = sequences_[current_];
    const double stepsPerTick = playing.time && *playing.time > 0ms
                                    ? kFrameTime / *playing.time * static_cast<double>(numFrames())
                                    : 1;
    const auto before = static_cast<std::size_t>(steps_);
    // The tiny extra lets sums that fall just short of a whole step reach it. A negative time
    // scale stands still.
    steps_ += stepsPerTick * std::max(0.0, timeScale_) + kRounding;
    const auto after = static_cast<std::size_t>(steps_);
    if (after == before)
        return;

    const std::size_t cycle = stepsPerCycle();
    Phase phase = after / cycle != before / cycle ? Phase::Loop : Phase::Next;
    if (playing.loopCount > 0 && after >= cycle * playing.loopCount) {
        pause();
        ended_ = true;
        // A bounce comes to rest on its first frame, other sequences on their last.
        steps_ = playing.bounce ? 0 : static_cast<double>(cycle - 1);
        phase = Phase::Ended;
    } else if (playing.bounce && before % cycle < numFrames() && after % cycle >= numFrames()) {
        phase = Phase::Bounce;
    }
    showFrame(playing.frames[frame()]);
    // Comes last, so that a change made by a listener is not overwritten here.
    onSprite.emit(phase);
}

void Sprite::finalize() {
    pause();
    Image::finalize();
}

} // namespace mw
