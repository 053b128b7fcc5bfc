/*
 * Keeps one rule's usage data up to date and runs its action. Each criterion with an update
 * function listens for the event of its own name, writes to the shared Json record and then calls
 * changed_. criteriaAreMet reads that record, but performAction doesn't check it, so the caller
 * has to ask first.
 */
#include "zmlibrary/services/prompts/ZMInteraction.h"

#include "engine/time/WallClock.h"
#include "zmlibrary/core/CoreServices.h"
#include "zmlibrary/core/ZMBuildSettingsInfo.h"

#include <algorithm>

namespace mw::zm {
namespace {

// any_cast needs the exact type. An int 3 is widened to 3.0, while a float, a C string or a
// MailAlert ends as true.
CriterionValue valueOf(const std::any& payload) {
    if (!payload.has_value())
        return {};
    if (const auto* const flag = std::any_cast<bool>(&payload))
        return *flag;
    if (const auto* const count = std::any_cast<int>(&payload))
        return static_cast<double>(*count);
    if (const auto* const number = std::any_cast<double>(&payload))
        return *number;
    if (const auto* const text = std::any_cast<std::string>(&payload))
        return *text;
    return true;
}

} // namespace

ZMInteraction::ZMInteraction(const CoreServices& services, InteractionConfig config, ZMNotification& centre,
                             Json& data, std::function<void()> changed)
    : services_(services), config_(std::move(config)), data_(data), changed_(std::move(changed)) {
    // Walks config_, not the moved-from argument, because the callbacks keep references to its
    // entries. Those stay valid as long as the listeners, since map entries don't move and copying
    // the rule is deleted.
    for (const auto& entry : config_.criteria)
        if (entry.second.update)
            listeners_.push_back(
                centre.registerListener(entry.first, [this, &entry](const Notification& sent) {
                    entry.second.update(usageData(), entry.first, valueOf(sent.payload));
                    changed_();
                }));
}

UsageData ZMInteraction::usageData() const {
    return {data_, services_.engine.wallClock().epochSeconds(), services_.build.versionCode};
}

// A rule without criteria holds at once, as all_of is true for an empty range.
bool ZMInteraction::criteriaAreMet() const {
    return std::all_of(config_.criteria.begin(), config_.criteria.end(), [this](const auto& entry) {
        const auto& [name, criterion] = entry;
        return !criterion.condition || criterion.condition(usageData(), name, criterion.target);
    });
}

// Without an action neither hook runs. If runPrompt throws, afterAction is skipped.
void ZMInteraction::performAction(const PromptParams& params) {
    if (!config_.action)
        return;
    if (config_.beforeAction)
        config_.beforeAction(*this);
    runPrompt(services_.modules, config_.action->config, params.completedBy(config_.action->params));
    if (config_.afterAction)
        config_.afterAction(*this);
}

// Criteria without a reset function keep their values, and changed_ runs once for the whole rule.
void ZMInteraction::reset() {
    for (const auto& [name, criterion] : config_.criteria)
        if (criterion.reset)
            criterion.reset(usageData(), name);
    changed_();
}

} // namespace mw::zm
