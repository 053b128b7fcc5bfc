/// The noises that no instrument makes: paper, water, a cat.
#pragma once

#include "assets/sound/Audio.h"

namespace mw::tools {

/// A value over time: straight lines between points, level before the first and after the last.
struct Curve {
    struct Point {
        double seconds = 0;
        double value = 0;
    };
    std::vector<Point> points;

    [[nodiscard]] double at(double seconds) const;
};

struct Layer {
    /// `Tone` is a sine; `Voice` has every harmonic, for `bands` to shape into a vowel.
    enum class Source { Noise, Tone, Voice };

    Source source = Source::Noise;
    /// Its last point ends the layer, and its highest value is the layer's peak.
    Curve gain;
    /// In hertz, like `bands`.
    Curve pitch;
    /// Band-pass filters side by side.
    std::vector<Curve> bands;
    double resonance = 1;
    /// More than one scatters copies, each with a pitch and strength of its own, over `spread` seconds.
    int count = 1;
    double spread = 0;
};

/// Mono, and the same every time.
[[nodiscard]] Audio synthesise(const Layer& layer);

} // namespace mw::tools
