#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Painted.h"

#include <vector>

namespace mw {

class Engine;
class EventBus;

/// Shows a particle system in one batch. It emits from the moment it is made, and stops by itself after the
/// data's duration. It measures as a point, so particles never change the size of a group, and takes no
/// touch.
class Emitter : public Painted {
public:
    Emitter(Engine& engine, EmitterData data, TexturePtr texture);

    /// Lets paused particles go on, and begins the emission afresh unless it was merely paused.
    virtual void start();
    /// Ends the emission; the particles live out their lives.
    virtual void stop();
    /// Freezes the emission and the particles until `start` or `stop`.
    virtual void pause() { paused_ = true; }

    [[nodiscard]] bool isEmitting() const { return system_.isEmitting() && !paused_; }
    [[nodiscard]] std::size_t particleCount() const { return system_.particles().size(); }
    /// Where the living particles are drawn, in the emitter's own coordinates, oldest first.
    [[nodiscard]] std::vector<Vec2> particlePositions() const;
    [[nodiscard]] const EmitterData& data() const { return system_.data(); }

    [[nodiscard]] std::optional<Bounds> box() const override { return Bounds{}; }

protected:
    void draw(Batch& batch, const DrawState& state) const override;
    [[nodiscard]] bool contains(Vec2) const override { return false; }
    void finalize() override;

private:
    void wake();
    /// Tells the frames whether the emitter is ambient.
    void notePace();
    void tick();
    /// How far the emitter has come since the last tick, in its own coordinates.
    Vec2 takeTravel();

    EventBus& events_;
    ParticleSystem system_;
    /// In the space that the particles stay with.
    std::optional<Vec2> lastPlace_;
    bool paused_ = false;
    Subscription ticking_;
};

} // namespace mw
