#pragma once

#include "zmlibrary/core/ZMNotification.h"
#include "zmlibrary/services/prompts/ZMInteraction.h"
#include "zmlibrary/storage/documents/SavedRecord.h"

namespace mw::zm {

struct StorageServices;

/// Decides when the game may ask for feedback or a rating.
///
///     interactions.notificationCenter().notify("DecisionCount", count);
///     interactions.perform("feedbackInteraction", {.contentStack = &stack});
///
/// What the rules hear is saved as soon as they hear it, and again on suspend and on exit should that write
/// have failed.
class ZMInteractionManager {
public:
    ZMInteractionManager(const StorageServices& services, ZMInteractionConfig interactions);

    /// The rules centre, on which the criteria listen.
    [[nodiscard]] ZMNotification& notificationCenter() { return notificationCenter_; }

    /// Takes the place of an earlier rule of that id, and goes on with its data.
    void addInteraction(const std::string& id, InteractionConfig config);
    /// True when every criterion held; the rule's content has then been started.
    bool perform(std::string_view id, const PromptParams& params = {});
    void reset(std::string_view id);

private:
    /// Null, with a warning, for an unknown id.
    [[nodiscard]] ZMInteraction* find(std::string_view id);

    const StorageServices& services_;
    ZMNotification notificationCenter_;
    SavedRecord usage_;
    std::map<std::string, ZMInteraction, std::less<>> interactions_;
};

} // namespace mw::zm
