/// An app's table of named sounds.
#pragma once

#include "base/Time.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace mw::zm {

/// One sound file, or a list of such variants of which each play picks one.
struct SoundInfo {
    /// How Android before version 5 plays an effect.
    enum class MediaAPI { Mixer, Sfx, Sound };
    enum class Mode { Random, SequentialLoop };

    static constexpr int kLoopForever = -1;

    std::string file{};
    /// Music, as opposed to an effect.
    bool isBackground = false;
    /// Repeats after the first time through.
    int loops = 0;
    std::optional<Milliseconds> duration{};
    /// The mixer channels to try, in order; when empty, any free one.
    std::vector<int> channel{};
    std::optional<Milliseconds> fadein{};
    std::optional<Milliseconds> fadeout{};
    /// A play that comes this soon or sooner after the last one is ignored.
    std::optional<Milliseconds> minimumInterval{};
    MediaAPI mediaAPIType = MediaAPI::Mixer;
    bool dontStopSoundWhenDisablingSfx = false;

    std::vector<SoundInfo> variants{};
    Mode mode = Mode::Random;
};

struct ZMAudioConfig {
    std::map<std::string, SoundInfo, std::less<>> sounds{};
    /// The names of each group's sounds.
    std::map<std::string, std::vector<std::string>, std::less<>> groups{};
};

} // namespace mw::zm
