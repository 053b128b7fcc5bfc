#pragma once

#include "base/JsonFwd.h"
#include "zmlibrary/controls/buttons/ButtonMultiState.h"
#include "zmlibrary/services/ZMContents/BoxPopup.h"
#include "zmlibrary/services/prompts/PromptParams.h"

namespace mw::zm {

/// Asks for one to five stars, and runs the chosen star's action once it has left its stack. By default
/// four and five lead on to the rating box, and fewer are thanked for.
class ZMContentScreening final : public BoxPopup {
public:
    static constexpr std::string_view kPath = prompts::kScreening;
    static constexpr bool kNeedsConfig = false;
    using Config = PromptParams;

    struct Tuning {
        /// What is absent stays as the star in that place has it.
        struct Star {
            std::optional<std::string> label;
            /// "rateAction", "thankAction", or any other name to rate at once.
            std::optional<std::string> action;
        };

        static constexpr std::string_view kTable = "ZMContentScreeningConfig";
        [[nodiscard]] static Tuning read(const Json& table);

        std::string message;
        std::vector<Star> starsConfig;
    };

    [[nodiscard]] static InteractionAction rateAction(StylesheetRef<RatingStylesheet> stylesheet = {});
    [[nodiscard]] static InteractionAction thankAction(const LibraryServices& services);
    /// That of the first star that opens the rating box with one of its own.
    [[nodiscard]] static StylesheetRef<RatingStylesheet>
    ratingStylesheetOf(const std::vector<StarParams>& stars);

    ZMContentScreening(const LibraryServices& services, ZMContentStack& stack, Route route,
                       const Tuning& tuning);

    /// Lights that many stars.
    void selectIndex(std::size_t index);

private:
    ZMContentScreening(const LibraryServices& services, ZMContentStack& stack, const Route& route,
                       const Tuning& tuning, const ScreeningStylesheet& stylesheet);

    void addBoxAndTitle(const std::string& titleKey, const ScreeningStylesheet& stylesheet);
    void addStars(const ScreeningStylesheet& stylesheet);
    void addButtons(const ScreeningStylesheet& stylesheet);
    void putOff();
    void confirm();

    void onStart() override;
    void onStop() override;

    std::vector<StarParams> starsParams_;
    std::vector<std::shared_ptr<StateImage>> stars_;
    std::shared_ptr<Text> starText_;
    std::shared_ptr<ButtonMultiState<bool>> confirmButton_;
    std::size_t selectedIndex_ = 0;
};

} // namespace mw::zm
