/*
 * Sorts triggers by kind into waiting lists as blocks are laid out, and moves each to the fired
 * list once its action has succeeded. Replay works from a copy of the fired list and records
 * nothing new.
 */
#include "game/Screens/ContentEntry/EntryTriggers.h"

#include "game/Screens/ContentEntry/ContentEntryStylesheet.h"

#include <algorithm>

namespace mw::game {

void EntryTriggers::add(const std::vector<BlockLayout::Trigger>& triggers, double top) {
    for (const auto& [action, y] : triggers)
        pending_[action.index()].push_back({action, top + y, top});
}

void EntryTriggers::fireReached(double offset) {
    // The offset falls as the reader moves down: at -300 the reach lies 300 further down the
    // column than at 0.
    const double reach = ContentEntryStylesheet::kTriggerReach - offset;
    for (std::vector<Placed>& pending : pending_)
        for (std::size_t index = 0; index < pending.size() && pending[index].y <= reach;) {
            // A copy, since performing it may add to the list.
            const Placed trigger = pending[index];
            // A refused trigger keeps its place and the index steps past it, so it holds up none
            // of those behind it.
            if (!perform_(trigger.action)) {
                ++index;
                continue;
            }
            fired_.push_back(trigger);
            pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(index));
        }
}

void EntryTriggers::removeFrom(double top) {
    const auto below = [top](const Placed& trigger) { return trigger.y >= top; };
    for (std::vector<Placed>& pending : pending_)
        std::erase_if(pending, below);
    std::erase_if(fired_, below);
}

void EntryTriggers::replay() const {
    std::vector<Placed> fired = fired_;
    std::ranges::stable_sort(fired, {}, &Placed::blockTop);
    for (const Placed& trigger : fired)
        perform_(trigger.action);
}

} // namespace mw::game
