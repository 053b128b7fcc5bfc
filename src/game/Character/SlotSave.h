#pragma once

#include <vector>

namespace mw::game {

/// Lily's save slot. The others hold the people of the story.
inline constexpr int kHeroineSlot = 1;

/// A copy of one save slot: all that is needed to draw its person, here or on a television.
struct SlotSave {
    struct SavedEquipment {
        /// Of the row.
        int id = 0;
        int equipmentId = 0;

        bool operator==(const SavedEquipment&) const = default;
    };

    /// The slot's number.
    int id = 0;
    /// The avatar's base element.
    int elementId = 0;
    /// Oldest first.
    std::vector<SavedEquipment> equipments{};

    bool operator==(const SlotSave&) const = default;
};

} // namespace mw::game
