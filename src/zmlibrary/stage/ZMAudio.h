/// Plays the app's named sounds, under the player's switches for music and effects.
#pragma once

#include "base/Signal.h"
#include "engine/audio/Mixer.h"
#include "zmlibrary/stage/ZMAudioConfig.h"

#include <set>

namespace mw::zm {

struct StorageServices;

/// Sent by the ad networks around a full-screen video, during which the game is silent.
inline constexpr std::string_view kZMAdsWillStartVideo = "kZMAdsWillStartVideo";
inline constexpr std::string_view kZMAdsDidStopVideo = "kZMAdsDidStopVideo";

/// The native extension through which iOS shares its output between applications.
class AudioSession {
public:
    virtual ~AudioSession() = default;
    virtual void mixWithOtherAudio() = 0;
    [[nodiscard]] virtual bool isOtherAudioPlaying() const = 0;
};

/// Sounds and groups go by their names in the configuration; an unknown name gives a warning and no more.
/// Whatever plays is paused during a video ad and while the application is suspended.
class ZMAudio {
public:
    struct PlayOptions {
        double volume = 1;
        double pitch = 1;
        std::function<void(const Mixer::Completion&)> onComplete{};
    };

    /// Whether stopping a sound also unloads it.
    enum class Disposal { Keep, Dispose };

    struct StopResult {
        /// A channel that fades out is not counted.
        int channels = 0;
        /// False for a list of variants that has not played.
        bool success = true;
    };

    ZMAudio(const StorageServices& services, ZMAudioConfig config);

    /// The mixer's channel, which is `Mixer::kNoChannel` when the play failed; nothing when a switch, a muted
    /// group or the sound's minimum interval refused it, or when it went to the old media player.
    /// Music that is already on plays on undisturbed, so every screen may ask for its theme.
    std::optional<int> playSound(std::string_view sound);
    std::optional<int> playSound(std::string_view sound, PlayOptions options);
    /// Fades out when the sound has a `fadeout`.
    StopResult stopSound(std::string_view sound, Disposal disposal = Disposal::Keep);
    StopResult stopWithFadeOut(std::string_view sound, Milliseconds time, Disposal disposal = Disposal::Keep);
    /// These three do nothing to a list of variants.
    void pauseSound(std::string_view sound);
    void resumeSound(std::string_view sound);
    void setSoundVolume(std::string_view sound, double volume);
    /// Whether the sound, or one of its variants, is heard and not on its way out.
    [[nodiscard]] bool isPlaying(std::string_view sound) const;

    void loadSound(std::string_view sound);
    [[nodiscard]] bool soundIsLoaded(std::string_view sound) const;

    void loadSoundGroup(std::string_view group);
    void pauseGroup(std::string_view group);
    void resumeGroup(std::string_view group);
    void stopGroup(std::string_view group, Disposal disposal = Disposal::Keep);
    /// Refuses further plays of the group's sounds.
    void muteGroup(std::string_view group, bool keepPlaying = false);
    void unmuteGroup(std::string_view group);
    [[nodiscard]] bool isGroupMuted(std::string_view group) const;

    StopResult stopBgm(Disposal disposal = Disposal::Keep);
    StopResult stopSfx(Disposal disposal = Disposal::Keep);
    StopResult stopAll(Disposal disposal = Disposal::Keep);

    /// Read the stored switch for this run and answer it.
    bool initEnableBgm() { return initSwitch(music_); }
    bool initEnableSfx() { return initSwitch(effects_); }
    /// Also false during a video ad.
    [[nodiscard]] bool getEnableBgm() const { return music_.enabled && !temporarilyDisabled_; }
    [[nodiscard]] bool getEnableSfx() const { return effects_.enabled && !temporarilyDisabled_; }
    /// A change is saved at once. Switching off stops what plays; switching on plays nothing.
    void setEnableBgm(bool enabled, bool force = false);
    void setEnableSfx(bool enabled, bool force = false);
    /// Whether the switches' positions are sent to analytics at every start.
    void setAudioEventLog(bool enabled);

    /// Each answers how many channels it changed.
    int stopChannels(const std::vector<int>& channels);
    int pauseChannels(const std::vector<int>& channels);
    int resumeChannels(const std::vector<int>& channels);
    void pauseAllChannels();
    void resumeAllChannels();

private:
    struct Switch {
        std::string_view settingsKey;
        /// As analytics knows it.
        std::string_view label;
        bool enabled = true;
    };

    using Sounds = std::vector<const SoundInfo*>;

    /// These print the warning for a name that is unknown.
    [[nodiscard]] const SoundInfo* find(std::string_view sound, std::string_view warning) const;
    [[nodiscard]] const Sounds* findGroup(std::string_view group, std::string_view warning) const;
    void print(std::string_view line) const;

    std::optional<int> play(const SoundInfo& sound, PlayOptions options);
    [[nodiscard]] bool comesTooSoon(const SoundInfo& sound);
    [[nodiscard]] const SoundInfo& chooseVariant(const SoundInfo& list);
    [[nodiscard]] bool isRefused(const SoundInfo& sound) const;
    [[nodiscard]] bool usesMediaPlayer(const SoundInfo& sound) const;
    void playOnMediaPlayer(const SoundInfo& sound);
    int playOnMixer(const SoundInfo& sound, PlayOptions options);
    void load(const SoundInfo& sound);

    StopResult stop(const SoundInfo& sound, Disposal disposal);
    StopResult fadeOut(const SoundInfo& sound, Milliseconds time, Disposal disposal);
    StopResult stopLoaded(bool (*which)(const SoundInfo&), Disposal disposal);
    void stopMediaPlayer(const SoundInfo& sound);

    [[nodiscard]] std::vector<int> channelsOf(const SoundInfo* sound) const;
    void interrupt(std::vector<int>& paused);
    void listenForInterruptions();

    bool initSwitch(Switch& which);
    /// True when the switch was written.
    bool setSwitch(Switch& which, bool enabled, bool force);
    void report(const Switch& which, std::string_view occasion) const;

    const StorageServices& services_;
    Mixer& mixer_;
    const ZMAudioConfig config_;
    /// A group holds the variants of a list one by one.
    std::map<std::string, Sounds, std::less<>> groups_;
    std::set<const Sounds*> mutedGroups_;

    std::map<const SoundInfo*, Mixer::Sound> loaded_;
    /// The sound that was last started on each channel.
    std::map<int, const SoundInfo*> channels_;
    std::map<const SoundInfo*, std::size_t> lastVariant_;
    std::map<const SoundInfo*, Milliseconds> lastPlay_;
    int mediaPlayerChannel_ = Mixer::kNoChannel;

    Switch music_{"kZMBgmEnabled", "BGM"};
    Switch effects_{"kZMSfxEnabled", "SFX"};
    bool temporarilyDisabled_ = false;
    bool otherAudioAtStart_ = false;
    bool logsEvents_ = true;

    std::vector<int> pausedForVideo_;
    std::vector<int> pausedForSuspension_;
    std::vector<Subscription> interruptions_;
};

} // namespace mw::zm
