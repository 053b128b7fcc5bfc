#pragma once

#include "engine/scene/Image.h"

#include <string>

namespace mw {

class EventBus;

struct SpriteSequence {
    std::string name;
    /// Indices into the sheet, from 0.
    std::vector<std::size_t> frames;
    /// Of one cycle; without it every frame lasts one tick.
    std::optional<Milliseconds> time;
    /// 0 is endless.
    int loopCount = 0;
    /// Each cycle goes forth and back.
    bool bounce = false;
};

/// An image that plays named sequences of frames. It starts paused on the first frame of the first.
class Sprite : public Image {
public:
    enum class Phase { Began, Next, Bounce, Loop, Ended };

    /// No sequence, or one without frames, is an error.
    Sprite(EventBus& events, ImageSheetPtr sheet, std::vector<SpriteSequence> sequences);

    /// Pauses on the sequence's first frame. An unknown name rewinds the current sequence.
    void setSequence(std::string_view name);
    [[nodiscard]] const std::string& sequence() const { return sequences_[current_].name; }
    /// A sequence that has ended starts again.
    void play();
    void pause() { ticking_.reset(); }
    [[nodiscard]] bool isPlaying() const { return ticking_.active(); }

    /// Within the sequence, from 0.
    [[nodiscard]] std::size_t frame() const;
    void setFrame(std::size_t frame);
    [[nodiscard]] std::size_t numFrames() const { return sequences_[current_].frames.size(); }
    void setTimeScale(double scale) { timeScale_ = scale; }

    Signal<Phase> onSprite;

protected:
    void finalize() override;

private:
    void tick();
    /// Tells the frames whether the sprite is ambient: it loops for ever, and nobody hears it go round.
    void notePace();
    [[nodiscard]] std::size_t stepsPerCycle() const;

    EventBus& events_;
    std::vector<SpriteSequence> sequences_;
    std::size_t current_ = 0;
    /// Frames shown since the sequence began, with the fraction of the one on show.
    double steps_ = 0;
    double timeScale_ = 1;
    bool ended_ = false;
    /// As the frames were last told.
    bool ambient_ = false;
    Subscription ticking_;
};

} // namespace mw
