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

void reportDecision(const zm::LibraryServices& services, Block block, const Option& chosen) {
    const std::string action = fmt::format("Decided {}", block.getClass());
    const std::string reportedKey = fmt::format("kHasDecided{}{}", block.getClass(), block.id);
    if (!services.settings.read(reportedKey, false)) {
        services.analytics.sendEventHit("First Run", action + " First Time", labelOf(block), chosen.order);
        services.settings.write(reportedKey, true, zm::Save::Later);
    }
    services.analytics.sendEventHit(kGameProgress, action, labelOf(block), chosen.order);

    const int count = services.settings.read(kDecisionCount, 0) + 1;
    services.interactions.notificationCenter().notify(kDecisionCount, count);
    services.settings.write(kDecisionCount, count);
}

void reportChangeOfDestiny(const zm::LibraryServices& services, Block block, const Option& chosenBefore) {
    services.analytics.sendEventHit(kGameProgress, fmt::format("Redecided {}", block.getClass()),
                                    labelOf(block), chosenBefore.order);
}

} // namespace mw::game
