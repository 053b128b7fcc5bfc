#pragma once

#include "base/Random.h"
#include "engine/particles/EmitterData.h"

#include <vector>

namespace mw {

/// The births, flights and deaths of one emitter's particles, around an emitter at (0, 0). It draws nothing.
class ParticleSystem {
public:
    struct Particle {
        /// Where the emitter stood at its birth, as seen from where the emitter is now.
        Vec2 origin;
        /// From `origin`.
        Vec2 offset;
        Vec2 velocity;
        double radialAcceleration = 0;
        double tangentialAcceleration = 0;
        /// Radians a second.
        double orbit = 0;
        /// In seconds.
        double age = 0;
        double lifespan = 0;
        double startSize = 0;
        double finishSize = 0;
        double rotation = 0;
        double spin = 0;
        Color colorShift = kTransparent;
    };

    /// A particle as it is to be drawn.
    struct Look {
        Vec2 position;
        double size = 0;
        double rotation = 0;
        Color color;
    };

    /// Emits from now on.
    ParticleSystem(EmitterData data, std::uint64_t seed);

    [[nodiscard]] const EmitterData& data() const { return data_; }

    /// Begins the emission afresh, its burst and its duration included.
    void start();
    /// Ends the emission; the particles live on.
    void stop() { emitting_ = false; }
    [[nodiscard]] bool isEmitting() const { return emitting_; }

    /// Lets time pass during which the emitter has moved by `travel`, leaving its particles behind. Births
    /// are spread over the time and the way, so that a fast trail has no gaps.
    void update(Seconds elapsed, Vec2 travel = {});

    /// Oldest first.
    [[nodiscard]] const std::vector<Particle>& particles() const { return particles_; }
    [[nodiscard]] Look lookOf(const Particle& particle) const;

private:
    void emit(double seconds, Vec2 travel);
    void spawn(Vec2 origin, double age);
    void fly(Particle& particle, double seconds) const;
    double draw(Varied range);

    EmitterData data_;
    Random random_;
    std::vector<Particle> particles_;
    bool emitting_ = true;
    /// Absent until the first update of an emission, which throws its burst.
    std::optional<Seconds> emittedFor_;
    /// The part of a particle that the rate has earned so far.
    double owed_ = 0;
};

} // namespace mw
