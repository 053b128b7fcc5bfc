/*
 * Turns the player's decisions into analytics hits whose action names the block's class and whose
 * value is the order of an option.
 */
#include "game/Screens/ContentEntry/DecisionReports.h"

#include "game/Screens/ContentEntry/StoryGrants.h"
#include "zmlibrary/analytics/ZMAnalytics.h"

#include <fmt/format.h>

namespace mw::game {
namespace {

constexpr std::string_view kGameProgress = "Game Progress";

// Pads the id to three digits, so block 7 is labelled "007" and block 1234 stays "1234".
std::string labelOf(Block block) {
    return fmt::format("{:03}", block.id);
}

} // namespace

void reportDecision(const zm::LibraryServices& services, StoryGrants& grants, Block block,
                    const Option& chosen) {
    const std::string action = fmt::format("Decided {}", block.getClass());
    // `countDecision` does the counting as well as answering, so it must run exactly once per
    // decision. A first decision sends two hits.
    if (grants.countDecision(block))
        services.analytics.sendEventHit("First Run", action + " First Time", labelOf(block), chosen.order);
    services.analytics.sendEventHit(kGameProgress, action, labelOf(block), chosen.order);
}

void reportChangeOfDestiny(const zm::LibraryServices& services, Block block, const Option& chosenBefore) {
    services.analytics.sendEventHit(kGameProgress, fmt::format("Redecided {}", block.getClass()),
                                    labelOf(block), chosenBefore.order);
}

} // namespace mw::game
