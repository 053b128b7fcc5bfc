/// Plays written notes: abc2midi reads the notation and FluidSynth supplies the instruments.
#pragma once

#include "assets/sound/Score.h"

namespace mw::tools {

struct Performance {
    /// In stereo, with the last notes and the hall ringing out.
    Audio audio;
    /// The written length, in seconds. The tempo is taken to be steady.
    double length = 0;
};

/// Anything that abc2midi has to say about the tune, such as a bar of the wrong length, is an error.
/// `scratch` is a file name that may be used meanwhile.
[[nodiscard]] Performance perform(const Tune& tune, const fs::path& scratch);

} // namespace mw::tools
