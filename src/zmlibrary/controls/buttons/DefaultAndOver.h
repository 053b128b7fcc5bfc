#pragma once

#include "engine/scene/Group.h"

namespace mw::zm {

/// A value for the released look of a button and, where it differs, for the pressed one.
template <class T>
struct DefaultAndOver {
    T released;
    std::optional<T> over;

    [[nodiscard]] const T& when(bool isOver) const { return isOver && over ? *over : released; }
};

/// Something of the caller's that a button shows, and its offset there.
struct ExtraContent {
    std::shared_ptr<Node> group;
    Vec2 offset;

    void putInto(Group& parent) const {
        if (group)
            parent.insert(group)->setPosition(offset);
    }
};

} // namespace mw::zm
