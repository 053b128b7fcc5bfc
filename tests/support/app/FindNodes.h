#pragma once

#include "engine/scene/Group.h"

#include <algorithm>
#include <vector>

namespace mw::test {

/// Every node of a class under `root`, from left to right.
template <class T>
std::vector<T*> findAll(Node& root) {
    std::vector<T*> found;
    if (auto* match = dynamic_cast<T*>(&root))
        found.push_back(match);
    else if (const Group* group = root.asGroup())
        for (const auto& child : group->children())
            std::ranges::copy(findAll<T>(*child), std::back_inserter(found));
    std::ranges::stable_sort(found, {}, [](const T* node) { return node->localToContent().x; });
    return found;
}

} // namespace mw::test
