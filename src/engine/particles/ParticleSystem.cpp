/*
 * Simulates the particles of one emitter in coordinates whose origin is the emitter's present
 * place. update() shifts and flies the living particles, removes those that have outlived their
 * lifespan, and then lets emit() create new ones through spawn(). Newborns are flown by their age
 * within the step, using the same fly() as the others. lookOf() derives size, rotation and colour
 * from a particle's age on demand, so none of these is stored per frame.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

namespace mw {
namespace {

// Rotates by 90 degrees, taking the x axis to the y axis.
Vec2 quarterTurned(Vec2 v) {
    return {-v.y, v.x};
}

Vec2 turned(Vec2 v, double radians) {
    return v * std::cos(radians) + quarterTurned(v) * std::sin(radians);
}

/// Rises from 0 to 1 over the first `length` of `share`.
double ramp(double share, double length) {
    // A length of 0 never reaches the division, since a share is not below 0; the ramp is then 1
    // throughout.
    return share < length ? share / length : 1;
}

} // namespace

ParticleSystem::ParticleSystem(EmitterData data, std::uint64_t seed)
    : data_(std::move(data)), random_(seed) {}

void ParticleSystem::start() {
    emitting_ = true;
    emittedFor_.reset();
    owed_ = 0;
}

void ParticleSystem::update(Seconds elapsed, Vec2 travel) {
    for (Particle& particle : particles_) {
        // The origin of the coordinates moves with the emitter, so a particle that stays behind
        // shifts the opposite way.
        particle.origin -= travel;
        fly(particle, elapsed.count());
    }
    // The dead go before the births, which frees their places under maxParticles.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifespan; });
    if (emitting_ && elapsed > Seconds{})
        emit(elapsed.count(), travel);
}

ParticleSystem::Look ParticleSystem::lookOf(const Particle& particle) const {
    // The lifespan is above 0 here, because spawn() keeps only particles whose age is below it.
    const double share = particle.age / particle.lifespan;
    const Color base = data_.startColor.mixed(data_.finishColor, share);
    const Color& shift = particle.colorShift;
    const auto unit = [](double channel) { return std::clamp(channel, 0.0, 1.0); };
    const double presence = ramp(share, data_.fadeIn) * ramp(1 - share, data_.fadeOut);
    const double heading =
        data_.alignToMotion ? toDegrees(std::atan2(particle.velocity.y, particle.velocity.x)) : 0;
    return {.position = particle.origin + particle.offset,
            .size = particle.startSize + (particle.finishSize - particle.startSize) * share,
            .rotation = particle.rotation + particle.spin * particle.age + heading,
            .color = {unit(base.r + shift.r), unit(base.g + shift.g), unit(base.b + shift.b),
                      unit(base.a + shift.a) * presence}};
}

void ParticleSystem::emit(double seconds, Vec2 travel) {
    if (!emittedFor_) {
        emittedFor_.emplace();
        for (std::size_t i = 0; i < data_.burst; ++i)
            spawn({}, 0);
        // Wherever the emitter was before it started, it left no trail from there.
        travel = {};
    }

    double active = seconds;
    // The last step may reach past the duration. Only the part before the end earns births, and
    // the rest is added to their ages below.
    if (data_.duration && *emittedFor_ + Seconds(seconds) >= *data_.duration) {
        active = (*data_.duration - *emittedFor_).count();
        emitting_ = false;
    }
    *emittedFor_ += Seconds(seconds);

    // Each whole particle owed is born at the moment it was earned. At a rate of 4 and a step of
    // 0.5 seconds, 2 are owed: the first gets an age of 0.25 and starts halfway back along the
    // travel, the second gets age 0 at the emitter. The fraction left over carries into the next
    // step, and a rate of 0 never enters the loop.
    for (owed_ += data_.rate * active; owed_ >= 1;) {
        owed_ -= 1;
        const double age = seconds - active + owed_ / data_.rate;
        spawn(-travel * (age / seconds), age);
    }
}

void ParticleSystem::spawn(Vec2 origin, double age) {
    // A birth that finds no room is lost, not postponed, as the caller has already paid for it
    // from owed_.
    if (particles_.size() >= data_.maxParticles)
        return;
    // One direction serves both radius and speed, so with a positive radius and speed particles
    // start on a ring and fly outward.
    const Vec2 direction = turned({1, 0}, toRadians(draw(data_.angle)));
    const Vec2 scatter{draw({0, data_.area.x}), draw({0, data_.area.y})};
    const Color& spread = data_.colorVariance;
    const double startSize = std::max(0.0, draw(data_.startSize));
    Particle particle{
        .origin = origin,
        .offset = scatter + direction * draw(data_.radius),
        .velocity = direction * draw(data_.speed),
        .radialAcceleration = draw(data_.radialAcceleration),
        .tangentialAcceleration = draw(data_.tangentialAcceleration),
        .orbit = toRadians(draw(data_.orbit)),
        .lifespan = draw(data_.lifespan),
        .startSize = startSize,
        .finishSize = data_.finishSize ? std::max(0.0, draw(*data_.finishSize)) : startSize,
        .rotation = draw(data_.rotation),
        .spin = draw(data_.spin),
        .colorShift = {draw({0, spread.r}), draw({0, spread.g}), draw({0, spread.b}), draw({0, spread.a})}};
    fly(particle, age);
    // A drawn lifespan may be zero or negative if the variance is large; such a particle is never
    // added.
    if (particle.age < particle.lifespan)
        particles_.push_back(particle);
}

void ParticleSystem::fly(Particle& particle, double seconds) const {
    Vec2 acceleration = data_.gravity;
    if (particle.radialAcceleration != 0 || particle.tangentialAcceleration != 0) {
        const double distance = particle.offset.length();
        const Vec2 outward = distance > 0 ? particle.offset / distance : Vec2{};
        acceleration +=
            outward * particle.radialAcceleration + quarterTurned(outward) * particle.tangentialAcceleration;
    }
    // Dividing by the drag term slows the particle without ever reversing it, however long the
    // step: a drag of 3 over one second leaves a quarter of the speed.
    particle.velocity = (particle.velocity + acceleration * seconds) / (1 + data_.drag * seconds);
    particle.offset += particle.velocity * seconds;
    if (particle.orbit != 0) {
        particle.offset = turned(particle.offset, particle.orbit * seconds);
        // The velocity turns with the offset, so the particle keeps its course relative to the
        // circle it follows.
        particle.velocity = turned(particle.velocity, particle.orbit * seconds);
    }
    particle.age += seconds;
}

double ParticleSystem::draw(Varied range) {
    return range.variance == 0 ? range.value : range.value + random_.between(-range.variance, range.variance);
}

} // namespace mw
