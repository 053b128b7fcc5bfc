/*
 * Advances a ParticleSystem once per LateFrameEvent and draws one quad for each living particle.
 * The subscription in ticking_ is what makes time pass: wake() takes it if there is none, and
 * tick() drops it once emission has ended and no particle is left. Each tick also hands over how
 * far the emitter has moved.
 */
#include "engine/particles/Emitter.h"

#include "engine/Engine.h"
#include "engine/system/EventBus.h"

namespace mw {

Emitter::Emitter(Engine& engine, EmitterData data, TexturePtr texture)
    : events_(engine.events()), system_(std::move(data), engine.random().bits()) {
    // Particles are mostly drawn far smaller than their picture.
    if (texture)
        texture->enableMipmaps();
    material_ = {.texture = std::move(texture), .blend = system_.data().blend};
    wake();
}

void Emitter::start() {
    // A pause in mid-emission merely ends, with its elapsed duration kept; a system that no longer
    // emits starts afresh even if it was paused.
    if (!std::exchange(paused_, false) || !system_.isEmitting())
        system_.start();
    wake();
}

void Emitter::stop() {
    paused_ = false;
    system_.stop();
    notePace();
}

std::vector<Vec2> Emitter::particlePositions() const {
    std::vector<Vec2> positions;
    positions.reserve(system_.particles().size());
    for (const auto& particle : system_.particles())
        positions.push_back(system_.lookOf(particle).position);
    return positions;
}

void Emitter::draw(Batch& batch, const DrawState& state) const {
    for (const auto& particle : system_.particles()) {
        const auto look = system_.lookOf(particle);
        const Transform placed = Transform::compose(look.position, {look.size, look.size}, look.rotation);
        batch.quad(material_, {state.transform * placed, state.alpha}, Bounds::around({}, {1, 1}),
                   Batch::kWholeTexture, look.color * fillColor());
    }
}

void Emitter::finalize() {
    ticking_.reset();
    Painted::finalize();
}

void Emitter::wake() {
    if (!ticking_.active() && !isRemoved())
        ticking_ = events_.listen<LateFrameEvent>([this](const LateFrameEvent&) { tick(); });
    notePace();
}

void Emitter::notePace() {
    // Particles that come and go for ever are ambient; an emission that ends, or the last particles of one
    // that was stopped, come to an end that someone may be waiting for.
    events_.setAmbient<LateFrameEvent>(ticking_, system_.isEmitting() && !data().duration);
}

void Emitter::tick() {
    // Travel is taken even while no time passes, or frozen particles would be dragged along by a
    // moving emitter.
    system_.update(paused_ ? Seconds{} : Seconds(kFrameTime), takeTravel());
    if (!system_.isEmitting() && system_.particles().empty()) {
        ticking_.reset();
        // Forgotten, so that a move made while idle does not count as travel after the next start.
        lastPlace_.reset();
    }
}

Vec2 Emitter::takeTravel() {
    if (data().space == EmitterData::Space::Emitter)
        return {};
    const Transform outward = data().space == EmitterData::Space::Parent ? toParent() : toContent();
    const std::optional<Vec2> before = std::exchange(lastPlace_, outward.apply(Vec2{}));
    // The emitter is its own origin, so the travel is minus its old place as seen from here: moved
    // unscaled from x = 10 to 14, the old place is at -4 and the travel is 4.
    return before && before != lastPlace_ ? -outward.inverted().apply(*before) : Vec2{};
}

} // namespace mw
