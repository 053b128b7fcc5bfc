/*
 * Checks how the mixer times, fades, refuses and ends its plays. Most tests use a silent mixer
 * whose clock moves only by the time passed to update, so lengths can be checked to the
 * millisecond without waiting. Completions are gathered in a list as they are called back. The
 * last two tests go around that clock: one reads the decoded samples directly, the other lets an
 * output device run in real time.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/VorbisReader.h"
#include "support/engine/ScratchFiles.h"
#include "support/engine/Tone.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <thread>

namespace mw {
namespace {

using testing::ElementsAre;

struct MixerTest : testing::Test, test::ScratchFiles {
    MixerTest() {
        resources.write("tone.ogg", test::oggTone(200ms));
        tone = mixer.load("tone.ogg");
    }

    int play(Mixer::PlayOptions options) {
        // Replaces any callback in the options. The list gets true for a play that ran its length
        // and false for one that was stopped or faded out.
        options.onComplete = [this](const Mixer::Completion& end) { ends.push_back(end.completed); };
        return mixer.play(tone, std::move(options));
    }

    Mixer mixer{files, Mixer::Output::Silent};
    Mixer::Sound tone;
    std::vector<bool> ends;
};

TEST_F(MixerTest, APlayLastsByItsLoopsPitchAndLimit) {
    // Loops count the repeats after the first pass, so 2 loops of 200 ms last 600 ms. Pitch 2
    // halves the length, and endless loops end at the duration.
    const std::pair<Mixer::PlayOptions, Seconds> cases[] = {
        {{}, 200ms}, {{.loops = 2}, 600ms}, {{.pitch = 2}, 100ms}, {{.loops = -1, .duration = 5s}, 5s}};
    for (const auto& [options, length] : cases) {
        ends.clear();
        const int channel = play(options);
        mixer.update(length - 1ms);
        EXPECT_TRUE(mixer.isPlaying(channel));
        mixer.update(2ms);
        EXPECT_FALSE(mixer.isActive(channel));
        EXPECT_THAT(ends, ElementsAre(true));
    }
}

TEST_F(MixerTest, PausingAndSuspendingStopTheClockAndAStopCallsBackLater) {
    const int channel = play({});
    EXPECT_TRUE(mixer.pause(channel));
    // Resuming the whole mixer must not wake a channel that was paused by itself. Both updates of
    // 1 s outlast the 200 ms tone, so it would have ended had its clock run.
    mixer.suspend();
    mixer.resume();
    mixer.update(1s);
    EXPECT_TRUE(mixer.resume(channel));
    mixer.suspend();
    mixer.update(1s);
    mixer.resume();

    EXPECT_TRUE(mixer.stop(channel));
    EXPECT_FALSE(mixer.stop(channel));
    EXPECT_TRUE(ends.empty());
    // Even an update of no time delivers the callback that the stop left waiting.
    mixer.update(0s);
    EXPECT_THAT(ends, ElementsAre(false));
}

TEST_F(MixerTest, FadesAreCappedAndAFadeOutFreesTheChannel) {
    const int channel = play({.loops = -1, .maxVolume = 0.5, .fadeIn = 400ms});
    mixer.update(100ms);
    // The fade heads for full volume and is cut at the cap: 100 of 400 ms gives 0.25, not a
    // quarter of 0.5.
    EXPECT_DOUBLE_EQ(mixer.volume(channel), 0.25);
    mixer.update(1s);
    EXPECT_DOUBLE_EQ(mixer.volume(channel), 0.5);

    mixer.fadeOut(channel, 400ms);
    mixer.update(200ms);
    EXPECT_DOUBLE_EQ(mixer.volume(channel), 0.25);
    mixer.update(200ms);
    EXPECT_THAT(ends, ElementsAre(false));
    // The freed channel starts anew, with neither the old cap nor the fade.
    EXPECT_DOUBLE_EQ(mixer.volume(play({.channel = channel})), 1);
}

TEST_F(MixerTest, RefusesBusyChannelsAndBadFiles) {
    resources.write("garbage.ogg", "OggS and then nonsense");
    EXPECT_EQ(mixer.load("missing.ogg"), nullptr);
    EXPECT_EQ(mixer.play(mixer.load("garbage.ogg")), Mixer::kNoChannel);
    EXPECT_EQ(play({.channel = 33}), Mixer::kNoChannel);
    for (int channel = 1; channel <= Mixer::kChannelCount; ++channel)
        EXPECT_EQ(play({}), channel);
    EXPECT_EQ(play({}), Mixer::kNoChannel);
    // Asking for a busy channel by number is refused too, rather than cutting off its play.
    EXPECT_EQ(play({.channel = 3}), Mixer::kNoChannel);
}

TEST_F(MixerTest, LoopsJoinWithoutLosingASample) {
    // The buffer holds more than the three passes of 8820 samples, so the reader stops by its
    // loops and not for lack of room.
    std::vector<std::int16_t> buffer(44100);
    const auto samples = VorbisReader::open(*tone, 2)->read(buffer);
    constexpr std::size_t kOnce = 8820;
    ASSERT_EQ(samples.size(), 3 * kOnce);
    // A sample lost at either join would shift the third pass against the first.
    EXPECT_TRUE(std::equal(samples.begin(), samples.begin() + kOnce, samples.begin() + 2 * kOnce));
}

TEST_F(MixerTest, OnADeviceASoundEndsWhenItHasBeenHeard) {
    // This output takes samples in real time and plays them to nobody.
    ::setenv("ALSOFT_DRIVERS", "null", 1);
    Mixer audible(files);
    // Six passes of 200 ms at double pitch take about 600 ms; the wait below allows a minute
    // before the test fails.
    const int channel = audible.play(tone, {.loops = 5, .pitch = 2});
    // The game's clock stands still, so only the device can end the play.
    for (int wait = 0; wait < 6000 && audible.isActive(channel); ++wait) {
        std::this_thread::sleep_for(10ms);
        audible.update(0s);
    }
    EXPECT_NE(channel, Mixer::kNoChannel);
    EXPECT_FALSE(audible.isActive(channel));
}

} // namespace
} // namespace mw
