#pragma once

#include <map>
#include <string>

namespace mw::game {

/// One thing that can be worn, in one colour.
struct Equipment {
    int id = 0;
    /// Equipment of different slots may share a name, as the skins of a family do.
    std::string name;
    /// A character wears one equipment in each. Its elements have slots of their own in the avatar.
    std::string slot;

    bool operator==(const Equipment&) const = default;
};

/// An outfit, by equipment slot.
using EquipmentMap = std::map<std::string, Equipment, std::less<>>;

} // namespace mw::game
