/*
 * Plays one current entry per track, with a queue behind it and a chain of older entries that it
 * blends in over. update() moves time on and starts what is due; apply() poses the tracks in
 * ascending order and reports events and completions. The two meet in loopCount: report() raises
 * it, and update() lets a non-looping entry with an empty queue go only once it is above zero.
 * Without apply(), such an entry never finishes.
 */
#include "engine/skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace mw {

void MixTable::setMix(const Animation& from, const Animation& to, Seconds duration) {
    // The key is a pair of addresses in order, so a mix from one animation to another does not
    // cover the way back.
    durations_[{&from, &to}] = duration;
}

Seconds MixTable::mix(const Animation& from, const Animation& to) const {
    const auto found = durations_.find({&from, &to});
    return found == durations_.end() ? Seconds{} : found->second;
}

struct AnimationState::Playing : TrackEntry {
    /// What this entry is blending in over; it may still be blending in itself.
    PlayingPtr mixingFrom;
    Seconds mixDuration{};
    /// The first event of the present cycle that has not been reported.
    std::size_t nextEvent = 0;

    /// An animation with next to no length would complete without end, so it has no cycles.
    [[nodiscard]] bool repeats() const { return loop && animation.duration >= 1ms; }

    // At 5 s, a 2 s animation stands at 1 s if it loops and at its end, 2 s, if it does not.
    [[nodiscard]] Seconds timeInCycle() const {
        return repeats() ? Seconds(std::fmod(time.count(), animation.duration.count()))
                         : std::min(time, animation.duration);
    }

    void advance(Seconds elapsed) {
        time += elapsed;
        // While mixingFrom is set, time is below mixDuration, so the division in pose() never
        // meets a zero.
        if (time >= mixDuration)
            mixingFrom.reset();
        if (mixingFrom)
            mixingFrom->advance(elapsed);
    }

    void pose(Skeleton& skeleton) const {
        // The older entry poses first and this one moves the result towards itself: 0.1 s into a
        // 0.4 s mix, by a quarter.
        if (mixingFrom)
            mixingFrom->pose(skeleton);
        animation.pose(skeleton, timeInCycle(), mixingFrom ? time / mixDuration : 1);
    }
};

AnimationState::AnimationState(const MixTable& mixes, Listeners listeners)
    : mixes_(mixes), listeners_(std::move(listeners)) {}

void AnimationState::setAnimation(int track, const Animation& animation, bool loop) {
    // Cleared before start(), so that whatever its listeners queue is kept.
    tracks_[track].queue.clear();
    start(track, animation, loop, Seconds{});
}

void AnimationState::addAnimation(int track, const Animation& animation, bool loop, Seconds delay) {
    if (current(track))
        tracks_[track].queue.push_back({&animation, loop, delay});
    else
        start(track, animation, loop, Seconds{});
}

void AnimationState::clearTrack(int track) {
    tracks_[track].queue.clear();
    // The entry leaves the track before onEnd runs, so the listener finds the track empty, while
    // the local pointer keeps the entry alive.
    if (const PlayingPtr ended = std::exchange(tracks_[track].current, nullptr); ended && listeners_.onEnd)
        listeners_.onEnd(*ended);
}

void AnimationState::clearTracks() {
    for (const auto& [number, track] : tracks_)
        clearTrack(number);
}

const TrackEntry* AnimationState::current(int track) const {
    const auto found = tracks_.find(track);
    return found == tracks_.end() ? nullptr : found->second.current.get();
}

bool AnimationState::isPlaying() const {
    return std::ranges::any_of(tracks_, [](const auto& track) { return track.second.current != nullptr; });
}

bool AnimationState::isHolding() const {
    // A loop is reported complete at each wrap, so only one that nobody hears of can rest.
    return std::ranges::all_of(tracks_, [this](const auto& track) {
        const PlayingPtr& playing = track.second.current;
        return track.second.queue.empty() &&
               (!playing || (!listeners_.onComplete && playing->loop && !playing->mixingFrom &&
                             playing->animation.isStill()));
    });
}

bool AnimationState::isLooping() const {
    return std::ranges::all_of(tracks_, [](const auto& track) {
        const PlayingPtr& playing = track.second.current;
        return track.second.queue.empty() && (!playing || (playing->loop && !playing->mixingFrom));
    });
}

void AnimationState::update(Seconds elapsed) {
    for (auto& [number, track] : tracks_)
        if (track.current)
            advance(number, track, elapsed);
}

void AnimationState::apply(Skeleton& skeleton) {
    for (auto& [number, track] : tracks_) {
        if (!track.current)
            continue;
        track.current->pose(skeleton);
        report(track);
    }
}

void AnimationState::start(int track, const Animation& animation, bool loop, Seconds headStart) {
    const PlayingPtr previous = std::exchange(tracks_[track].current, nullptr);
    const auto entry = std::make_shared<Playing>(Playing{{animation, loop, track, headStart}});
    if (previous) {
        entry->mixDuration = mixes_.mix(previous->animation, animation);
        // A head start as long as the mix leaves nothing to blend.
        if (headStart < entry->mixDuration)
            entry->mixingFrom = previous;
        if (listeners_.onEnd)
            listeners_.onEnd(*previous);
    }
    tracks_[track].current = entry;
    if (listeners_.onStart)
        listeners_.onStart(*entry);
}

void AnimationState::advance(int number, Track& track, Seconds elapsed) {
    Playing& entry = *track.current;
    entry.advance(elapsed);
    // loopCount rises only in report(), so the final pose has been applied by then.
    const bool finished = !entry.loop && entry.loopCount > 0;
    if (track.queue.empty()) {
        if (finished)
            clearTrack(number);
        return;
    }

    // A copy, because pop_front() destroys the queued element before start() uses it.
    const Queued next = track.queue.front();
    // With a duration of 2 s, a mix of 0.5 s and no delay, the next is due at 1.5 s; if the entry
    // is at 1.6 s by then, the next starts 0.1 s in.
    const Seconds due = std::max(Seconds{}, entry.animation.duration -
                                                mixes_.mix(entry.animation, *next.animation) + next.delay);
    // If the next is due only at the end or later, a non-looping entry must first be reported
    // complete. The time this costs goes into the head start.
    const bool waitsForItsEnd = !entry.loop && !finished && due >= entry.animation.duration;
    if (entry.time >= due && !waitsForItsEnd) {
        track.queue.pop_front();
        start(number, *next.animation, next.loop, entry.time - due);
    }
}

void AnimationState::report(Track& track) {
    // Progress is written down before each call, so a listener that applies again hears nothing twice.
    const PlayingPtr entry = track.current;
    const Animation& animation = entry->animation;
    // Stops when a listener has replaced or cleared the entry, or when an entry without cycles has
    // completed once.
    while (track.current == entry && (entry->repeats() || entry->loopCount == 0)) {
        // Counted from the start of the first unreported cycle. A 1 s loop at 2.5 s gives 2.5,
        // 1.5, then 0.5: two completions, each after its own cycle's events.
        const Seconds played = entry->time - animation.duration * entry->loopCount;
        if (entry->nextEvent < animation.events.size() &&
            animation.events[entry->nextEvent].time <= std::min(played, animation.duration)) {
            const KeyedEvent& event = animation.events[entry->nextEvent++];
            if (listeners_.onEvent)
                listeners_.onEvent(*entry, event);
        } else if (played >= animation.duration) {
            entry->nextEvent = 0;
            ++entry->loopCount;
            if (listeners_.onComplete)
                listeners_.onComplete(*entry);
        } else {
            break;
        }
    }
}

} // namespace mw
