/// What a step of the story gives beyond the story's own save.
#pragma once

#include "game/Models/Story/StoryRecords.h"

#include <string_view>

namespace mw::game {

class EquipmentGroup;
struct GameServices;

/// The gifts of the story that lie in other stores than its save: the count of decisions and the marks of
/// each block's first decision in the settings, and the book's pages and the garments that its text opens.
/// They last as the story does: on the disk while the story's save is there, and for the run alone once the
/// story is played in memory, so that a restart finds neither the step nor anything that it gave. Nothing is
/// granted before its step is kept, so a step that is refused gives nothing.
class StoryGrants {
public:
    explicit StoryGrants(const GameServices& services) : services_(services) {}

    /// Counts a decision that was kept; true for the block's first.
    bool countDecision(Block block);
    /// False when it was open already, or the book doesn't know it.
    bool openChapter(std::string_view key);
    /// False when it was unlocked already.
    bool unlockGarment(EquipmentGroup& group);

private:
    [[nodiscard]] bool lasting() const;

    const GameServices& services_;
};

} // namespace mw::game
