/// Invisible rectangles that swallow every touch and tap while something animates.
#pragma once

#include "base/Geometry.h"

#include <memory>

namespace mw {
class Group;
class Node;
} // namespace mw

namespace mw::zm {

struct ZMScreenDimensions;

/// A group has at most one lock: a new one takes the place of the old, and one unlock lifts it. It goes on
/// top of the group's children, so a child that is added later can still be touched.
class ZMTouchLocker {
public:
    explicit ZMTouchLocker(const ZMScreenDimensions& screen) : screen_(screen) {}

    /// Over the whole screen, given that the group lies unscaled at the origin.
    void lockGlobalTouch(Group& group, double margin = 0) const;
    /// Over what the group covers at this moment.
    static void lockLocalTouch(Group& group, double margin = 0);
    static void unlockTouch(Group& group);
    /// The group's lock, or null.
    [[nodiscard]] static Node* touchLock(const Group& group);

    /// The same rectangles for the caller to insert and remove; `unlockTouch` leaves these alone.
    [[nodiscard]] std::shared_ptr<Node> newGlobalLocker(double margin = 0) const;
    [[nodiscard]] static std::shared_ptr<Node> newLocalLocker(const Group& group, double margin = 0);
    [[nodiscard]] static std::shared_ptr<Node> newLocker(const Bounds& area, double margin = 0);

private:
    const ZMScreenDimensions& screen_;
};

} // namespace mw::zm
