#include "game/Screens/ContentEntry/EntryTriggers.h"

#include "game/Screens/ContentEntry/ContentEntryStylesheet.h"

#include <algorithm>

namespace mw::game {

void EntryTriggers::add(const std::vector<BlockLayout::Trigger>& triggers, double top) {
    for (const auto& [action, y] : triggers)
        triggers_.push_back({action, top + y});
}

void EntryTriggers::fireReached(double offset) {
    while (fired_ < triggers_.size() && triggers_[fired_].y <= ContentEntryStylesheet::kTriggerReach - offset)
        perform_(triggers_[fired_++].action);
}

void EntryTriggers::removeFrom(double top) {
    std::erase_if(triggers_, [top](const BlockLayout::Trigger& trigger) { return trigger.y >= top; });
    fired_ = std::min(fired_, triggers_.size());
}

void EntryTriggers::replay() const {
    for (std::size_t index = 0; index < fired_; ++index)
        perform_(triggers_[index].action);
}

} // namespace mw::game
