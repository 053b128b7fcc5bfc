/// When the game asks for feedback and for a rating.
#pragma once

#include "zmlibrary/services/prompts/ZMInteraction.h"

namespace mw::zm {
class ZMTagsManager;
}

namespace mw::game {

/// Notified on the rules centre, with the new count, after each decision.
inline constexpr std::string_view kDecisionCountEvent = "DecisionCount";
/// The one rule that the game performs; the two others only record.
inline constexpr std::string_view kFeedbackInteraction = "feedbackInteraction";

/// The remote constants that are in force now stay so for the run.
[[nodiscard]] zm::ZMInteractionConfig interactionConfig(zm::ZMTagsManager& tags);

} // namespace mw::game
