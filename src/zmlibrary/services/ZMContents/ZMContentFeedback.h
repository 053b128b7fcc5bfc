/// The feedback dispatcher never shows: it builds the star screening or the rating box in its own place.
#pragma once

#include "base/JsonFwd.h"
#include "zmlibrary/services/prompts/PromptParams.h"
#include "zmlibrary/stage/Route.h"

namespace mw::zm {

struct LibraryServices;

struct ZMContentFeedback {
    static constexpr std::string_view kPath = prompts::kFeedback;
    static constexpr bool kNeedsConfig = false;
    using Config = PromptParams;

    struct Tuning {
        static constexpr std::string_view kTable = "ZMFeedbackConfig";
        [[nodiscard]] static Tuning read(const Json& table);

        /// The screening is the answer to every other target.
        bool targetsRating = false;
        bool disableCustomStylesheet = false;
    };

    [[nodiscard]] static std::shared_ptr<Content>
    build(const LibraryServices& services, ZMContentStack& stack, const Route& route, const Tuning& tuning);
};

} // namespace mw::zm
