#include "assets/sound/SoundStep.h"

#include "assets/sound/Orchestra.h"

#include <algorithm>
#include <cmath>

namespace mw::tools {
namespace {

/// In LUFS: music sits well under the effects.
constexpr double kMusicLoudness = -26;
constexpr double kEffectLoudness = -18;
/// Leaves room for the encoder's overshoot, and for an effect on top of the music.
constexpr double kHighestPeak = 0.6;
constexpr double kLongestEffect = 4;
/// Long enough that a sound that begins at full strength doesn't click, too short to soften its attack.
constexpr double kFadeIn = 0.005;
/// The encoder spreads some of the noise of a loud block into the one before it, so a sound that rises at
/// once begins a little off silence. This much true silence ahead of the fade, too short to be heard as a
/// delay, keeps its first sample at 0.
constexpr double kLeadingSilence = 0.003;

Audio render(const Tune& tune, const fs::path& scratch) {
    Score score = parseScore(tune);
    Audio audio{.channels = score.isMusic ? 2U : 1U};
    if (score.hasNotes) {
        const Performance performance = perform(tune, scratch);
        audio.mix(performance.audio);
        // A layer's gain is relative to the peak of the notes.
        if (audio.peak() > 0)
            audio.amplify(1 / audio.peak());
        if (score.loops && !score.length)
            score.length = performance.length;
    }
    for (const Layer& layer : score.layers)
        audio.mix(synthesise(layer));
    if (audio.peak() == 0 || score.length == 0.0)
        throw SourceError(tune.file, tune.firstLine, tune.title + " is silent");

    if (score.loops) {
        audio.fold(*score.length);
    } else {
        audio.trimTail(score.length.value_or(score.isMusic ? static_cast<double>(audio.frames()) / kSampleRate
                                                           : kLongestEffect));
        audio.fadeIn(kFadeIn);
        audio.delay(kLeadingSilence);
    }

    const double shortfall = score.isMusic ? kMusicLoudness - audio.loudness(Audio::Measure::Whole)
                                           : kEffectLoudness - audio.loudness(Audio::Measure::LoudestMoment);
    audio.amplify(std::min(std::pow(10, (shortfall + score.level) / 20), kHighestPeak / audio.peak()));
    return audio;
}

Job soundJob(const Tune& tune, const fs::path& resource) {
    return {
        .name = resource,
        .inputs = [tune](Digest& digest) { digest.add(tune.text); },
        .make =
            [=](Output& output) {
                const fs::path file = output.file(resource);
                render(tune, file).saveAsVorbis(file);
            },
    };
}

} // namespace

std::vector<Job> planSounds(const fs::path& content) {
    const fs::path root = content / "sounds";
    std::vector<Job> jobs;
    for (const auto& file : filesBelow(root)) {
        if (file.extension() != ".abc")
            continue;
        for (const Tune& tune : readTunes(file))
            jobs.push_back(
                soundJob(tune, file.lexically_relative(root).replace_filename(tune.title + ".ogg")));
    }
    return jobs;
}

} // namespace mw::tools
