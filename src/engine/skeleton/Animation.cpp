/*
 * Samples keyed timelines at a given moment and writes the results into a skeleton's bones and
 * slots. Each timeline finds the keys around that moment by binary search and interpolates between
 * them; the number is then blended into its property by weight, or switched outright. The draw
 * order follows from its own keys.
 */
#include "engine/skeleton/Animation.h"

#include "engine/skeleton/Skeleton.h"

#include <algorithm>
#include <cmath>

namespace mw {
namespace {

template <class Key>
auto firstKeyAfter(const std::vector<Key>& keys, Seconds time) {
    // A key exactly at `time` counts as reached, so the result is the first key strictly later.
    return std::upper_bound(keys.begin(), keys.end(), time,
                            [](Seconds t, const Key& key) { return t < key.time; });
}

void apply(const Timeline& timeline, Skeleton& skeleton, Seconds time, double weight) {
    const double value = timeline.valueAt(time);
    const auto blend = [&](double& now) { now = weight >= 1 ? value : now + (value - now) * weight; };
    const auto bone = [&]() -> BonePose& { return skeleton.bone(timeline.target).local; };
    const auto color = [&]() -> Color& { return skeleton.slot(timeline.target).color; };

    switch (timeline.property) {
        using enum Timeline::Property;
    case X:
        return blend(bone().position.x);
    case Y:
        return blend(bone().position.y);
    case ScaleX:
        return blend(bone().scale.x);
    case ScaleY:
        return blend(bone().scale.y);
    case Red:
        return blend(color().r);
    case Green:
        return blend(color().g);
    case Blue:
        return blend(color().b);
    case Alpha:
        return blend(color().a);
    // From 10 towards 350 at weight 0.5, the remainder of 340 is -20, so the bone is first
    // rewritten as 370 and the blend gives 360, not 180.
    case Rotation:
        // A blend takes the short way round, however many turns the other animation had made.
        if (weight < 1)
            bone().rotation = value - std::remainder(value - bone().rotation, 360);
        return blend(bone().rotation);
    case FlipX:
        bone().flipX = value != 0;
        return;
    case FlipY:
        bone().flipY = value != 0;
        return;
    case Attachment:
        // valueAt() returns the first key's value even before that key, which would switch the
        // attachment too early.
        if (time >= timeline.keys.front().time)
            skeleton.slot(timeline.target).attachment = static_cast<int>(value);
        return;
    }
}

} // namespace

double Timeline::valueAt(Seconds time) const {
    const auto next = firstKeyAfter(keys, time);
    if (next == keys.begin())
        return next->value;
    const Key& last = next[-1];
    if (next == keys.end() || !next->easing)
        return last.value;
    // `next` is strictly later than `time` and `last` is not, so the divisor is above zero even
    // where keys share a time.
    return last.value +
           (next->value - last.value) * next->easing((time - last.time) / (next->time - last.time));
}

bool Animation::isStill() const {
    return events.empty() && drawOrder.size() <= 1 &&
           std::ranges::all_of(timelines, [](const Timeline& timeline) { return timeline.keys.size() <= 1; });
}

void Animation::pose(Skeleton& skeleton, Seconds time, double weight) const {
    for (const Timeline& timeline : timelines)
        apply(timeline, skeleton, time, weight);
    // Before the first key the skeleton keeps the order it has.
    if (const auto next = firstKeyAfter(drawOrder, time); next != drawOrder.begin())
        skeleton.setDrawOrder(next[-1].order);
}

} // namespace mw
