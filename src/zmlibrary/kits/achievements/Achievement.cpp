/*
 * Measures reported events against an achievement's goals and keeps the progress in its saved
 * info. A report goes to the plain conditions and then through the steps in order, where the first
 * incomplete step causes the later ones to be cleared. Progress is matched to conditions by event
 * name and to steps by index, so the saved steps are resized to the defined ones before they are
 * used. Percentages are computed from the same progress without changing it.
 */
#include "zmlibrary/kits/achievements/Achievement.h"

#include "base/Json.h"

namespace mw::zm {
namespace {

using Eval = AchievementCondition::Eval;

bool isMet(const AchievementCondition& condition, double value) {
    switch (condition.evalFunc) {
    case Eval::Equal:
        return value == condition.value;
    case Eval::NotEqual:
        return value != condition.value;
    case Eval::Greater:
        return value > condition.value;
    case Eval::Lower:
        return value < condition.value;
    case Eval::LowerOrEqual:
        return value <= condition.value;
    // Shares the return after the switch, so every path ends in a comparison.
    case Eval::GreaterOrEqual:
        break;
    }
    return value >= condition.value;
}

/// Answers whether all the conditions are met afterwards.
bool report(const AchievementConditions& conditions, ConditionsProgress& progress, std::string_view event,
            double value) {
    // An event without a condition here changes no value, but the answer still covers the whole
    // set.
    if (const auto found = conditions.find(event); found != conditions.end()) {
        const AchievementCondition& condition = found->second;
        // Creates the entry on the first report, under the condition's own key.
        ConditionProgress& own = progress[found->first];
        if (condition.cumulative)
            own.accumulatedValue = own.accumulatedValue.value_or(0) + value;
        else
            own.lastValue = value;
        // Judged afresh on each report, so completion can be lost: with a goal of Lower than 5, a
        // report of 3 completes the condition and a later 7 undoes it. A cumulative goal of 5 is
        // met by 4 and then 3, as the sum is 7.
        own.completed = isMet(condition, condition.cumulative ? *own.accumulatedValue : value);
    }
    // An empty set counts as met, which lets an achievement have only steps or only plain
    // conditions. Conditions not reported yet get a fresh, incomplete entry.
    return std::all_of(conditions.begin(), conditions.end(),
                       [&](const auto& entry) { return progress[entry.first].completed; });
}

void cleanConditions(const AchievementConditions& conditions, ConditionsProgress& progress) {
    for (const auto& [event, condition] : conditions) {
        // Fetched before the test, so a persisting condition also gets an entry, though its values
        // stay as they are.
        ConditionProgress& own = progress[event];
        if (!condition.persists) {
            own.accumulatedValue = 0;
            own.completed = false;
        }
    }
}

ConditionsProgress readConditions(const Json& records) {
    ConditionsProgress progress;
    // A missing sum stays empty instead of becoming 0, because the percentage falls back to the
    // latest value only when there is no sum.
    for (const auto& [event, record] : records.items())
        progress[event] = {numberAt(record, "accumulatedValue"), numberAt(record, "lastValue").value_or(0),
                           boolAt(record, "completed").value_or(false)};
    return progress;
}

Json writeConditions(const ConditionsProgress& progress) {
    Json records = Json::object();
    for (const auto& [event, own] : progress) {
        Json& record = records[event] = {{"lastValue", own.lastValue}, {"completed", own.completed}};
        // Left out when empty, so that reading the record back does not turn "no sum" into a sum
        // of 0.
        if (own.accumulatedValue)
            record["accumulatedValue"] = *own.accumulatedValue;
    }
    return records;
}

} // namespace

AchievementProgress AchievementProgress::fromJson(const Json& record) {
    AchievementProgress progress{boolAt(record, "completed").value_or(false),
                                 boolAt(record, "open").value_or(false),
                                 readConditions(member(record, "conditions"))};
    for (const Json& step : member(record, "sequentialConditions"))
        progress.sequentialConditions.push_back(readConditions(step));
    return progress;
}

Json AchievementProgress::toJson() const {
    Json steps = Json::array();
    for (const ConditionsProgress& step : sequentialConditions)
        steps.push_back(writeConditions(step));
    return {{"completed", completed},
            {"open", open},
            {"conditions", writeConditions(conditions)},
            {"sequentialConditions", steps}};
}

// Looks at every step, including those that cannot advance yet.
bool Achievement::listensTo(std::string_view event) const {
    const auto has = [event](const AchievementConditions& step) { return step.contains(event); };
    return has(conditions) || std::any_of(sequentialConditions.begin(), sequentialConditions.end(), has);
}

bool Achievement::update(std::string_view event, double value) {
    const bool conditionsMet = report(conditions, savedInfo.conditions, event, value);
    // Saved progress may come from a record with another number of steps. Resizing makes the
    // indexes below valid, adding empty progress or dropping the surplus.
    savedInfo.sequentialConditions.resize(sequentialConditions.size());
    bool stepsMet = true;
    for (std::size_t step = 0; step < sequentialConditions.size(); ++step) {
        // One report can complete several steps in a row: if two steps both wait for the same
        // event with a goal of 1, a single report of 1 meets both. After the first incomplete
        // step, the rest lose whatever does not persist.
        if (stepsMet)
            stepsMet = report(sequentialConditions[step], savedInfo.sequentialConditions[step], event, value);
        else
            cleanConditions(sequentialConditions[step], savedInfo.sequentialConditions[step]);
    }
    return conditionsMet && stepsMet;
}

void Achievement::clean() {
    cleanConditions(conditions, savedInfo.conditions);
    savedInfo.sequentialConditions.resize(sequentialConditions.size());
    for (std::size_t step = 0; step < sequentialConditions.size(); ++step)
        cleanConditions(sequentialConditions[step], savedInfo.sequentialConditions[step]);
}

double Achievement::percent(bool persistingOnly) const {
    // Counts only the kinds that are in use, so an absent kind does not halve the result.
    // Conditions at 50 and steps at 100 give 75; conditions at 50 alone give 50.
    const int parts = !conditions.empty() + !sequentialConditions.empty();
    if (parts == 0)
        return 100;
    return (getConditionsCompletePercent(conditions, savedInfo.conditions, persistingOnly) +
            getSequentialConditionsCompletePercent(sequentialConditions, savedInfo.sequentialConditions,
                                                   persistingOnly)) /
           parts;
}

double getConditionCompletePercent(const AchievementCondition& condition, const ConditionProgress& progress) {
    if (progress.completed)
        return 100;
    const double reached = progress.accumulatedValue.value_or(progress.lastValue);
    // A whole of zero or less gives 0 instead of a division by zero.
    const auto ratio = [](double part, double whole) { return whole > 0 ? 100 * part / whole : 0; };
    // For an upper limit the ratio is turned round, so that coming down towards the goal raises
    // it: a goal of 10 with 20 reached gives 50.
    if (condition.evalFunc == Eval::LowerOrEqual)
        return ratio(condition.value, reached);
    // Being equal to the goal does not meet Lower, and the added 1 keeps that case below 100: a
    // goal of 10 with 10 reached gives about 91.
    return condition.evalFunc == Eval::Lower ? ratio(condition.value, reached + 1)
                                             : ratio(reached, condition.value);
}

double getConditionsCompletePercent(const AchievementConditions& conditions,
                                    const ConditionsProgress& progress, bool persistingOnly) {
    double sum = 0;
    int count = 0;
    for (const auto& [event, condition] : conditions) {
        if (persistingOnly && !condition.persists)
            continue;
        const auto own = progress.find(event);
        // A condition without saved progress still counts in the mean.
        sum +=
            getConditionCompletePercent(condition, own == progress.end() ? ConditionProgress{} : own->second);
        ++count;
    }
    // When the filter leaves no condition, this gives 0 rather than 0 divided by 0.
    return sum / std::max(count, 1);
}

double getSequentialConditionsCompletePercent(const std::vector<AchievementConditions>& steps,
                                              const std::vector<ConditionsProgress>& progress,
                                              bool persistingOnly) {
    double sum = 0;
    for (std::size_t step = 0; step < steps.size(); ++step)
        sum += getConditionsCompletePercent(
            steps[step], step < progress.size() ? progress[step] : ConditionsProgress{}, persistingOnly);
    // Steps weigh the same however many conditions they have, and those without saved progress
    // count as fresh. With persistingOnly, a step where nothing persists adds 0 but still counts
    // in the divisor.
    return steps.empty() ? 0 : sum / static_cast<double>(steps.size());
}

} // namespace mw::zm
