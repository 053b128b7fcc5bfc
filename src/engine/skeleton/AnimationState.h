#pragma once

#include "engine/skeleton/Animation.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>

namespace mw {

/// How long one animation blends into another. A pair that is not set cuts.
class MixTable {
public:
    void setMix(const Animation& from, const Animation& to, Seconds duration);
    [[nodiscard]] Seconds mix(const Animation& from, const Animation& to) const;

private:
    std::map<std::pair<const Animation*, const Animation*>, Seconds> durations_;
};

/// One playing of an animation.
struct TrackEntry {
    const Animation& animation;
    bool loop = false;
    int track = 0;
    /// How long it has played; it goes on counting through loops and past the end.
    Seconds time{};
    /// How often it has been reported complete.
    int loopCount = 0;
};

/// Plays animations on numbered tracks; higher tracks are applied later and so prevail.
///
/// A listener may call any operation, `update` and `apply` included, but must not destroy the state.
/// The animations and the mix table must outlive it.
class AnimationState {
public:
    struct Listeners {
        std::function<void(const TrackEntry&)> onStart;
        /// The entry has finished, or was replaced or cleared.
        std::function<void(const TrackEntry&)> onEnd;
        /// Once at the end, or at each wrap of a loop.
        std::function<void(const TrackEntry&)> onComplete;
        std::function<void(const TrackEntry&, const KeyedEvent&)> onEvent;
    };

    AnimationState(const MixTable& mixes, Listeners listeners);

    /// Replaces what the track plays and has queued: the old entry ends, then the new one starts.
    void setAnimation(int track, const Animation& animation, bool loop);
    /// Queues an animation to start when the one before it has played for its duration less their mix time,
    /// plus `delay`. On an empty track it starts at once.
    void addAnimation(int track, const Animation& animation, bool loop, Seconds delay = {});
    void clearTrack(int track);
    void clearTracks();

    /// What the track plays, or null.
    [[nodiscard]] const TrackEntry* current(int track) const;
    [[nodiscard]] bool isPlaying() const;
    /// True when no track plays, or each that plays loops a still animation, with nothing queued or blending
    /// out and no listener of completions: time then changes nothing that can be seen or heard, once it has
    /// been applied.
    [[nodiscard]] bool isHolding() const;
    /// True when each track that plays loops, with nothing queued or blending out: it goes round until it is
    /// given something else.
    [[nodiscard]] bool isLooping() const;

    /// Advances time, starts what is queued and ends what has finished. An entry that plays to its end stays
    /// until that end has been applied, so its last pose, events and completion are never skipped.
    void update(Seconds elapsed);
    /// Poses the skeleton, and reports the events and completions passed since the last call.
    void apply(Skeleton& skeleton);

private:
    struct Playing;
    using PlayingPtr = std::shared_ptr<Playing>;

    struct Queued {
        const Animation* animation;
        bool loop;
        Seconds delay;
    };

    struct Track {
        PlayingPtr current;
        std::deque<Queued> queue;
    };

    void start(int track, const Animation& animation, bool loop, Seconds headStart);
    void advance(int number, Track& track, Seconds elapsed);
    void report(Track& track);

    const MixTable& mixes_;
    Listeners listeners_;
    /// Tracks are never erased, so a listener cannot invalidate a walk over them.
    std::map<int, Track> tracks_;
};

} // namespace mw
