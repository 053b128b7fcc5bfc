/*
 * Plays a short generated tone under many sound descriptions and checks which channel, volume and
 * state result. The fixture builds a sound list on a test device and looks past it at the mixer,
 * which shows what is really playing. Variants are told apart by channel number, and time moves
 * when a test waits or steps frames. Some tests also send notifications, suspend the engine or
 * start a second device on the same folders, to see what pauses, resumes or persists.
 */
#include "zmlibrary/stage/ZMAudio.h"

#include "engine/native/Extensions.h"
#include "support/engine/Tone.h"
#include "support/storage/TestStorage.h"

#include <gmock/gmock.h>

namespace mw::zm {
namespace {

using testing::ElementsAre;

constexpr int kForever = SoundInfo::kLoopForever;

// Overwrites the file, so that the sounds differ in their settings alone.
SoundInfo tone(SoundInfo sound = {}) {
    sound.file = "tone.ogg";
    return sound;
}

/// Variants that tell themselves apart by the channel that they play on.
SoundInfo threeVariants(SoundInfo::Mode mode, SoundInfo kind = {}) {
    SoundInfo list{.mode = mode};
    for (const int channel : {11, 12, 13}) {
        kind.channel = {channel};
        list.variants.push_back(tone(kind));
    }
    return list;
}

ZMAudioConfig sounds() {
    using enum SoundInfo::Mode;
    // The fixture never writes lost.ogg, so that entry is a known sound that cannot be loaded.
    return {.sounds = {{"click", tone({.mediaAPIType = SoundInfo::MediaAPI::Sfx})},
                       {"hum", tone({.loops = kForever})},
                       {"alarm", tone({.loops = kForever, .dontStopSoundWhenDisablingSfx = true})},
                       {"tick", tone({.minimumInterval = 40ms})},
                       {"pair", tone({.channel = {7, 9}})},
                       {"theme",
                        tone({.isBackground = true, .loops = kForever, .fadein = 400ms, .fadeout = 400ms})},
                       {"random", threeVariants(Random)},
                       {"round", threeVariants(SequentialLoop)},
                       {"medley", threeVariants(SequentialLoop, {.isBackground = true, .loops = kForever})},
                       {"lost", {.file = "lost.ogg"}}},
            .groups = {{"rounds", {"round", "hum"}}}};
}

class ZMAudioTest : public testing::Test {
protected:
    explicit ZMAudioTest(Device profile = {}) : device(folders, {.device = std::move(profile)}) {
        // Static, so the tone is encoded once for all the tests in the process. It is written
        // after the list has been built, since members come before the constructor's body.
        static const std::string kTone = test::oggTone(100ms);
        folders.resources.write("tone.ogg", kTone);
    }

    /// The channel of a play that is then cut short without the list's knowledge.
    int playBriefly(std::string_view sound) {
        // A refused play gives no value and becomes -1 here. Stopping through the mixer matters
        // for sequences, because stopSound would send them back to their first variant.
        const int channel = audio.playSound(sound).value_or(-1);
        mixer.stop(channel);
        return channel;
    }

    test::TestFolders folders;
    test::TestStorage device;
    Mixer& mixer = device.engine().mixer();
    ZMAudio audio{device.services(), sounds()};
};

TEST_F(ZMAudioTest, RandomVariantsNeverRepeatAndAllComeUp) {
    std::set<std::pair<int, int>> successions;
    int last = playBriefly("random");
    for (int play = 0; play < 100; ++play) {
        const int next = playBriefly("random");
        // An assertion, because the pairs gathered after a repeat would mean nothing.
        ASSERT_NE(next, last);
        successions.emplace(std::exchange(last, next), next);
    }
    // Three variants without repeats allow 3 * 2 = 6 ordered pairs, and a hundred plays should
    // meet all of them.
    EXPECT_EQ(successions.size(), 6U);
}

TEST_F(ZMAudioTest, ASequenceAdvancesEvenWhenRefusedAndStartsAfreshOnceStopped) {
    // Nothing plays yet, so there is nothing to stop.
    EXPECT_FALSE(audio.stopSound("round").success);
    audio.muteGroup("rounds");
    EXPECT_FALSE(audio.playSound("round"));
    audio.unmuteGroup("rounds");
    // The refused play used up the turn of channel 11, so the first audible one is 12.
    EXPECT_EQ(audio.playSound("round"), 12);
    EXPECT_EQ(audio.stopSound("round").channels, 1);
    // Braces evaluate their elements from left to right, which keeps the plays in order. The stop
    // above reset the sequence, so it begins at 11 and wraps after 13.
    EXPECT_THAT(
        (std::vector{playBriefly("round"), playBriefly("round"), playBriefly("round"), playBriefly("round")}),
        ElementsAre(11, 12, 13, 11));
    // As looping background music the list does not advance between these plays, though its mode
    // is the same.
    EXPECT_THAT((std::vector{playBriefly("medley"), playBriefly("medley")}), ElementsAre(11, 11));
}

TEST_F(ZMAudioTest, KeepsToTheMinimumIntervalAndTheListedChannels) {
    device.wait(1s);
    EXPECT_TRUE(audio.playSound("tick"));
    // Two frames must stay below 40 ms and three must reach it, which holds for frames of about 14
    // to 19 ms.
    device.frames(2);
    EXPECT_FALSE(audio.playSound("tick"));
    device.frames(1);
    EXPECT_TRUE(audio.playSound("tick"));

    // The pair's two channels are both busy by the third play. A known sound that finds no channel
    // or no file gives kNoChannel, while an unknown name gives no value at all.
    EXPECT_THAT((std::vector{audio.playSound("pair"), audio.playSound("pair"), audio.playSound("pair"),
                             audio.playSound("lost"), audio.playSound("unknown")}),
                ElementsAre(7, 9, Mixer::kNoChannel, Mixer::kNoChannel, std::nullopt));
}

TEST_F(ZMAudioTest, MusicFadesInUpToItsVolumeAndOutWhenStopped) {
    const int channel = audio.playSound("theme", {.volume = 0.8}).value();
    device.wait(200ms);
    // Half of the 400 ms fade gives 0.5 and not 0.4, so the climb is paced for full volume and
    // ends early at 0.8, after about 320 ms.
    EXPECT_NEAR(mixer.volume(channel), 0.5, 0.01);
    device.wait(1s);
    EXPECT_EQ(mixer.volume(channel), 0.8);
    audio.stopSound("theme");
    device.wait(200ms);
    EXPECT_TRUE(mixer.isActive(channel));
    // Makes 450 ms since the stop, past the end of the 400 ms fade. At 200 ms the channel was
    // still in use.
    device.wait(250ms);
    EXPECT_FALSE(mixer.isActive(channel));
}

TEST_F(ZMAudioTest, ASwitchStopsItsKindIsReportedAndOutlastsAKill) {
    std::vector<std::string> hits;
    // Connected after the list was built, yet the session hits still arrive, so they are not sent
    // during construction.
    const Subscription analytics = device.services().eventHits.connect([&](const EventHit& hit) {
        if (hit.category == "ZM-Audio")
            hits.push_back(hit.action + ": " + hit.label);
    });
    for (const char* sound : {"hum", "alarm", "theme"})
        audio.playSound(sound);
    audio.setEnableSfx(false);
    // Switching to the state it already has adds no second hit.
    audio.setEnableSfx(false);
    EXPECT_FALSE(audio.isPlaying("hum") || audio.playSound("click"));
    // The alarm is exempted by its own flag, and the theme counts as music, which has a separate
    // switch.
    EXPECT_TRUE(audio.isPlaying("alarm") && audio.isPlaying("theme"));
    EXPECT_THAT(hits, ElementsAre("BGM on Session Start: Enabled", "SFX on Session Start: Enabled",
                                  "SFX State changed: Disabled"));

    // Starts on the same folders while the first device is still alive, so the setting must
    // already have been saved without an orderly shutdown.
    const test::TestStorage restarted(folders);
    const ZMAudio later(restarted.services(), sounds());
    EXPECT_TRUE(later.getEnableBgm() && !later.getEnableSfx());
}

TEST_F(ZMAudioTest, AnInterruptionResumesOnlyWhatItPaused) {
    audio.playSound("theme");
    audio.playSound("hum");
    audio.pauseSound("hum");
    device.services().notifications.notify(kZMAdsWillStartVideo);
    // Resuming the engine in the middle of the video must not bring the sound back, as the video
    // still holds it.
    device.engine().suspend();
    device.engine().resume();
    EXPECT_FALSE(audio.isPlaying("theme") || audio.playSound("click"));
    device.services().notifications.notify(kZMAdsDidStopVideo);
    EXPECT_TRUE(audio.isPlaying("theme"));

    device.engine().suspend();
    EXPECT_FALSE(audio.isPlaying("theme"));
    device.engine().resume();
    // The hum was paused by hand before either interruption, so neither may start it again.
    EXPECT_TRUE(audio.isPlaying("theme") && !audio.isPlaying("hum"));
}

class OldAndroidAudioTest : public ZMAudioTest {
protected:
    OldAndroidAudioTest() : ZMAudioTest({.platformVersion = "4.4.2"}) {}
};

TEST_F(OldAndroidAudioTest, AnEventSoundPlaysOutOfReach) {
    // The sound does play, but no channel is returned. Stopping counts one channel and yet the
    // mixer goes on playing, so callers cannot cut such a sound short.
    EXPECT_FALSE(audio.playSound("click"));
    EXPECT_EQ(audio.stopSound("click").channels, 1);
    EXPECT_TRUE(mixer.isPlaying(1));
}

TEST(ZMAudioOnIOS, YieldsToOtherAudioForOneRunOnly) {
    struct Radio : AudioSession {
        void mixWithOtherAudio() override {}
        bool isOtherAudioPlaying() const override { return true; }
    };
    const test::TestFolders folders;
    test::TestStorage device(folders, {.device = {.platformName = "iPhone OS"}});
    // Installed before the list is built, so that the other audio is there from the start.
    device.engine().extensions().install<AudioSession>(std::make_shared<Radio>());
    const ZMAudio audio(device.services(), {});
    EXPECT_FALSE(audio.getEnableBgm() || audio.getEnableSfx());
    // Both switches read as off, but nothing is stored, so the next run starts without this
    // choice.
    EXPECT_EQ(device.services().settings.read<bool>("kZMBgmEnabled"), std::nullopt);
}

} // namespace
} // namespace mw::zm
