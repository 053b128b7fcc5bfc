/// Makes particle emitters from their files (see docs/emitters.md).
#pragma once

#include "engine/particles/Emitter.h"
#include "engine/system/Files.h"
#include "engine/time/Timers.h"

#include <array>

namespace mw::zm {

struct EmitterConfig {
    /// Red, green, blue and alpha; a channel that is absent keeps the file's value.
    using Channels = std::array<std::optional<double>, 4>;

    std::string filePath;
    /// The folder of the texture, with its closing slash.
    std::string assetsPath = "assets/Particles/";
    /// In place of the file's own.
    std::optional<std::string> textureFileName;
    Directory baseDir = Directory::Resource;
    Channels startColor;
    Channels finishColor;
};

/// An emitter that tells when its emission stops and when its last particle has died.
///
/// Like any emitter it emits from the moment it is made, but it reports only on an emission that `start`
/// began.
class ParticleEmitter : public Emitter {
public:
    enum class Phase { Stopped, Ended };

    struct Completion {
        std::function<void()> callback;
        /// Leaves the emitter in place.
        bool keepAlive = false;
    };

    /// A file or a texture that is missing or malformed is an error that names it.
    ParticleEmitter(Engine& engine, const EmitterConfig& config);

    void start() override;
    /// Also cancels an "ended" that is still to come from an earlier stop.
    void stop() override;
    void pause() override;
    void resume();

    /// From `start` until `stop`, or until the emission has ended.
    [[nodiscard]] bool started() const { return started_; }

    /// At the next "ended", calls back and removes the emitter.
    void addOnCompleteToEmmiter(Completion completion);
    void addOnCompleteToEmmiter() { addOnCompleteToEmmiter(Completion{}); }

    Signal<Phase> onEmitter;

protected:
    void finalize() override;

private:
    ParticleEmitter(Engine& engine, const EmitterData& data);
    void emissionStopped();

    Timers& timers_;
    Timer durationTimer_;
    Timer lifespanTimer_;
    bool started_ = false;
};

namespace ZMParticleLoader {

[[nodiscard]] inline std::shared_ptr<ParticleEmitter> newEmitter(Engine& engine,
                                                                 const EmitterConfig& config) {
    return std::make_shared<ParticleEmitter>(engine, config);
}

} // namespace ZMParticleLoader
} // namespace mw::zm
