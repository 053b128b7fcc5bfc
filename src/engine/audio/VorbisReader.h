/// Sound files, decoded piece by piece.
#pragma once

#include "base/Time.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

struct OggVorbis_File;

namespace mw {

/// Decodes a mono or stereo Ogg Vorbis file into interleaved 16-bit samples, looping seamlessly.
class VorbisReader {
public:
    /// `loops` counts the repeats; below 0 they never end. Null when the file can't be played.
    [[nodiscard]] static std::unique_ptr<VorbisReader> open(const std::filesystem::path& file, int loops);

    [[nodiscard]] int channels() const { return channels_; }
    [[nodiscard]] int rate() const { return rate_; }
    /// Of one time through.
    [[nodiscard]] Seconds length() const { return length_; }

    /// The part of `buffer` that was filled: all of it, until the sound ends.
    std::span<std::int16_t> read(std::span<std::int16_t> buffer);

private:
    struct Closer {
        void operator()(OggVorbis_File* file) const;
    };

    std::unique_ptr<OggVorbis_File, Closer> file_;
    int channels_ = 0;
    int rate_ = 0;
    Seconds length_{};
    int loopsLeft_ = 0;
};

} // namespace mw
