/*
 * Merges prompt parameters with defaults and starts the prompt that a path names. Both completedBy
 * methods build a new value field by field and leave their two sources unchanged. runPrompt then
 * takes one of two ways, a content pushed on the stack or a module called directly, depending on
 * whether the parameters hold a stack.
 */
#include "zmlibrary/services/prompts/PromptParams.h"

#include "zmlibrary/core/ZMRequire.h"
#include "zmlibrary/services/ZMContents/ZMContentFeedback.h"
#include "zmlibrary/services/ZMContents/ZMContentRating.h"
#include "zmlibrary/services/ZMContents/ZMContentScreening.h"
#include "zmlibrary/stage/ZMContentStack.h"
#include "zmlibrary/stage/ZMContents/ZMDefaultContent.h"

namespace mw::zm {
namespace {

// Picks by the kind of absence that the type has: empty() for texts and lists, the monostate for
// variants, and a false test for pointers and optionals. An empty text therefore can't override a
// default: a title of "" against "Rate" gives "Rate".
template <class Value>
const Value& either(const Value& given, const Value& fallback) {
    if constexpr (requires { given.empty(); })
        return given.empty() ? fallback : given;
    else if constexpr (requires { given.index(); })
        return std::holds_alternative<std::monostate>(given) ? fallback : given;
    else
        return given ? given : fallback;
}

} // namespace

// The four texts are set by position and share one type, so a swap would still compile. Keep the
// order in which RateAlert declares them.
RateAlert RateAlert::completedBy(const RateAlert& defaults) const {
    return {either(message, defaults.message), either(rateButton, defaults.rateButton),
            either(rateCancelButton, defaults.rateCancelButton),
            either(rateLaterButton, defaults.rateLaterButton)};
}

ErrorAlert ErrorAlert::cannotRate() {
    return {"ZMRating Default Rate Error Title", "ZMRating Default Rate Error Message",
            "ZMRating Default Rate Error Confirm"};
}

// The rate alert is merged text by text. An error alert, dialogue or mail alert is taken whole
// from one side, so one that is present with an empty title keeps it.
PromptParams PromptParams::completedBy(const PromptParams& defaults) const {
    return {.contentStack = either(contentStack, defaults.contentStack),
            .rateAlert = rateAlert.completedBy(defaults.rateAlert),
            .ratingStylesheet = either(ratingStylesheet, defaults.ratingStylesheet),
            .errorAlert = either(errorAlert, defaults.errorAlert),
            .title = either(title, defaults.title),
            .stars = either(stars, defaults.stars),
            .screeningStylesheet = either(screeningStylesheet, defaults.screeningStylesheet),
            .dialogue = either(dialogue, defaults.dialogue),
            .mailAlert = either(mailAlert, defaults.mailAlert)};
}

// The stack decides before the path does: kRateAction with a stack gets the placeholder, and its
// module isn't run.
void runPrompt(ZMRequire& modules, std::string_view path, const PromptParams& params) {
    // The path comes from the remote configuration. One that names none of the contents gets the placeholder,
    // as any path that the loader does not know.
    if (params.contentStack)
        params.contentStack->pushContentAndStart(
            Route::toOneOf<ZMContentRating, ZMContentScreening, ZMContentFeedback>(path, params)
                .value_or(Route::to<ZMDefaultContent>()));
    else if (const auto module = modules.require<PromptModule>(path))
        (*module)(params);
    else
        throw Error("There is no prompt that runs without a content stack at " + std::string(path));
}

} // namespace mw::zm
