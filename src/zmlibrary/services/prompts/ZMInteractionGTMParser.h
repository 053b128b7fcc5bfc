/// Builds prompt rules from remote tables, in which a criterion names its functions:
///
///     {"criteria": {"Wins": {"target": 3, "update": "incremental", "condition": "greater"}},
///      "action": {"config": "zmlibrary.ZMRateDialogue", "params": {"rateAlert": {"message": "Won"}}}}
#pragma once

#include "zmlibrary/services/prompts/ZMInteraction.h"

namespace mw::zm {

class ZMTagsManager;

namespace ZMInteractionGTMParser {

struct Actions {
    std::map<std::string, Criterion::Update, std::less<>> update;
    std::map<std::string, Criterion::Condition, std::less<>> condition;
};

/// `gtmMacros` maps each rule's id to its table; any other value stands for the remote table of that name.
/// A function is looked for in `actions`, then among the common ones, and is left out when it is in neither.
[[nodiscard]] ZMInteractionConfig newInteractionsConfig(ZMTagsManager& tags, const Json& gtmMacros,
                                                        Actions actions = {});

} // namespace ZMInteractionGTMParser

/// The texts that a remote table gives; the others are empty.
[[nodiscard]] RateAlert readRateAlert(const Json& table);

} // namespace mw::zm
