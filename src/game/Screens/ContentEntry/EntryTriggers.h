/// Which triggers of an entry have fired. Needs no display.
#pragma once

#include "game/Screens/ContentEntry/BlockLayout.h"

namespace mw::game {

/// Triggers lie in the order of the text, and fire in that order as the reader comes near them.
class EntryTriggers {
public:
    using Perform = std::function<void(const markup::TriggerAction&)>;

    explicit EntryTriggers(Perform perform) : perform_(std::move(perform)) {}

    /// Those of a block that begins at `top` in the column, below all earlier ones.
    void add(const std::vector<BlockLayout::Trigger>& triggers, double top);
    /// Fires each that is within reach at this scroll offset and has not fired yet.
    void fireReached(double offset);
    /// Forgets those from `top` down, fired or not.
    void removeFrom(double top);
    /// Performs once more each that has fired.
    void replay() const;

private:
    Perform perform_;
    std::vector<BlockLayout::Trigger> triggers_;
    std::size_t fired_ = 0;
};

} // namespace mw::game
