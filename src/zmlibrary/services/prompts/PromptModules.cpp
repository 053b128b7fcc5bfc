/*
 * Registers the prompts with the module loader under fixed paths. The three contents are provided
 * as factories that read their tuning and then build a content for a stack and route, while the
 * four dialogues and actions are provided as ready function values. This has to run before
 * runPrompt asks the loader for one of those modules.
 */
#include "zmlibrary/services/prompts/PromptModules.h"

#include "base/Json.h"
#include "zmlibrary/core/ZMRequire.h"
#include "zmlibrary/services/LibraryServices.h"
#include "zmlibrary/services/ZMContents/ZMContentFeedback.h"
#include "zmlibrary/services/ZMContents/ZMContentRating.h"
#include "zmlibrary/services/ZMContents/ZMContentScreening.h"
#include "zmlibrary/services/prompts/Dialogues.h"
#include "zmlibrary/services/prompts/ZMRate.h"
#include "zmlibrary/storage/ZMTagsManager.h"

namespace mw::zm {
namespace {

// The outer function reads the remote table when the loader builds the module, and the inner one
// keeps that result for each content it builds. Later changes to the table don't reach a module
// that is already built. Without a table, Tuning::read gets a null Json.
template <class Tuning, class Build>
void provideTuned(const LibraryServices& services, std::string_view path, Build build) {
    services.modules.provide<ContentModule>(path, [&services, build] {
        const auto table = services.tags.getTableWithoutDefault(std::string(Tuning::kTable));
        return std::make_shared<ContentModule>(
            [&services, build, tuning = Tuning::read(table ? *table : Json())](ZMContentStack& stack,
                                                                               Route route) {
                return build(services, stack, std::move(route), tuning);
            });
    });
}

// Wraps the constructor in a function, because a constructor can't itself be passed as the build
// argument.
template <class Box>
void provideBox(const LibraryServices& services) {
    provideTuned<typename Box::Tuning>(services, Box::kPath, [](auto&&... arguments) {
        return std::make_shared<Box>(std::forward<decltype(arguments)>(arguments)...);
    });
}

} // namespace

void providePrompts(const LibraryServices& services) {
    provideBox<ZMContentRating>(services);
    provideBox<ZMContentScreening>(services);
    provideTuned<ZMContentFeedback::Tuning>(services, ZMContentFeedback::kPath, ZMContentFeedback::build);

    const auto provide = [&services](std::string_view path, PromptModule module) {
        services.modules.provideValue(path, std::move(module));
    };
    // The dialogue lives in the closure, so its stack is kept from one call to the next. The
    // closure is mutable because show may replace that stack.
    provide(prompts::kRateDialogue, [dialogue = ZMRateDialogue(services)](
                                        const PromptParams& params) mutable { dialogue.show(params); });
    provide(prompts::kRateAction, [&services](const PromptParams&) { ZMRate::rate(services); });
    // The dialogue is required: value() throws std::bad_optional_access without one.
    provide(prompts::kFeedbackDialogue, [&services](const PromptParams& params) {
        ZMFeedbackDialogue::show(services, params.dialogue.value());
    });
    // The mail alert is required in the same way, but the error alert may be absent.
    provide(prompts::kMailDialogue, [&services](const PromptParams& params) {
        ZMMailDialogue::show(services, params.mailAlert.value(), params.errorAlert);
    });
}

} // namespace mw::zm
