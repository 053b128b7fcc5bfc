/// The source of one sound: a tune in ABC notation, with "%%sound" lines for what notation can't say.
/// docs/sound.md describes the format.
#pragma once

#include "assets/sound/Synthesiser.h"

#include <optional>

namespace mw::tools {

/// One tune of an ABC file, from its "X:" line to the next.
struct Tune {
    fs::path file;
    int firstLine = 1;
    std::string title;
    std::string text;
};

[[nodiscard]] std::vector<Tune> readTunes(const fs::path& file);

struct Score {
    /// False for a sound that is made of layers alone.
    bool hasNotes = false;
    bool isMusic = false;
    bool loops = false;
    /// In seconds: a loop's length when it isn't that of its notes, or the most that any other sound may
    /// last.
    std::optional<double> length;
    /// In decibels, from the level of all other music or effects.
    double level = 0;
    std::vector<Layer> layers;
};

[[nodiscard]] Score parseScore(const Tune& tune);

} // namespace mw::tools
