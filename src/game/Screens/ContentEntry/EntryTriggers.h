/// Which triggers of an entry have fired. Needs no display.
#pragma once

#include "game/Screens/ContentEntry/BlockLayout.h"

#include <array>

namespace mw::game {

/// Each kind of trigger waits in a list of its own, in the order of the text. As the reader comes near them
/// they fire a kind at a time: backgrounds, characters, garments and then chapters.
class EntryTriggers {
public:
    /// False when the trigger can't do its work yet; it is asked again on the next frame.
    using Perform = std::function<bool(const markup::TriggerAction&)>;

    explicit EntryTriggers(Perform perform) : perform_(std::move(perform)) {}

    /// Those of a block that begins at `top` in the column, below all earlier ones.
    void add(const std::vector<BlockLayout::Trigger>& triggers, double top);
    /// Fires each that is within reach at this scroll offset and has not fired yet.
    void fireReached(double offset);
    /// Forgets those from `top` down, fired or not.
    void removeFrom(double top);
    /// Performs once more each that has fired: block by block, and within a block in the order they fired.
    void replay() const;

private:
    struct Placed {
        markup::TriggerAction action;
        /// In the column.
        double y = 0;
        double blockTop = 0;
    };

    Perform perform_;
    std::array<std::vector<Placed>, std::variant_size_v<markup::TriggerAction>> pending_;
    /// In the order they fired.
    std::vector<Placed> fired_;
};

} // namespace mw::game
