/// Sound output.
#pragma once

#include "base/Time.h"

#include <array>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace mw {

class AudioDevice;
class Files;

/// Plays Ogg Vorbis sounds on numbered channels.
///
/// Every sound is decoded as it plays, so loading costs next to nothing and music needs no more
/// memory than a click. Without a device the mixer is silent and keeps the same timing and
/// callbacks on the game's clock.
class Mixer {
public:
    enum class Output { Device, Silent };

    /// Channels are numbered from 1.
    static constexpr int kChannelCount = 32;
    /// The answer of a play that failed.
    static constexpr int kNoChannel = 0;
    static constexpr int kLoopForever = -1;

    /// A loaded sound. Dropping the handle frees it; a channel that is playing it plays on.
    using Sound = std::shared_ptr<const std::filesystem::path>;

    struct Completion {
        int channel = kNoChannel;
        /// False when the sound was stopped or faded out before its end.
        bool completed = false;
    };

    struct PlayOptions {
        /// The first free channel when absent. A busy channel refuses the play.
        std::optional<int> channel{};
        /// Repeats after the first time through.
        int loops = 0;
        /// Ends the play after this long.
        std::optional<Seconds> duration{};
        double volume = 1;
        /// Caps the channel's volume, also while it fades.
        double maxVolume = 1;
        /// 2 is an octave higher and twice as fast.
        double pitch = 1;
        /// Rises from silence towards full volume, in place of `volume`.
        std::optional<Seconds> fadeIn{};
        /// Called once, from update(), when the channel has become free.
        std::function<void(const Completion&)> onComplete{};
    };

    /// The device is opened by the first play, so start-up doesn't wait for it.
    explicit Mixer(const Files& files, Output output = Output::Device);
    ~Mixer();

    /// Null when the resources have no such file.
    [[nodiscard]] Sound load(std::string_view name) const;

    /// Plays from the beginning. Returns the channel, or kNoChannel when none is free or the
    /// sound can't be decoded.
    int play(const Sound& sound, PlayOptions options);
    int play(const Sound& sound);

    /// Each answers whether it changed anything. A number that names no channel changes nothing.
    bool stop(int channel);
    bool pause(int channel);
    bool resume(int channel);
    bool setVolume(int channel, double volume);
    bool fade(int channel, double volume, Seconds time);
    /// Fades to silence and stops. A paused channel is silent already and stops at once.
    bool fadeOut(int channel, Seconds time);

    void setMasterVolume(double volume);

    /// Playing or paused.
    [[nodiscard]] bool isActive(int channel) const;
    /// How long updates may wait and be made up later, all at once, without anything being heard or called
    /// back out of time: none while no channel plays, nothing while a callback waits or a channel fades, and
    /// at most a share of what the device has queued.
    [[nodiscard]] std::optional<Seconds> quietFor() const;
    [[nodiscard]] bool isPlaying(int channel) const;
    /// What is heard of the channel, before the master volume; 0 for a free one.
    [[nodiscard]] double volume(int channel) const;

    /// Advances fades and plays, feeds the device and calls the completion callbacks.
    void update(Seconds elapsed);

    /// Halts all output, and the device's thread with it, leaving every channel as it is.
    void suspend();
    void resume();

private:
    struct Channel;

    [[nodiscard]] Channel* active(int channel) const;
    [[nodiscard]] std::optional<int> freeChannel(std::optional<int> wanted) const;
    [[nodiscard]] AudioDevice* device();
    void release(int channel, bool completed);

    const Files& files_;
    bool shouldOpenDevice_;
    bool suspended_ = false;
    double masterVolume_ = 1;
    std::unique_ptr<AudioDevice> device_;
    std::array<std::unique_ptr<Channel>, kChannelCount> channels_;
    std::deque<std::function<void()>> completions_;
};

} // namespace mw
