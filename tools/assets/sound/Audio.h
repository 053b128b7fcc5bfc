/// Sound in memory, and the mastering that every shipped sound goes through.
#pragma once

#include "assets/pipeline/Sources.h"

namespace mw::tools {

inline constexpr int kSampleRate = 44100;

[[nodiscard]] std::size_t framesIn(double seconds);

struct Audio {
    std::size_t channels = 1;
    /// Interleaved; full scale is ±1.
    std::vector<float> samples;

    [[nodiscard]] std::size_t frames() const { return samples.size() / channels; }
    [[nodiscard]] double peak() const;
    void amplify(double factor);

    /// Adds the other sound, growing to hold it. Its channels are averaged or repeated to match.
    void mix(const Audio& other);

    /// Makes a loop of that length by adding everything later onto the start, so that the last notes ring on
    /// through the join exactly as they would if the piece were played again.
    void fold(double seconds);

    /// Drops the inaudible end and whatever lies beyond `longest` seconds, and fades out what is left.
    void trimTail(double longest);
    /// Rises from silence over the first `seconds`.
    void fadeIn(double seconds);
    /// Puts that much silence before the sound.
    void delay(double seconds);

    /// In LUFS. `Whole` suits music; a short sound is judged by its `LoudestMoment`.
    enum class Measure { Whole, LoudestMoment };
    [[nodiscard]] double loudness(Measure measure) const;

    void saveAsVorbis(const fs::path& file) const;
};

} // namespace mw::tools
