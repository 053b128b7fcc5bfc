/// Ready functions for the criteria of a rule. A stored value of the wrong kind counts as absent.
#pragma once

#include "zmlibrary/services/prompts/ZMInteraction.h"

namespace mw::zm::ZMInteractionCommonActions {

namespace update {
void incremental(UsageData usage, const std::string& name, const CriterionValue& notified);
/// Stores true unless the event carries false.
void flag(UsageData usage, const std::string& name, const CriterionValue& notified);
/// An event that carries nothing removes the stored value.
void value(UsageData usage, const std::string& name, const CriterionValue& notified);
void timestamp(UsageData usage, const std::string& name, const CriterionValue& notified);
/// Keeps one flag for each version code.
void flagVersion(UsageData usage, const std::string& name, const CriterionValue& notified);
} // namespace update

namespace condition {
/// At least the target. For these three an absent number is 0.
bool greater(UsageData usage, const std::string& name, const CriterionValue& target);
bool equals(UsageData usage, const std::string& name, const CriterionValue& target);
bool multiple(UsageData usage, const std::string& name, const CriterionValue& target);
bool flag(UsageData usage, const std::string& name, const CriterionValue& target);
/// No time is stored, or at least the target has passed since.
bool timeDiffInDays(UsageData usage, const std::string& name, const CriterionValue& target);
bool timeDiffInSeconds(UsageData usage, const std::string& name, const CriterionValue& target);
/// This version is newer than the one that `updateVersion` last stored, or else than the target.
bool versionUpdate(UsageData usage, const std::string& name, const CriterionValue& target);
/// The newest version with a flag has it set, and this version's flag is the target.
bool flagVersion(UsageData usage, const std::string& name, const CriterionValue& target);
bool flagOnCurrentVersion(UsageData usage, const std::string& name, const CriterionValue& target);
} // namespace condition

namespace reset {
void incremental(UsageData usage, const std::string& name);
inline constexpr auto& flag = incremental;
} // namespace reset

namespace afterAction {
void updateVersion(ZMInteraction& interaction);
}

} // namespace mw::zm::ZMInteractionCommonActions
