/*
 * Edits, measures and saves interleaved samples. The editing methods change the sound in place,
 * and their positions are whole frames times the channel count, so that channels never swap.
 * `trimTail` takes its threshold from the sound's own peak, so amplifying beforehand doesn't move
 * the cut, whereas `loudness` depends on everything done so far.
 */
#include "assets/sound/Audio.h"

#include <ebur128.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace mw::tools {
namespace {

/// 54 dB under the peak.
constexpr double kInaudible = 0.002;
/// The share of a trimmed sound over which it fades out.
constexpr double kFadeShare = 0.35;
// On libsndfile's scale from 0 to 1.
constexpr double kVorbisQuality = 0.5;

} // namespace

std::size_t framesIn(double seconds) {
    // Rounds to the nearest frame: 0.05 seconds is 2205 frames. The time must not be negative, as
    // the count is unsigned.
    return static_cast<std::size_t>(std::llround(seconds * kSampleRate));
}

double Audio::peak() const {
    float highest = 0;
    for (const float sample : samples)
        highest = std::max(highest, std::abs(sample));
    return highest;
}

void Audio::amplify(double factor) {
    for (float& sample : samples)
        sample *= static_cast<float>(factor);
}

void Audio::mix(const Audio& other) {
    samples.resize(std::max(frames(), other.frames()) * channels);
    const std::size_t wider = std::max(channels, other.channels);
    // Mono into stereo has a share of 1, so both sides get the full sample. Stereo into mono has a
    // share of 0.5, and both sides are added to the one channel.
    const float share = static_cast<float>(channels) / static_cast<float>(wider);
    for (std::size_t frame = 0; frame < other.frames(); ++frame) {
        for (std::size_t channel = 0; channel < wider; ++channel)
            samples[frame * channels + channel % channels] +=
                share * other.samples[frame * other.channels + channel % other.channels];
    }
}

// The length must come to at least one frame, as it is used as a divisor.
void Audio::fold(double seconds) {
    const std::size_t length = framesIn(seconds) * channels;
    for (std::size_t index = length; index < samples.size(); ++index)
        samples[index % length] += samples[index];
    // A sound shorter than the loop is filled up with silence here.
    samples.resize(length);
}

void Audio::trimTail(double longest) {
    const double floor = peak() * kInaudible;
    // Searches from the back for the last audible sample. In pure silence none is above the floor
    // of 0, so the sound ends up empty.
    const auto last = std::find_if(samples.rbegin(), samples.rend(),
                                   [&](float sample) { return std::abs(sample) > floor; });
    const std::size_t length =
        std::min(static_cast<std::size_t>(samples.rend() - last) / channels, framesIn(longest));
    samples.resize(length * channels);

    const double fade = static_cast<double>(samples.size()) * kFadeShare;
    for (std::size_t index = 0; index < samples.size(); ++index)
        samples[index] *=
            static_cast<float>(std::min(1.0, static_cast<double>(samples.size() - 1 - index) / fade));
}

void Audio::fadeIn(double seconds) {
    // A sound shorter than the fade rises over its whole length. At length 0 the loop doesn't run,
    // so nothing is divided by 0.
    const std::size_t length = std::min(framesIn(seconds), frames());
    for (std::size_t frame = 0; frame < length; ++frame)
        for (std::size_t channel = 0; channel < channels; ++channel)
            samples[frame * channels + channel] *= static_cast<float>(frame) / static_cast<float>(length);
}

void Audio::delay(double seconds) {
    samples.insert(samples.begin(), framesIn(seconds) * channels, 0.0F);
}

double Audio::loudness(Measure measure) const {
    // The library wants the address of the pointer, so its function can't serve as the deleter
    // directly.
    const auto destroy = [](ebur128_state* state) { ebur128_destroy(&state); };
    const std::unique_ptr<ebur128_state, decltype(destroy)> meter(
        ebur128_init(static_cast<unsigned>(channels), kSampleRate, EBUR128_MODE_I), destroy);

    // Also the answer for a sound without frames.
    double result = -HUGE_VAL;
    if (measure == Measure::Whole) {
        ebur128_add_frames_float(meter.get(), samples.data(), frames());
        ebur128_loudness_global(meter.get(), &result);
        return result;
    }
    // The momentary loudness covers the last 400 ms, so it is read every 50 ms to catch the peak
    // wherever it falls.
    const std::size_t step = framesIn(0.05);
    for (std::size_t frame = 0; frame < frames(); frame += step) {
        ebur128_add_frames_float(meter.get(), &samples[frame * channels], std::min(step, frames() - frame));
        double moment = 0;
        ebur128_loudness_momentary(meter.get(), &moment);
        result = std::max(result, moment);
    }
    return result;
}

void Audio::saveAsVorbis(const fs::path& file) const {
    SF_INFO format{.samplerate = kSampleRate,
                   .channels = static_cast<int>(channels),
                   .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> out(sf_open(file.c_str(), SFM_WRITE, &format),
                                                          sf_close);
    if (!out)
        throw SourceError(file, sf_strerror(nullptr));
    double quality = kVorbisQuality;
    // The quality has to be set before the first samples are written.
    sf_command(out.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);

    // The encoder keeps what it is given at once on the stack.
    const std::size_t step = framesIn(0.25);
    for (std::size_t frame = 0; frame < frames(); frame += step) {
        const auto count = static_cast<sf_count_t>(std::min(step, frames() - frame));
        if (sf_writef_float(out.get(), &samples[frame * channels], count) != count)
            throw SourceError(file, sf_strerror(out.get()));
    }
}

} // namespace mw::tools
