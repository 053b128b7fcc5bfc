/*
 * Writes the rules that decide when the player is asked for feedback or a rating. Each helper
 * pairs an event's name with a reference value, a way to update the record and a condition to
 * test. `interactionConfig` combines these into the criteria of three rules, taking the decision
 * threshold from the tuning table and the dialogue texts from `ratingConfig`.
 */
#include "game/ZMConfig/ZMInteractionConfig.h"

#include "base/Json.h"
#include "game/ZMConfig/ServiceConfigs.h"
#include "zmlibrary/services/prompts/ZMInteractionCommonActions.h"
#include "zmlibrary/storage/ZMTagsManager.h"

namespace mw::game {
namespace {

using namespace zm::ZMInteractionCommonActions;
using namespace zm::promptEvents;

using NamedCriterion = std::pair<const std::string, zm::Criterion>;

NamedCriterion happened(std::string_view event) {
    return {std::string(event), {true, update::flag, condition::flag}};
}

NamedCriterion never(std::string_view event) {
    return {std::string(event), {false, update::flag, condition::flag}};
}

// The 1.0 is the limit in days that the time difference is tested against.
NamedCriterion notWithinADay(std::string_view event) {
    return {std::string(event), {1.0, update::value, condition::timeDiffInDays}};
}

// Records with `flagVersion` where `never` uses `flag`, so an answer given on an older version can
// be told from one given on this version.
NamedCriterion onlyOnAnEarlierVersion(std::string_view event) {
    return {std::string(event), {false, update::flagVersion, condition::flagVersion}};
}

// Only the message differs between the two rating rules; the remaining texts come from
// `ratingConfig`.
zm::InteractionAction rateDialogue(const std::string& title) {
    return {.config = std::string(zm::prompts::kRateDialogue),
            .params = {.rateAlert = zm::RateAlert{.message = title}.completedBy(ratingConfig().rateAlert()),
                       .errorAlert = zm::ErrorAlert::cannotRate()}};
}

} // namespace

zm::ZMInteractionConfig interactionConfig(zm::ZMTagsManager& tags) {
    const zm::TagsTable tuning = tags.getTable("feedbackConfig");
    // Shared by all three rules, so one tuned number moves them together.
    const NamedCriterion enoughDecisions{
        std::string(kDecisionCountEvent),
        {tuning.number("confirmsAmountToShowFeedback"), update::value, condition::greater}};
    // Any action other than exactly "rating" selects the feedback prompt.
    const std::string_view feedback =
        tuning["action"] == "rating" ? zm::prompts::kRating : zm::prompts::kFeedback;

    zm::ZMInteractionConfig rules;
    rules[std::string(kFeedbackInteraction)] = {
        .criteria = {enoughDecisions, notWithinADay(kDisplayedFeedbackContent),
                     notWithinADay(kDisplayedRateDialogue), never(kAcceptedRating), never(kRefusedRating),
                     never(kAcceptedMail), never(kRefusedMail)},
        .action = zm::InteractionAction{.config = std::string(feedback)}};
    // Follows a player who accepted feedback but has not been shown the mail dialogue.
    rules["rateInteraction"] = {.criteria = {enoughDecisions, happened(kAcceptedFeedback),
                                             never(kDisplayedMailDialogue), never(kAcceptedRating),
                                             never(kRefusedRating), notWithinADay(kDisplayedRateDialogue)},
                                .action = rateDialogue(ratingConfig().message)};
    // Asks again after an update those who accepted a rating earlier; a refusal still rules it
    // out.
    rules["rateOnUpdateInteraction"] = {.criteria = {enoughDecisions, onlyOnAnEarlierVersion(kAcceptedRating),
                                                     never(kRefusedRating),
                                                     notWithinADay(kDisplayedRateDialogue)},
                                        .action = rateDialogue(ratingConfig().updateMessage)};
    return rules;
}

} // namespace mw::game
