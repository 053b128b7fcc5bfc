/*
 * Loads an emitter's description, applies the configured overrides and reports the course of an
 * emission through `onEmitter`. The duration timer ends the emission and arms the lifespan timer,
 * which waits for the longest particle life. With a duration of 2 s and a longest life of 3 s,
 * `Stopped` comes at 2 s and `Ended` at 5 s.
 */
#include "zmlibrary/style/ZMParticleLoader.h"

#include "engine/Engine.h"
#include "engine/render/Textures.h"

namespace mw::zm {
namespace {

// Channels that are absent keep the file's value: with only the second set to 0.5, just green
// changes.
Color overridden(const Color& color, const EmitterConfig::Channels& channels) {
    return {channels[0].value_or(color.r), channels[1].value_or(color.g), channels[2].value_or(color.b),
            channels[3].value_or(color.a)};
}

EmitterData load(const Files& files, const EmitterConfig& config) {
    const auto text = files.read(config.filePath, config.baseDir);
    if (!text)
        throw Error(config.filePath + ": the emitter file cannot be read");
    EmitterData data = *readEmitter(*text, config.filePath);
    data.configName = config.assetsPath + data.configName;
    data.textureFileName = config.assetsPath + config.textureFileName.value_or(data.textureFileName);
    data.startColor = overridden(data.startColor, config.startColor);
    data.finishColor = overridden(data.finishColor, config.finishColor);
    return data;
}

} // namespace

ParticleEmitter::ParticleEmitter(Engine& engine, const EmitterConfig& config)
    : ParticleEmitter(engine, load(engine.files(), config)) {}

ParticleEmitter::ParticleEmitter(Engine& engine, const EmitterData& data)
    : Emitter(engine, data, *engine.textures().load(data.textureFileName)), timers_(engine.timers()) {}

void ParticleEmitter::start() {
    if (isRemoved())
        return;
    // Without a duration the emission lasts until `stop`.
    if (!started_ && data().duration)
        durationTimer_ = timers_.after(*data().duration, [this] { emissionStopped(); });
    // The end of an earlier emission must not be taken for the end of this one.
    if (!std::exchange(started_, true))
        lifespanTimer_.cancel();
    Emitter::start();
}

void ParticleEmitter::stop() {
    durationTimer_.cancel();
    lifespanTimer_.cancel();
    Emitter::stop();
    if (std::exchange(started_, false))
        emissionStopped();
}

void ParticleEmitter::pause() {
    durationTimer_.pause();
    lifespanTimer_.pause();
    Emitter::pause();
}

void ParticleEmitter::resume() {
    durationTimer_.resume();
    lifespanTimer_.resume();
    // As `started_` is already set, this arms no second duration timer; the resumed one goes on.
    if (started_)
        start();
}

void ParticleEmitter::addOnCompleteToEmmiter(Completion completion) {
    // Shared because the handler needs the subscription that `connect` returns only after the
    // handler is made. Resetting it at the first `Ended` makes the completion run once.
    const auto listening = std::make_shared<Subscription>();
    *listening = onEmitter.connect([this, listening, completion = std::move(completion)](Phase phase) {
        if (phase != Phase::Ended)
            return;
        listening->reset();
        if (completion.callback)
            completion.callback();
        if (!completion.keepAlive)
            removeSelf();
    });
}

void ParticleEmitter::finalize() {
    started_ = false;
    // Both timers call back into this object, so neither may stay armed.
    durationTimer_.cancel();
    lifespanTimer_.cancel();
    Emitter::finalize();
}

void ParticleEmitter::emissionStopped() {
    // Armed before `Stopped` is emitted, so that a listener that starts the emitter again after a
    // `stop` can still cancel it.
    lifespanTimer_ = timers_.after(data().longestLife(), [this] {
        // A listener may remove the emitter; this reference keeps it alive until `emit` returns.
        const auto keepAlive = weak_from_this().lock();
        started_ = false;
        onEmitter.emit(Phase::Ended);
    });
    onEmitter.emit(Phase::Stopped);
}

} // namespace mw::zm
