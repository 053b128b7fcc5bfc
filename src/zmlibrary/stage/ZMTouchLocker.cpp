/*
 * Blocks input with hidden rectangles that take hits and swallow them. The lock functions add a
 * GroupLock to a group, and unlockTouch finds it again by that type. The newLocker family returns
 * plain Lockers, which the search passes over, so their owner must remove them.
 */
#include "zmlibrary/stage/ZMTouchLocker.h"

#include "engine/scene/Group.h"
#include "engine/scene/Shapes.h"
#include "zmlibrary/core/ZMScreenDimensions.h"

namespace mw::zm {
namespace {

/// Halves round up even when they fall a hair short.
double toWholeUnit(double value) {
    // For example, 2.499995 gives 3, while 2.4999 gives 2.
    return std::floor(value + 0.50001);
}

class Locker : public Rect {
public:
    // Only the corner is rounded, and the margin is added on each side: an area from 0, 320 wide,
    // with margin 8 runs from -8 and is 336 wide.
    Locker(const Bounds& area, double margin)
        : Rect(Bounds::at({toWholeUnit(area.xMin) - margin, toWholeUnit(area.yMin) - margin},
                          {area.width() + 2 * margin, area.height() + 2 * margin})) {
        setVisible(false);
        setHitTestable(true);
        swallowInput();
    }
};

/// A group's own lock is known among its children by this type.
class GroupLock final : public Locker {
public:
    using Locker::Locker;
};

Bounds localArea(const Group& group) {
    const Bounds onStage = group.contentBounds();
    // The corner is converted to the group's coordinates but the size is not, so the area fits a
    // group that is unscaled relative to the stage.
    return Bounds::at(group.contentToLocal(onStage.topLeft()), onStage.size());
}

} // namespace

void ZMTouchLocker::lockGlobalTouch(Group& group, double margin) const {
    unlockTouch(group);
    group.add<GroupLock>(screen_.bounds(), margin);
}

void ZMTouchLocker::lockLocalTouch(Group& group, double margin) {
    // The old lock must go before the group is measured, or its margin would count as part of the
    // group and the area would grow with each new lock.
    unlockTouch(group);
    group.add<GroupLock>(localArea(group), margin);
}

void ZMTouchLocker::unlockTouch(Group& group) {
    if (Node* lock = touchLock(group))
        lock->removeSelf();
}

Node* ZMTouchLocker::touchLock(const Group& group) {
    for (const auto& child : group.children())
        if (dynamic_cast<GroupLock*>(child.get()))
            return child.get();
    return nullptr;
}

std::shared_ptr<Node> ZMTouchLocker::newGlobalLocker(double margin) const {
    return newLocker(screen_.bounds(), margin);
}

std::shared_ptr<Node> ZMTouchLocker::newLocalLocker(const Group& group, double margin) {
    return newLocker(localArea(group), margin);
}

std::shared_ptr<Node> ZMTouchLocker::newLocker(const Bounds& area, double margin) {
    return std::make_shared<Locker>(area, margin);
}

} // namespace mw::zm
