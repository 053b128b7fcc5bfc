#pragma once

#include <string_view>

namespace mw::zm {
struct MonetisationServices;
}

namespace mw::game {

/// The setting that counts the player's confirmed decisions.
inline constexpr std::string_view kDecisionCount = "DecisionCount";

/// Asks for an interstitial once the player has made enough decisions, and answers whether it did.
/// The ad system shows none to a player who has turned ads off.
bool showInterstitialIfDue(const zm::MonetisationServices& services, std::string_view placement);

} // namespace mw::game
