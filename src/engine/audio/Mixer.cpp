/*
 * Plays sounds on numbered channels, with volume, fades, loops and callbacks at the end. `play`
 * puts a `Channel` in a free slot; `update` advances those that are not paused and releases the
 * ones that end. `release` frees the slot at once but queues the callback, which the end of
 * `update` runs, so the game's code doesn't run inside `stop` or amid the pass over the channels.
 * Without a device the same bookkeeping goes on by the game's clock.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/VorbisReader.h"
#include "engine/system/Files.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace mw {
namespace {

struct Fade {
    double from = 0;
    double to = 0;
    Seconds time{};
    bool stopsAtEnd = false;
    Seconds elapsed{};
};

// Channels count from 1. A number that `isChannel` refuses must not get here: 0 would wrap round
// to a huge index.
std::size_t slotOf(int channel) {
    return static_cast<std::size_t>(channel - 1);
}

bool isChannel(int channel) {
    return channel >= 1 && channel <= Mixer::kChannelCount;
}

} // namespace

struct Mixer::Channel {
    enum class Progress { Playing, Completed, FadedOut };

    PlayOptions options;
    /// Of all its loops at its pitch; absent when it loops for ever.
    std::optional<Seconds> length{};
    Seconds played{};
    bool paused = false;
    std::optional<Fade> fade{};
    // Absent in a silent run or without a working device; `length` then decides when the sound
    // ends.
    std::optional<AudioDevice::Voice> voice{};

    [[nodiscard]] double gain() const {
        return std::clamp(std::min(options.volume, options.maxVolume), 0.0, 1.0);
    }

    void setVolume(double volume) {
        options.volume = volume;
        if (voice)
            voice->setGain(gain());
    }

    Progress advance(Seconds elapsed) {
        played += elapsed;
        if (fade) {
            fade->elapsed += elapsed;
            // A fade of no length is done on its first step, which also avoids dividing by zero.
            // Otherwise the share of time sets the volume: 50 ms into a 200 ms fade from 0 to 1
            // gives 0.25.
            const bool done = fade->elapsed >= fade->time;
            setVolume(std::lerp(fade->from, fade->to, done ? 1.0 : fade->elapsed / fade->time));
            if (done && std::exchange(fade, std::nullopt)->stopsAtEnd)
                return Progress::FadedOut;
        }
        // The device has a clock of its own, and no sound is cut short for the game's.
        const bool ended = voice ? !voice->feed() : length && played >= *length;
        // `duration` cuts a sound short even with a voice, and counts as completed, unlike a
        // fade-out.
        const bool timedOut = options.duration && played >= *options.duration;
        return ended || timedOut ? Progress::Completed : Progress::Playing;
    }
};

Mixer::Mixer(const Files& files, Output output)
    : files_(files), shouldOpenDevice_(output == Output::Device) {}

Mixer::~Mixer() = default;

Mixer::Sound Mixer::load(std::string_view name) const {
    if (!files_.exists(name))
        return nullptr;
    return std::make_shared<const std::filesystem::path>(*files_.path(name));
}

int Mixer::play(const Sound& sound) {
    return play(sound, PlayOptions{});
}

int Mixer::play(const Sound& sound, PlayOptions options) {
    const auto number = freeChannel(options.channel);
    // Written as a negation so that a pitch of NaN is refused too; the pitch is a divisor below.
    if (!sound || !number || !(options.pitch > 0))
        return kNoChannel;
    auto reader = VorbisReader::open(*sound, options.loops);
    if (!reader)
        return kNoChannel;

    auto channel = std::make_unique<Channel>();
    // `loops` counts the repeats after the first time: a sound of 2 s with 2 loops at pitch 2
    // lasts 2 * 3 / 2 = 3 s.
    if (options.loops >= 0)
        channel->length = reader->length() * (options.loops + 1.0) / options.pitch;
    if (options.fadeIn) {
        options.volume = 0;
        channel->fade = Fade{.from = 0, .to = 1, .time = *options.fadeIn};
    }
    channel->options = std::move(options);
    // The volume is already 0 here when a fade-in is wanted, so the voice, which starts at once,
    // doesn't begin with a burst.
    if (device() != nullptr)
        channel->voice.emplace(*device(), std::move(reader), channel->gain(), channel->options.pitch);
    channels_[slotOf(*number)] = std::move(channel);
    return *number;
}

bool Mixer::stop(int channel) {
    if (!isActive(channel))
        return false;
    release(channel, false);
    return true;
}

bool Mixer::pause(int channel) {
    if (!isPlaying(channel))
        return false;
    Channel& playing = *active(channel);
    playing.paused = true;
    if (playing.voice)
        playing.voice->pause();
    return true;
}

bool Mixer::resume(int channel) {
    // The next update feeds the voice, which sets it going again.
    Channel* found = active(channel);
    return found != nullptr && std::exchange(found->paused, false);
}

bool Mixer::setVolume(int channel, double volume) {
    Channel* found = active(channel);
    // A sound on its way out keeps fading. Another kind of fade is dropped, or the next step would
    // overwrite the new volume.
    if (found == nullptr || (found->fade && found->fade->stopsAtEnd))
        return false;
    found->fade.reset();
    found->setVolume(volume);
    return true;
}

bool Mixer::fade(int channel, double volume, Seconds time) {
    Channel* found = active(channel);
    if (found == nullptr)
        return false;
    found->fade = Fade{.from = found->gain(), .to = volume, .time = time};
    return true;
}

bool Mixer::fadeOut(int channel, Seconds time) {
    // A paused channel isn't advanced, so its fade would not end; it is stopped at once instead.
    if (!isPlaying(channel))
        return stop(channel);
    fade(channel, 0, time);
    active(channel)->fade->stopsAtEnd = true;
    return true;
}

void Mixer::setMasterVolume(double volume) {
    masterVolume_ = std::clamp(volume, 0.0, 1.0);
    if (device_)
        device_->setGain(masterVolume_);
}

bool Mixer::isActive(int channel) const {
    return active(channel) != nullptr;
}

bool Mixer::isPlaying(int channel) const {
    return isActive(channel) && !active(channel)->paused;
}

double Mixer::volume(int channel) const {
    return isActive(channel) ? active(channel)->gain() : 0;
}

void Mixer::update(Seconds elapsed) {
    if (suspended_)
        return;
    for (int channel = 1; channel <= kChannelCount; ++channel) {
        if (!isPlaying(channel))
            continue;
        const auto progress = active(channel)->advance(elapsed);
        if (progress != Channel::Progress::Playing)
            release(channel, progress == Channel::Progress::Completed);
    }
    // One at a time, so that a callback which throws loses none of the others. Those that the
    // callbacks themselves bring about wait for the next update.
    for (std::size_t due = completions_.size(); due > 0 && !completions_.empty(); --due) {
        // Taken off the queue before the call, so that a callback which throws isn't run again and
        // one that stops a channel can add to the queue.
        const auto call = std::move(completions_.front());
        completions_.pop_front();
        call();
    }
}

void Mixer::suspend() {
    // Kept apart from the channels' own `paused`, so that those paused by the game stay so after
    // `resume`.
    suspended_ = true;
    if (device_)
        device_->setPaused(true);
}

void Mixer::resume() {
    suspended_ = false;
    if (device_)
        device_->setPaused(false);
}

std::optional<Seconds> Mixer::quietFor() const {
    // A voice queues about a second ahead; a quarter of that leaves room for a slow frame.
    constexpr Seconds kFeedingInterval{0.25};
    if (!completions_.empty())
        return Seconds{};
    std::optional<Seconds> quiet;
    // Keeps the shortest wait: a silent channel of 3 s with 1 s played gives 2 s, and one with a
    // voice brings that down to 0.25 s.
    const auto atMost = [&](Seconds time) { quiet = std::min(quiet.value_or(time), time); };
    for (const auto& channel : channels_) {
        if (!channel || channel->paused || suspended_)
            continue;
        if (channel->fade)
            atMost(Seconds{});
        if (channel->voice)
            atMost(kFeedingInterval);
        if (channel->length)
            atMost(std::max(Seconds{}, *channel->length - channel->played));
        if (channel->options.duration)
            atMost(std::max(Seconds{}, *channel->options.duration - channel->played));
    }
    return quiet;
}

Mixer::Channel* Mixer::active(int channel) const {
    return isChannel(channel) ? channels_[slotOf(channel)].get() : nullptr;
}

std::optional<int> Mixer::freeChannel(std::optional<int> wanted) const {
    if (wanted)
        return isChannel(*wanted) && !isActive(*wanted) ? wanted : std::nullopt;
    for (int channel = 1; channel <= kChannelCount; ++channel)
        if (!isActive(channel))
            return channel;
    return std::nullopt;
}

AudioDevice* Mixer::device() {
    // Tried once, at the first `play` that gets this far; after a failure the mixer stays silent
    // for good.
    if (std::exchange(shouldOpenDevice_, false)) {
        device_ = AudioDevice::open();
        if (device_) {
            device_->setGain(masterVolume_);
            device_->setPaused(suspended_);
        }
    }
    return device_.get();
}

void Mixer::release(int channel, bool completed) {
    // The channel must be active, as the callers have checked. The slot is emptied before the
    // callback is queued, so the callback can play on the same channel; the voice ends with
    // `released`.
    const auto released = std::move(channels_[slotOf(channel)]);
    if (released->options.onComplete) {
        completions_.emplace_back([callback = std::move(released->options.onComplete),
                                   event = Completion{channel, completed}] { callback(event); });
    }
}

} // namespace mw
