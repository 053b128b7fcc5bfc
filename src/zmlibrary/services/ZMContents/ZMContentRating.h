/*
 * Declares the rating popup together with the remote tuning that sets its button order, back key
 * answer and texts. The public constructor resolves the stylesheet and passes it to the private
 * one, which builds the box; after that the answers and the lifecycle overrides drive it.
 */
#pragma once

#include "base/JsonFwd.h"
#include "zmlibrary/services/ZMContents/BoxPopup.h"
#include "zmlibrary/services/prompts/PromptParams.h"

namespace mw::zm {

/// Asks the player to rate the app in the store: now, later or never.
class ZMContentRating final : public BoxPopup {
public:
    static constexpr std::string_view kPath = prompts::kRating;
    static constexpr bool kNeedsConfig = false;
    using Config = PromptParams;

    // The values serve as indexes into the table of choices in the source file, so a new or moved
    // enumerator needs the same change there.
    enum class Answer { Rate, Later, Never };

    struct Tuning {
        static constexpr std::string_view kTable = "ZMContentRatingConfig";
        [[nodiscard]] static Tuning read(const Json& table);

        /// From left to right.
        std::vector<Answer> buttonsOrder{Answer::Later, Answer::Never, Answer::Rate};
        // Also stands in when the remote name is missing or unknown.
        Answer backKeyClosure = Answer::Later;
        /// Win over the parameters' texts.
        RateAlert texts;
    };

    ZMContentRating(const LibraryServices& services, ZMContentStack& stack, Route route,
                    const Tuning& tuning);

private:
    ZMContentRating(const LibraryServices& services, ZMContentStack& stack, const Route& route,
                    const Tuning& tuning, const RatingStylesheet& stylesheet);

    void addButtons(const std::vector<Answer>& order, const RateAlert& texts,
                    const RatingStylesheet& stylesheet);
    void answer(Answer answer);

    void onStart() override;
    void onOpened() override;
    void onStop() override;
};

} // namespace mw::zm
