/*
 * Builds a layer's samples by arithmetic. `synthesise` picks a start, detune and strength per
 * copy, and `addCopy` mixes the copy into a shared buffer, where a raw source sample passes
 * through the bands and is scaled by the gain curve. One random generator runs through all the
 * copies, so changing the number or order of draws changes the sound.
 */
#include "assets/sound/Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace mw::tools {
namespace {

constexpr double kRadiansPerHertz = 2 * std::numbers::pi / kSampleRate;
// Harmonics stop short of this: a voice at 3000 Hz gets only the second, as 3 * 3000 isn't below
// it.
constexpr double kHighestHarmonic = 9000;

/// From 0 to 1. The standard distributions differ between libraries.
double draw(std::mt19937& random) {
    return static_cast<double>(random()) / std::mt19937::max();
}

/// A state-variable filter, which stays stable while its centre moves.
class BandPass {
public:
    double filter(double input, double centre, double resonance) {
        // The tangent runs off to infinity at half the sample rate, so the centre is held below
        // that.
        const double gain = std::tan(std::min(centre, kSampleRate * 0.45) * kRadiansPerHertz / 2);
        const double band = (gain * (input - low_) + band_) / (1 + gain * (gain + 1 / resonance));
        low_ += 2 * gain * band;
        band_ = 2 * band - band_;
        return band;
    }

private:
    double low_ = 0;
    double band_ = 0;
};

double sourceSample(Layer::Source source, double phase, double pitch, std::mt19937& random) {
    if (source == Layer::Source::Noise)
        return 2 * draw(random) - 1;
    double sum = std::sin(phase);
    for (int harmonic = 2; source == Layer::Source::Voice && harmonic * pitch < kHighestHarmonic; ++harmonic)
        sum += std::sin(harmonic * phase) / harmonic;
    return sum;
}

struct Copy {
    double start = 0;
    double detune = 1;
    double strength = 1;
};

void addCopy(const Layer& layer, Copy copy, std::mt19937& random, Audio& audio) {
    const std::size_t first = framesIn(copy.start);
    // The gain curve must have at least one point.
    const std::size_t length = framesIn(layer.gain.points.back().seconds);
    audio.samples.resize(std::max(audio.samples.size(), first + length));

    std::vector<BandPass> filters(layer.bands.size());
    double phase = 0;
    for (std::size_t frame = 0; frame < length; ++frame) {
        const double time = static_cast<double>(frame) / kSampleRate;
        const double pitch = layer.pitch.at(time) * copy.detune;
        // Summed frame by frame, so that a moving pitch bends the wave without a jump.
        phase += pitch * kRadiansPerHertz;
        const double raw = sourceSample(layer.source, phase, pitch, random);
        double shaped = filters.empty() ? raw : 0;
        for (std::size_t band = 0; band < filters.size(); ++band)
            shaped += filters[band].filter(raw, layer.bands[band].at(time) * copy.detune, layer.resonance);
        audio.samples[first + frame] += static_cast<float>(shaped * layer.gain.at(time) * copy.strength);
    }
}

} // namespace

double Curve::at(double seconds) const {
    // The points must be in order of time. The one found lies strictly after `seconds`, so the
    // division below is never by zero, even where two points share a time.
    const auto next = std::ranges::upper_bound(points, seconds, {}, &Point::seconds);
    if (next == points.begin())
        return points.empty() ? 0 : next->value;
    const Point& last = *std::prev(next);
    if (next == points.end())
        return last.value;
    return std::lerp(last.value, next->value, (seconds - last.seconds) / (next->seconds - last.seconds));
}

Audio synthesise(const Layer& layer) {
    std::mt19937 random;
    Audio audio;
    for (int index = 0; index < layer.count; ++index) {
        Copy copy;
        if (layer.count > 1) {
            // With a count of 4 and a spread of 2, the copy at index 1 starts between 0.5 and 1
            // second.
            copy = {.start = (index + draw(random)) * layer.spread / layer.count,
                    .detune = std::exp2(1.4 * draw(random) - 0.7),
                    .strength = 0.25 + 0.75 * draw(random)};
        }
        addCopy(layer, copy, random, audio);
    }
    // Silence stays as it is, since it has no peak to divide by.
    if (const double peak = audio.peak(); peak > 0)
        audio.amplify(std::ranges::max(layer.gain.points, {}, &Curve::Point::value).value / peak);
    return audio;
}

} // namespace mw::tools
