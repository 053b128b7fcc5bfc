#include "game/Screens/ContentEntry/DecisionReports.h"

#include "game/Screens/Common/Interstitials.h"
#include "zmlibrary/analytics/ZMAnalytics.h"
#include "zmlibrary/services/prompts/ZMInteractionManager.h"
#include "zmlibrary/storage/ZMSettingsFile.h"

#include <fmt/format.h>

namespace mw::game {
namespace {

constexpr std::string_view kGameProgress = "Game Progress";

std::string labelOf(Block block) {
    return fmt::format("{:03}", block.id);
}

} // namespace

void reportDecision(const GameServices& game, Block block, const Option& chosen) {
    const std::string action = fmt::format("Decided {}", block.getClass());
    const std::string reportedKey = fmt::format("kHasDecided{}{}", block.getClass(), block.id);
    if (!game.settings.read(reportedKey, false)) {
        game.analytics.sendEventHit("First Run", action + " First Time", labelOf(block), chosen.order);
        game.settings.write(reportedKey, true, zm::Save::Later);
    }
    game.analytics.sendEventHit(kGameProgress, action, labelOf(block), chosen.order);

    const int count = game.settings.read(kDecisionCount, 0) + 1;
    game.interactions.notificationCenter().notify(kDecisionCount, count);
    game.settings.write(kDecisionCount, count);
}

void reportChangeOfDestiny(const GameServices& game, Block block, const Option& chosenBefore) {
    game.analytics.sendEventHit(kGameProgress, fmt::format("Redecided {}", block.getClass()), labelOf(block),
                                chosenBefore.order);
}

} // namespace mw::game
