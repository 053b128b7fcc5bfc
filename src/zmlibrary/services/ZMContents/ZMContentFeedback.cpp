/*
 * Stands in for one of two prompts: it picks the rating or the screening content from its tuning
 * and builds that one in the same stack, with adjusted parameters.
 */
#include "zmlibrary/services/ZMContents/ZMContentFeedback.h"

#include "base/Json.h"
#include "zmlibrary/services/ZMContents/ZMContentRating.h"
#include "zmlibrary/services/ZMContents/ZMContentScreening.h"

namespace mw::zm {

ZMContentFeedback::Tuning ZMContentFeedback::Tuning::read(const Json& table) {
    // Only this exact name selects the rating; an absent or different value leads to screening.
    return {.targetsRating = textAt(table, "targetContent") == "ZMContentRating",
            .disableCustomStylesheet = boolAt(table, "disableCustomStylesheet").value_or(false)};
}

std::shared_ptr<Content> ZMContentFeedback::build(const LibraryServices& services, ZMContentStack& stack,
                                                  const Route& route, const Tuning& tuning) {
    PromptParams params = route.config<PromptParams>();
    params.ratingStylesheet = ZMContentScreening::ratingStylesheetOf(params.stars);
    // Comes after the choice by stars, so that it clears that stylesheet too.
    if (tuning.disableCustomStylesheet) {
        params.ratingStylesheet = {};
        params.screeningStylesheet = {};
    }
    Route target = tuning.targetsRating ? Route::to<ZMContentRating>(std::move(params))
                                        : Route::to<ZMContentScreening>(std::move(params));
    // The path is read before `target` is moved into the factory.
    const auto module = services.modules.oldRequire<ContentModule>(target.path());
    return (**module)(stack, std::move(target));
}

} // namespace mw::zm
