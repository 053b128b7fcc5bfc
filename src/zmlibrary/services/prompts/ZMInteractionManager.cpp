#include "zmlibrary/services/prompts/ZMInteractionManager.h"

#include "base/Json.h"
#include "zmlibrary/services/prompts/PromptParams.h"
#include "zmlibrary/storage/StorageServices.h"
#include "zmlibrary/storage/documents/StoredShape.h"

namespace mw::zm {
namespace {

/// What the criteria of the rules store: a count or a time, which goes no further than a calendar does, a
/// flag, or a flag for each version.
StoredShape usageShape() {
    using namespace promptEvents;
    const StoredShape flag = StoredShape::flag();
    const StoredShape time = StoredShape::time();
    std::map<std::string, StoredShape, std::less<>> criteria{
        {std::string(kDisplayedFeedbackContent), time},
        {std::string(kDisplayedRateDialogue), time},
        {"version", StoredShape::text()},
    };
    for (const std::string_view answer : {kAcceptedFeedback, kRefusedRating, kAcceptedMail, kRefusedMail})
        criteria.emplace(answer, flag);
    return StoredShape::record(
        {}, StoredShape::record(std::move(criteria), time | flag | StoredShape::record({}, flag)));
}

} // namespace

ZMInteractionManager::ZMInteractionManager(const StorageServices& services, ZMInteractionConfig interactions)
    : services_(services), notificationCenter_(services.engine),
      usage_(services.tableToDisk, services.engine.events(), "ZMInteractionsUsageDataFileName.json",
             usageShape()) {
    for (auto& [id, config] : interactions)
        addInteraction(id, std::move(config));
}

void ZMInteractionManager::addInteraction(const std::string& id, InteractionConfig config) {
    Json& data = usage_.data()[id];
    if (!data.is_object())
        data = Json::object();
    interactions_.erase(id);
    // An answer or a showing is kept at once: a refusal forgotten in a kill would bring the prompt back.
    interactions_.try_emplace(id, services_, std::move(config), notificationCenter_, data,
                              [this] { usage_.save(); });
}

bool ZMInteractionManager::perform(std::string_view id, const PromptParams& params) {
    ZMInteraction* const interaction = find(id);
    if (!interaction || !interaction->criteriaAreMet())
        return false;
    interaction->performAction(params);
    return true;
}

void ZMInteractionManager::reset(std::string_view id) {
    if (ZMInteraction* const interaction = find(id))
        interaction->reset();
}

ZMInteraction* ZMInteractionManager::find(std::string_view id) {
    if (const auto found = interactions_.find(id); found != interactions_.end())
        return &found->second;
    services_.engine.console().print("ZMInteractionManager :: WARNING :: no such interaction \"" +
                                     std::string(id) + "\".");
    return nullptr;
}

} // namespace mw::zm
