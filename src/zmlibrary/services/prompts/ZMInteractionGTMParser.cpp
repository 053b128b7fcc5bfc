/*
 * Turns remote tables into prompt rules by swapping the function names in each criterion for
 * callables from a shared table of actions. The common functions are added to the caller's own
 * first; then each macro entry becomes one rule, read from the entry itself or from the tags table
 * of that id. Texts that are absent come out empty.
 */
#include "zmlibrary/services/prompts/ZMInteractionGTMParser.h"

#include "base/Json.h"
#include "zmlibrary/services/prompts/ZMInteractionCommonActions.h"
#include "zmlibrary/storage/ZMTagsManager.h"

namespace mw::zm {
namespace {

using ZMInteractionGTMParser::Actions;

// insert leaves an existing key alone, so a caller's own "flag" or "value" wins over the common
// function of that name.
void addCommon(Actions& actions) {
    using namespace ZMInteractionCommonActions;
    actions.update.insert({{"incremental", update::incremental},
                           {"flag", update::flag},
                           {"value", update::value},
                           {"timestamp", update::timestamp},
                           {"flagVersion", update::flagVersion}});
    actions.condition.insert({{"greater", condition::greater},
                              {"equals", condition::equals},
                              {"multiple", condition::multiple},
                              {"flag", condition::flag},
                              {"timeDiffInDays", condition::timeDiffInDays},
                              {"timeDiffInSeconds", condition::timeDiffInSeconds},
                              {"versionUpdate", condition::versionUpdate},
                              {"flagVersion", condition::flagVersion},
                              {"flagOnCurrentVersion", condition::flagOnCurrentVersion}});
}

std::string textOf(const Json& table, std::string_view key) {
    return textAt(table, key).value_or("");
}

CriterionValue readTarget(const Json& target) {
    if (target.is_boolean())
        return target.get<bool>();
    // Whole numbers become doubles too, so a target of 3 is held as 3.0.
    if (target.is_number())
        return target.get<double>();
    // Anything else, such as null or a nested table, gives a default CriterionValue.
    return target.is_string() ? target.get<std::string>() : CriterionValue();
}

InteractionAction readAction(const Json& action) {
    const Json& params = member(action, "params");
    InteractionAction read{.config = textOf(action, "config"),
                           .params = {.rateAlert = readRateAlert(member(params, "rateAlert")),
                                      .title = textOf(params, "title")}};
    // The alert stays unset unless the table holds an object for it. A missing button keeps the
    // default text of ErrorAlert, while a missing title or message is empty.
    if (const Json& alert = member(params, "errorAlert"); alert.is_object())
        read.params.errorAlert = ErrorAlert{textOf(alert, "title"), textOf(alert, "message"),
                                            textAt(alert, "button").value_or(ErrorAlert().button)};
    return read;
}

/// Looking an unknown name up adds an empty function, which is just what it should give.
InteractionConfig readRule(const Json& criteria, const Json& action, Actions& actions) {
    InteractionConfig config;
    // Without a table of criteria the rule has none, and without an action table below it keeps
    // the default action.
    if (criteria.is_object())
        for (const auto& [name, criterion] : criteria.items())
            config.criteria[name] = {.target = readTarget(member(criterion, "target")),
                                     .update = actions.update[textOf(criterion, "update")],
                                     .condition = actions.condition[textOf(criterion, "condition")]};
    if (action.is_object())
        config.action = readAction(action);
    return config;
}

} // namespace

ZMInteractionConfig ZMInteractionGTMParser::newInteractionsConfig(ZMTagsManager& tags, const Json& gtmMacros,
                                                                  Actions actions) {
    // The table was taken by value, so neither these additions nor the empty entries that readRule
    // makes reach the caller's copy.
    addCommon(actions);
    ZMInteractionConfig rules;
    for (const auto& [id, macro] : gtmMacros.items()) {
        if (macro.is_object()) {
            rules[id] = readRule(member(macro, "criteria"), member(macro, "action"), actions);
        } else {
            // An entry such as "rateRule": true holds no rule itself, so its id is used to fetch
            // the table "rateRule".
            const TagsTable remote = tags.getTable(id);
            rules[id] = readRule(remote["criteria"], remote["action"], actions);
        }
    }
    return rules;
}

RateAlert readRateAlert(const Json& table) {
    return {textOf(table, "message"), textOf(table, "rateButton"), textOf(table, "rateCancelButton"),
            textOf(table, "rateLaterButton")};
}

} // namespace mw::zm
