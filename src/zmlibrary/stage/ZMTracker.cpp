/*
 * Keeps a list of owners, each a name or a weak reference to an object, and counts as tracked
 * while at least one is not gone. Queries skip expired owners, and the next call to track clears
 * them out.
 */
#include "zmlibrary/stage/ZMTracker.h"

#include "base/Error.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace mw::zm {

ZMTracker::Owner::Owner(const Node& node) : Owner(node.lifetime()) {}

bool ZMTracker::Owner::operator==(const Owner& other) const {
    // Comparing with owner_before matches by shared ownership and still works after the object has
    // expired. Two names both have empty lifetimes, so their text decides.
    return isObject_ == other.isObject_ && name_ == other.name_ && !lifetime_.owner_before(other.lifetime_) &&
           !other.lifetime_.owner_before(lifetime_);
}

void ZMTracker::tracker_track(Owner owner) {
    std::erase_if(trackers_, [](const Owner& held) { return held.isGone(); });
    if (!tracker_isTrackedBy(owner))
        trackers_.push_back(std::move(owner));
    else if (strict_)
        throw Error(
            "ERROR : ZMTracker : track : Cannot track - trackedObject are already tracked by this tracker.");
}

void ZMTracker::tracker_untrack(const Owner& owner) {
    // An owner that has gone may already have been cleared out by track, so its absence is no
    // error even when strict.
    if (std::erase(trackers_, owner) == 0 && strict_ && !owner.isGone())
        throw Error(
            "ERROR : ZMTracker : untrack : Cannot untrack - trackedObject are not tracked by this tracker.");
}

bool ZMTracker::tracker_isTracked() const {
    return !std::all_of(trackers_.begin(), trackers_.end(), [](const Owner& held) { return held.isGone(); });
}

bool ZMTracker::tracker_isTrackedBy(const Owner& owner) const {
    return !owner.isGone() && std::find(trackers_.begin(), trackers_.end(), owner) != trackers_.end();
}

} // namespace mw::zm
