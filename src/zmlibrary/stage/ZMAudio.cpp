/*
 * Resolves sound and group names to records in the configuration and carries plays, stops, pauses
 * and mutes of them to the mixer. A play passes the minimum interval, the choice of a variant, the
 * switches and muted groups, and then loading, before it reaches the mixer or, on old Android, the
 * media player. Most state is keyed by the address of a SoundInfo inside the constant
 * configuration, so an address serves as the sound's identity. The map from channels to records is
 * what stopping, pausing and volume work through; a list of variants never appears in it, because
 * its chosen variant is recorded instead.
 */
#include "zmlibrary/stage/ZMAudio.h"

#include "base/Random.h"
#include "engine/native/Extensions.h"
#include "engine/system/EventBus.h"
#include "zmlibrary/core/EventHits.h"
#include "zmlibrary/storage/StorageServices.h"
#include "zmlibrary/storage/ZMSettingsFile.h"

#include <fmt/core.h>

#include <algorithm>

namespace mw::zm {
namespace {

constexpr std::string_view kLogEventSettingsKey = "kLogEventSettingsKey";
constexpr std::string_view kStopWarning = "ZMAudio : WARNING : Trying to stop nil sound";
/// Before this version Android's mixer lags too much for effects.
constexpr int kFirstAndroidWithFastMixer = 5;

/// The sound itself, or each of its variants.
std::vector<const SoundInfo*> recordsOf(const SoundInfo& sound) {
    // The pointers lead into the argument itself, so it has to outlive them; callers pass entries
    // of the configuration, which stays put as long as this object.
    if (sound.variants.empty())
        return {&sound};
    std::vector<const SoundInfo*> records;
    for (const SoundInfo& variant : sound.variants)
        records.push_back(&variant);
    return records;
}

// Calls the given mixer method on each channel and counts those that answered true, so stop, pause
// and resume share one loop.
int countChanged(Mixer& mixer, bool (Mixer::*change)(int), const std::vector<int>& channels) {
    int changed = 0;
    for (const int channel : channels)
        changed += (mixer.*change)(channel) ? 1 : 0;
    return changed;
}

} // namespace

// The order of the steps matters: whether other audio plays and whether events are logged must be
// known before the switches are initialised, since initSwitch() reads both.
ZMAudio::ZMAudio(const StorageServices& services, ZMAudioConfig config)
    : services_(services), mixer_(services.engine.mixer()), config_(std::move(config)) {
    // Lists are flattened here, so group operations and the mute check compare plain records and
    // need not know about variants. A group that names a sound missing from the table makes at()
    // throw, so such a configuration fails at construction.
    for (const auto& [group, names] : config_.groups) {
        Sounds& members = groups_[group];
        for (const std::string& name : names)
            for (const SoundInfo* record : recordsOf(config_.sounds.at(name)))
                members.push_back(record);
    }
    if (auto* const session = services.engine.extensions().find<AudioSession>();
        session && services.platform.ios) {
        session->mixWithOtherAudio();
        otherAudioAtStart_ = session->isOtherAudioPlaying();
    }
    logsEvents_ = services.settings.read<bool>(kLogEventSettingsKey).value_or(true);
    initEnableBgm();
    initEnableSfx();
    listenForInterruptions();
    mixer_.setMasterVolume(1);
}

// Answers null after the warning. Callers may hand that null straight to channelsOf() or loaded_,
// where no entry has a null key, so an unknown name ends in an empty result.
const SoundInfo* ZMAudio::find(std::string_view sound, std::string_view warning) const {
    if (const auto found = config_.sounds.find(sound); found != config_.sounds.end())
        return &found->second;
    print(warning);
    return nullptr;
}

const ZMAudio::Sounds* ZMAudio::findGroup(std::string_view group, std::string_view warning) const {
    if (const auto found = groups_.find(group); found != groups_.end())
        return &found->second;
    print(warning);
    return nullptr;
}

void ZMAudio::print(std::string_view line) const {
    services_.engine.console().print(line);
}

// Playing

std::optional<int> ZMAudio::playSound(std::string_view sound) {
    return playSound(sound, {});
}

std::optional<int> ZMAudio::playSound(std::string_view sound, PlayOptions options) {
    const SoundInfo* const found = find(sound, "WARNING : ZMAudio : playSound - soundInfo is nil!");
    return found ? play(*found, std::move(options)) : std::nullopt;
}

// The variant is chosen before the refusal check because muted groups and the music flag are
// matched against the record that would be heard. A refused play of a list has therefore still
// moved on to its next variant.
std::optional<int> ZMAudio::play(const SoundInfo& sound, PlayOptions options) {
    if (comesTooSoon(sound))
        return std::nullopt;
    const SoundInfo& record = sound.variants.empty() ? sound : chooseVariant(sound);
    if (isRefused(record))
        return std::nullopt;
    // Music that still holds an active channel answers with that channel instead of starting
    // again; the options of the new call are then dropped, its completion callback included.
    if (record.isBackground)
        for (const int channel : channelsOf(&record))
            if (mixer_.isActive(channel))
                return channel;

    // Sounds of the Sound type are left out of the warning, since on the media player load()
    // deliberately keeps nothing for them.
    if (!loaded_.contains(&record) && record.mediaAPIType != SoundInfo::MediaAPI::Sound)
        print(fmt::format(
            "WARNING : ZMAudio : playSound - playing sound was not loaded (will load sound file: '{}')",
            record.file));
    load(record);
    if (!usesMediaPlayer(record))
        return playOnMixer(record, std::move(options));
    playOnMediaPlayer(record);
    return std::nullopt;
}

// The interval belongs to the sound as it was named, so a list has one interval for all its
// variants. With an interval of 100 and a last play at 1000, a play at 1100 is refused and one at
// 1101 goes through. A play refused here leaves the recorded time alone, so repeated early calls
// don't prolong the wait.
bool ZMAudio::comesTooSoon(const SoundInfo& sound) {
    if (!sound.minimumInterval)
        return false;
    const Milliseconds now = services_.engine.time();
    if (now - lastPlay_[&sound] <= *sound.minimumInterval)
        return true;
    lastPlay_[&sound] = now;
    return false;
}

const SoundInfo& ZMAudio::chooseVariant(const SoundInfo& list) {
    const std::size_t count = list.variants.size();
    const auto draw = [&](std::size_t choices) -> std::size_t {
        return services_.engine.random().integer(0, static_cast<int>(choices) - 1);
    };

    // A new entry starts at 0, which makes the lookup of the current variant below valid even
    // before the first choice.
    const auto [entry, isFirst] = lastVariant_.try_emplace(&list, 0);
    std::size_t& index = entry->second;
    const bool sequential = list.mode == SoundInfo::Mode::SequentialLoop;
    // Looping music keeps its variant until it is stopped.
    const bool keepsVariant = list.variants[index].isBackground && list.variants[index].loops < 0;
    // The first play takes variant 0 in a sequential list and a random one otherwise. Later random
    // plays step ahead by at least 1 and at most count - 1, so the same variant never comes twice
    // in a row: from index 2 of 4, draws of 0, 1 and 2 lead to 3, 0 and 1. A sequential list steps
    // by 1 and wraps, from 3 to 0. A single variant is left out, as there would be nothing to draw
    // from.
    if (isFirst)
        index = sequential ? 0 : draw(count);
    else if (!keepsVariant && count > 1)
        index = (index + 1 + (sequential ? 0 : draw(count - 1))) % count;
    return list.variants[index];
}

// A sound that belongs to several groups stays refused until each of its muted groups is unmuted.
bool ZMAudio::isRefused(const SoundInfo& sound) const {
    if (!(sound.isBackground ? getEnableBgm() : getEnableSfx()))
        return true;
    return std::any_of(mutedGroups_.begin(), mutedGroups_.end(), [&](const Sounds* group) {
        return std::find(group->begin(), group->end(), &sound) != group->end();
    });
}

// All conditions must hold: an effect of type Sfx or Sound on Android 4 goes to the media player,
// while the same effect on Android 5, or music on Android 4, goes to the mixer.
bool ZMAudio::usesMediaPlayer(const SoundInfo& sound) const {
    return services_.platform.android && services_.platform.majorVersion < kFirstAndroidWithFastMixer &&
           !sound.isBackground && sound.mediaAPIType != SoundInfo::MediaAPI::Mixer;
}

/// The media player plays a sound once, out of reach of pauses and volumes; it has one stream that can be
/// stopped.
void ZMAudio::playOnMediaPlayer(const SoundInfo& sound) {
    // The earlier stream has to end before the new channel number overwrites the one remembered
    // for it, or it could no longer be stopped.
    stopMediaPlayer(sound);
    const int channel = mixer_.play(mixer_.load(sound.file));
    // The channel may still be recorded for a mixer sound that used it before. Dropping that
    // record keeps pauses and volume changes meant for the old sound from reaching this one.
    channels_.erase(channel);
    if (sound.mediaAPIType == SoundInfo::MediaAPI::Sound)
        mediaPlayerChannel_ = channel;
    else if (channel == mediaPlayerChannel_)
        mediaPlayerChannel_ = Mixer::kNoChannel;
}

// Needs load() to have run first; when that kept no file, no play is attempted and the answer is
// kNoChannel with a warning.
int ZMAudio::playOnMixer(const SoundInfo& sound, PlayOptions options) {
    Mixer::PlayOptions play{.loops = sound.loops,
                            .duration = sound.duration,
                            .volume = options.volume,
                            .maxVolume = options.volume,
                            .pitch = options.pitch,
                            .fadeIn = sound.fadein,
                            .onComplete = std::move(options.onComplete)};
    int channel = Mixer::kNoChannel;
    if (const auto file = loaded_.find(&sound); file != loaded_.end()) {
        if (sound.channel.empty())
            channel = mixer_.play(file->second, play);
        // Tries the wanted channels in order until one accepts: with 3 and 5 listed, 5 is asked
        // only after 3 has failed. There is no fallback to a free channel.
        for (auto wanted = sound.channel.begin();
             wanted != sound.channel.end() && channel == Mixer::kNoChannel; ++wanted) {
            play.channel = *wanted;
            channel = mixer_.play(file->second, play);
        }
    }
    if (channel == Mixer::kNoChannel)
        print(fmt::format("WARNING : ZMAudio : playSound - failed to play '{}'", sound.file));
    else
        channels_[channel] = &sound;
    return channel;
}

void ZMAudio::pauseSound(std::string_view sound) {
    pauseChannels(channelsOf(find(sound, "ZMAudio : WARNING : Trying to pause nil sound")));
}

void ZMAudio::resumeSound(std::string_view sound) {
    resumeChannels(channelsOf(find(sound, "ZMAudio : WARNING : Trying to resume nil sound")));
}

void ZMAudio::setSoundVolume(std::string_view sound, double volume) {
    for (const int channel : channelsOf(find(sound, "ZMAudio : WARNING : Trying to set volume of nil sound")))
        mixer_.setVolume(channel, volume);
}

// Looks the name up itself rather than through find(), so asking about an unknown sound prints
// nothing. Channels that are fading out have already left channels_ and don't count.
bool ZMAudio::isPlaying(std::string_view sound) const {
    if (const auto found = config_.sounds.find(sound); found != config_.sounds.end())
        for (const SoundInfo* record : recordsOf(found->second))
            for (const int channel : channelsOf(record))
                if (mixer_.isPlaying(channel))
                    return true;
    return false;
}

// Loading

void ZMAudio::loadSound(std::string_view sound) {
    if (const SoundInfo* found = find(sound, "ZMAudio : WARNING : Trying to load nil sound"))
        load(*found);
}

// Repeated calls are cheap, since a loaded record returns at once. A record without a file name is
// a configuration error and throws, unlike an unknown name, which gives a warning.
void ZMAudio::load(const SoundInfo& sound) {
    if (loaded_.contains(&sound))
        return;
    if (!sound.variants.empty())
        return print("ZMAudio : WARNING : Trying to load an array of sounds, skipped.");
    if (sound.file.empty())
        throw Error("ERROR : ZMAudio : loadSound - sound.file not found!");
    if (usesMediaPlayer(sound)) {
        if (sound.mediaAPIType == SoundInfo::MediaAPI::Sound)
            return;
        print("ZMAudio : loading sound with old media api : " + sound.file);
    }
    // An empty result is not stored, so the next play or load tries the file again.
    if (Mixer::Sound file = mixer_.load(sound.file))
        loaded_.emplace(&sound, std::move(file));
}

bool ZMAudio::soundIsLoaded(std::string_view sound) const {
    return loaded_.contains(find(sound, "ZMAudio : WARNING : Trying to check if nil sound is loaded"));
}

// Stopping

ZMAudio::StopResult ZMAudio::stopSound(std::string_view sound, Disposal disposal) {
    const SoundInfo* const found = find(sound, kStopWarning);
    return found ? stop(*found, disposal) : StopResult{.success = false};
}

ZMAudio::StopResult ZMAudio::stopWithFadeOut(std::string_view sound, Milliseconds time, Disposal disposal) {
    const SoundInfo* const found = find(sound, kStopWarning);
    return found ? fadeOut(*found, time, disposal) : StopResult{.success = false};
}

// A list stops just the variant it last chose, which then follows its own fadeout and media type.
ZMAudio::StopResult ZMAudio::stop(const SoundInfo& sound, Disposal disposal) {
    if (!sound.variants.empty()) {
        // Taking the entry out also forgets the choice: the next play counts as the first, so a
        // sequential list begins again at variant 0 and looping music may change its variant.
        const auto last = lastVariant_.extract(&sound);
        return last ? stop(sound.variants[last.mapped()], disposal) : StopResult{.success = false};
    }
    if (usesMediaPlayer(sound)) {
        stopMediaPlayer(sound);
        return {.channels = 1};
    }
    // From here the result reports no channels, because fading ones are not counted.
    if (sound.fadeout)
        return fadeOut(sound, *sound.fadeout, disposal);
    if (disposal == Disposal::Dispose)
        loaded_.erase(&sound);
    return {.channels = stopChannels(channelsOf(&sound))};
}

// The channels are forgotten as soon as the fade begins, so a new play of the same music starts
// afresh instead of being answered with the channel that is dying away.
ZMAudio::StopResult ZMAudio::fadeOut(const SoundInfo& sound, Milliseconds time, Disposal disposal) {
    if (usesMediaPlayer(sound))
        stopMediaPlayer(sound);
    const std::vector<int> channels = channelsOf(&sound);
    for (const int channel : channels) {
        mixer_.fadeOut(channel, time);
        channels_.erase(channel);
    }
    // A file that is still fading stays loaded even when disposal was asked for; it is unloaded
    // here when there was nothing to fade.
    if (channels.empty() && disposal == Disposal::Dispose)
        loaded_.erase(&sound);
    return {};
}

void ZMAudio::stopMediaPlayer(const SoundInfo& sound) {
    // Once its stream has ended, the channel may have gone to another sound.
    if (sound.mediaAPIType == SoundInfo::MediaAPI::Sound && !channels_.contains(mediaPlayerChannel_))
        mixer_.stop(std::exchange(mediaPlayerChannel_, Mixer::kNoChannel));
}

// Walks a copy of the map, because stop() may erase from loaded_ and would invalidate the
// iterator. Its keys are single records, so the remembered variant of a list survives these stops.
ZMAudio::StopResult ZMAudio::stopLoaded(bool (*which)(const SoundInfo&), Disposal disposal) {
    StopResult total;
    for (const auto& [sound, file] : std::map(loaded_))
        if (which(*sound))
            total.channels += stop(*sound, disposal).channels;
    return total;
}

ZMAudio::StopResult ZMAudio::stopBgm(Disposal disposal) {
    return stopLoaded([](const SoundInfo& sound) { return sound.isBackground; }, disposal);
}

ZMAudio::StopResult ZMAudio::stopSfx(Disposal disposal) {
    return stopLoaded(
        [](const SoundInfo& sound) { return !sound.isBackground && !sound.dontStopSoundWhenDisablingSfx; },
        disposal);
}

ZMAudio::StopResult ZMAudio::stopAll(Disposal disposal) {
    return stopLoaded([](const SoundInfo&) { return true; }, disposal);
}

// Groups

void ZMAudio::loadSoundGroup(std::string_view group) {
    if (const Sounds* members = findGroup(group, "WARNING : ZMAudio : Trying to load nil Sound Group"))
        for (const SoundInfo* sound : *members)
            load(*sound);
}

void ZMAudio::pauseGroup(std::string_view group) {
    if (const Sounds* members = findGroup(group, "WARNING : ZMAudio : Trying to pause nil Sound Group"))
        for (const SoundInfo* sound : *members)
            pauseChannels(channelsOf(sound));
}

void ZMAudio::resumeGroup(std::string_view group) {
    if (const Sounds* members = findGroup(group, "WARNING : ZMAudio : Trying to resume nil Sound Group"))
        for (const SoundInfo* sound : *members)
            resumeChannels(channelsOf(sound));
}

void ZMAudio::stopGroup(std::string_view group, Disposal disposal) {
    if (const Sounds* members = findGroup(group, "WARNING : ZMAudio : Trying to stop nil Sound Group"))
        for (const SoundInfo* sound : *members)
            stop(*sound, disposal);
}

// The stop is optional, as muting by itself affects later plays and leaves running channels alone.
// The set keeps the address of the group's vector, which stays valid because groups_ is filled in
// the constructor and not changed afterwards.
void ZMAudio::muteGroup(std::string_view group, bool keepPlaying) {
    if (const Sounds* members = findGroup(group, "ZMAudio : WARNING : Trying to mute nil sound group")) {
        if (!keepPlaying)
            stopGroup(group);
        mutedGroups_.insert(members);
    }
}

// An unknown group gives a null pointer, which is never in the set, so nothing is erased.
void ZMAudio::unmuteGroup(std::string_view group) {
    mutedGroups_.erase(findGroup(group, "ZMAudio : WARNING : Trying to unmute nil sound group"));
}

bool ZMAudio::isGroupMuted(std::string_view group) const {
    return mutedGroups_.contains(
        findGroup(group, "ZMAudio : WARNING : Trying to check if nil sound group is mute"));
}

// Switches

bool ZMAudio::initSwitch(Switch& which) {
    // A switch that was never stored counts as on. Other audio playing at start turns it off for
    // this run without writing that to the settings, so the player's stored choice returns on a
    // later start.
    which.enabled = services_.settings.read<bool>(which.settingsKey).value_or(true) && !otherAudioAtStart_;
    if (logsEvents_)
        report(which, "on Session Start");
    return which.enabled;
}

void ZMAudio::setEnableBgm(bool enabled, bool force) {
    if (setSwitch(music_, enabled, force) && !enabled)
        stopBgm();
}

void ZMAudio::setEnableSfx(bool enabled, bool force) {
    if (setSwitch(effects_, enabled, force) && !enabled)
        stopSfx();
}

// With force, an unchanged value is still written and reported, and switching off then stops the
// sounds again.
bool ZMAudio::setSwitch(Switch& which, bool enabled, bool force) {
    if (which.enabled == enabled && !force)
        return false;
    which.enabled = enabled;
    services_.settings.write(which.settingsKey, enabled);
    report(which, "State changed");
    return true;
}

// Governs the reports at session start; changes of a switch are reported by setSwitch() whatever
// this says.
void ZMAudio::setAudioEventLog(bool enabled) {
    logsEvents_ = enabled;
    services_.settings.write(kLogEventSettingsKey, enabled);
}

// Music that is off at the start is sent as "BGM on Session Start" with "Disabled".
void ZMAudio::report(const Switch& which, std::string_view occasion) const {
    services_.eventHits.sendEventHit(
        {"ZM-Audio", fmt::format("{} {}", which.label, occasion), which.enabled ? "Enabled" : "Disabled"});
}

// Channels

std::vector<int> ZMAudio::channelsOf(const SoundInfo* sound) const {
    std::vector<int> channels;
    for (const auto& [channel, started] : channels_)
        if (started == sound)
            channels.push_back(channel);
    return channels;
}

// Unlike a pause, a stop drops the records, so a later resume or volume change by name can't touch
// another sound that has since taken the channel.
int ZMAudio::stopChannels(const std::vector<int>& channels) {
    for (const int channel : channels)
        channels_.erase(channel);
    return countChanged(mixer_, &Mixer::stop, channels);
}

int ZMAudio::pauseChannels(const std::vector<int>& channels) {
    return countChanged(mixer_, &Mixer::pause, channels);
}

int ZMAudio::resumeChannels(const std::vector<int>& channels) {
    return countChanged(mixer_, &Mixer::resume, channels);
}

void ZMAudio::pauseAllChannels() {
    for (const auto& [channel, sound] : channels_)
        mixer_.pause(channel);
}

void ZMAudio::resumeAllChannels() {
    for (const auto& [channel, sound] : channels_)
        mixer_.resume(channel);
}

// Records just the channels it paused itself, so a sound the game had already paused stays paused
// afterwards. The same check keeps the two lists apart: when the application is suspended during a
// video, channels paused for the video are not noted again, and coming back leaves them silent
// until the video stops.
void ZMAudio::interrupt(std::vector<int>& paused) {
    for (const auto& [channel, sound] : channels_)
        if (mixer_.isPlaying(channel) && mixer_.pause(channel))
            paused.push_back(channel);
}

// The callbacks capture this object, so their subscriptions are kept in its last member, which is
// destroyed first.
void ZMAudio::listenForInterruptions() {
    interruptions_.push_back(services_.notifications.registerListener(kZMAdsWillStartVideo, [this] {
        // The flag makes both switches read as off, so new plays are refused during the video; a
        // suspension pauses channels but doesn't refuse plays.
        temporarilyDisabled_ = true;
        interrupt(pausedForVideo_);
    }));
    interruptions_.push_back(services_.notifications.registerListener(kZMAdsDidStopVideo, [this] {
        temporarilyDisabled_ = false;
        // The exchange empties the list before resuming, so the next video starts from a clean
        // record.
        resumeChannels(std::exchange(pausedForVideo_, {}));
    }));
    interruptions_.push_back(services_.engine.events().listen<SystemEvent>([this](const SystemEvent& event) {
        if (event.type == SystemEvent::Type::Suspend)
            interrupt(pausedForSuspension_);
        else if (event.type == SystemEvent::Type::Resume)
            resumeChannels(std::exchange(pausedForSuspension_, {}));
    }));
}

} // namespace mw::zm
