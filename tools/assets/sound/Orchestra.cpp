/*
 * Turns a tune into stereo sound in two steps. `toMidi` runs abc2midi through temporary files and
 * returns the MIDI bytes, and `perform` plays those into a FluidSynth synth without any audio
 * device. Asking the synth for samples is what moves the player forward, so a piece is rendered as
 * fast as the processor allows. The written length is worked out apart from the recording, which
 * goes on for longer.
 */
#include "assets/sound/Orchestra.h"

#include "base/Text.h"

#include <fluidsynth.h>
#include <glib.h>

#include <array>
#include <cmath>
#include <memory>

namespace mw::tools {
namespace {

constexpr auto kSoundFont = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
constexpr double kTicksPerCrotchet = 480;
/// abc2midi ends a track a few ticks after its last bar; a written length is a whole number of quavers.
constexpr double kTicksPerQuaver = kTicksPerCrotchet / 2;
// Recorded after the player stops, for the last notes and the reverb to die away.
constexpr double kRingSeconds = 4;
constexpr int kReverbController = 91;
constexpr int kReverbSend = 80;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Tunes converted at the same time need different `scratch` names, or they would overwrite each
// other's files.
std::string toMidi(const Tune& tune, const fs::path& scratch) {
    std::string abc = scratch.string() + ".abc";
    std::string midi = scratch.string() + ".mid";
    // Padded, so that complaints give the source's own line numbers.
    writeOutput(abc, std::string(static_cast<std::size_t>(tune.firstLine - 1), '\n') + tune.text);

    std::string program = "abc2midi";
    std::string outputFlag = "-o";
    // The list must end in a null pointer, and the strings are variables because the call takes
    // pointers to writable characters.
    std::array<char*, 5> arguments{program.data(), abc.data(), outputFlag.data(), midi.data(), nullptr};
    char* printed = nullptr;
    // The result tells just whether the program could be started. Its complaints are found in the
    // printed text below, and a MIDI file that was not written makes `readSource` throw.
    if (!g_spawn_sync(nullptr, arguments.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &printed,
                      nullptr, nullptr, nullptr))
        throw SourceError(tune.file, "abc2midi could not be run; run scripts/install-packages");
    // The lines below are views into this text, so it has to live until the loop ends.
    const std::unique_ptr<char, void (*)(gpointer)> owned(printed, g_free);
    for (const auto line : text::split(printed, '\n')) {
        if (line.starts_with("Error") || line.starts_with("Warning"))
            throw SourceError(tune.file, line);
    }

    std::string bytes = readSource(midi);
    fs::remove(abc);
    fs::remove(midi);
    return bytes;
}

Owned<fluid_settings_t> smallHall() {
    Owned<fluid_settings_t> settings(new_fluid_settings(), delete_fluid_settings);
    fluid_settings_setnum(settings.get(), "synth.sample-rate", kSampleRate);
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    // Decoding every instrument would take seconds for each sound.
    fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.7);
    fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.35);
    fluid_settings_setnum(settings.get(), "synth.reverb.width", 1);
    fluid_settings_setnum(settings.get(), "synth.reverb.level", 0.7);
    // Otherwise the player would reset the synth on starting the tune and undo the reverb sends
    // that `perform` has set.
    fluid_settings_setint(settings.get(), "player.reset-synth", 0);
    return settings;
}

void record(fluid_synth_t* synth, double seconds, Audio& audio) {
    const std::size_t start = audio.samples.size();
    audio.samples.resize(start + 2 * framesIn(seconds));
    // Taken after the resize, which may move the samples.
    float* samples = &audio.samples[start];
    // Left goes to offsets 0, 2, 4 and right to 1, 3, 5, which interleaves the two as `Audio`
    // expects.
    fluid_synth_write_float(synth, static_cast<int>(framesIn(seconds)), samples, 0, 2, samples, 1, 2);
}

} // namespace

Performance perform(const Tune& tune, const fs::path& scratch) {
    const std::string midi = toMidi(tune, scratch);
    const auto settings = smallHall();
    // Declared after the settings and before the player, so that destruction runs in reverse:
    // player, synth, settings.
    const Owned<fluid_synth_t> synth(new_fluid_synth(settings.get()), delete_fluid_synth);
    if (fluid_synth_sfload(synth.get(), kSoundFont, 1) == FLUID_FAILED)
        throw SourceError(kSoundFont, "cannot be loaded; run scripts/install-packages");
    for (int channel = 0; channel < fluid_synth_count_midi_channels(synth.get()); ++channel)
        fluid_synth_cc(synth.get(), channel, kReverbController, kReverbSend);
    const Owned<fluid_player_t> player(new_fluid_player(synth.get()), delete_fluid_player);
    fluid_player_add_mem(player.get(), midi.data(), midi.size());
    fluid_player_play(player.get());

    Performance performance{.audio = {.channels = 2}};
    // Works in steps of 0.1 seconds, so the recording can run up to one step past the player's
    // end.
    while (fluid_player_get_status(player.get()) == FLUID_PLAYER_PLAYING)
        record(synth.get(), 0.1, performance.audio);
    record(synth.get(), kRingSeconds, performance.audio);

    const double ticks =
        std::round(fluid_player_get_total_ticks(player.get()) / kTicksPerQuaver) * kTicksPerQuaver;
    // The tempo is in microseconds for each crotchet: 1920 ticks are 4 crotchets, and at 500000
    // they last 2 seconds.
    performance.length = ticks / kTicksPerCrotchet * fluid_player_get_midi_tempo(player.get()) / 1e6;
    return performance;
}

} // namespace mw::tools
