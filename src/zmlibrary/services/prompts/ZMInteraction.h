/// One rule for when to prompt the player: criteria over what has happened, and what to do when all hold.
#pragma once

#include "base/JsonFwd.h"
#include "base/Signal.h"
#include "zmlibrary/services/prompts/PromptParams.h"

namespace mw::zm {

class ZMInteraction;
class ZMNotification;
struct CoreServices;

/// A criterion's target, or what an event carried. A payload of any other type arrives as true.
using CriterionValue = std::variant<std::monostate, bool, double, std::string>;

/// What a criterion's functions work on.
struct UsageData {
    /// The rule's own record in the usage document, by criterion name.
    Json& data;
    /// In seconds since the epoch.
    double now;
    int versionCode;
};

/// Its name is that of the event that it listens to, and the key of what it stores.
struct Criterion {
    using Update = std::function<void(UsageData, const std::string& name, const CriterionValue& notified)>;
    using Condition = std::function<bool(UsageData, const std::string& name, const CriterionValue& target)>;

    CriterionValue target;
    Update update;
    /// Without one the criterion always holds.
    Condition condition;
    std::function<void(UsageData, const std::string& name)> reset;
};

struct InteractionConfig {
    std::map<std::string, Criterion, std::less<>> criteria;
    std::optional<InteractionAction> action;
    std::function<void(ZMInteraction&)> beforeAction;
    std::function<void(ZMInteraction&)> afterAction;
};

/// The rules by their ids.
using ZMInteractionConfig = std::map<std::string, InteractionConfig, std::less<>>;

class ZMInteraction {
public:
    /// Listens on `centre` and stores in `data`, both of which must outlive it. `changed` runs after each
    /// change of `data`.
    ZMInteraction(const CoreServices& services, InteractionConfig config, ZMNotification& centre, Json& data,
                  std::function<void()> changed);
    ZMInteraction(const ZMInteraction&) = delete;
    ZMInteraction& operator=(const ZMInteraction&) = delete;

    [[nodiscard]] UsageData usageData() const;
    [[nodiscard]] bool criteriaAreMet() const;
    /// The caller's parameters win over the action's own.
    void performAction(const PromptParams& params);
    void reset();

private:
    const CoreServices& services_;
    InteractionConfig config_;
    Json& data_;
    std::function<void()> changed_;
    std::vector<Subscription> listeners_;
};

} // namespace mw::zm
