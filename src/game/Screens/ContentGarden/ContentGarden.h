#pragma once

#include "game/Managers/FlowerVaseManager/FlowerInfo.h"
#include "game/Screens/Common/Screen.h"
#include "game/Screens/ContentGarden/Seeds.h"
#include "game/Screens/ContentGarden/TapInteraction.h"
#include "zmlibrary/controls/buttons/ButtonMultiState.h"

namespace mw::game {

class Butterfly;
class FlowerVase;
class ScreenHeader;
class VaseDisplay;
class WateringCan;
struct VaseReward;

/// Where the player tends the flower vase. The energy that it shows leaves out the reward whose butterfly is
/// still in the air.
class ContentGarden final : public Screen {
public:
    static constexpr std::string_view kPath = paths::kGarden;
    static constexpr bool kNeedsConfig = false;
    using Config = ReturnConfig;

    ContentGarden(const GameServices& game, zm::ZMContentStack& stack, zm::Route route);

    [[nodiscard]] bool hasFinish() const override { return false; }

    // What the tutorial points at, hides and switches.
    [[nodiscard]] Node& backButton() const;
    /// In the state false it shows the energy, but opens no shop.
    [[nodiscard]] zm::ButtonMultiState<bool>& energyButton() const { return *energyButton_; }
    [[nodiscard]] Seeds& marigoldSeeds() const { return *marigoldSeeds_; }
    [[nodiscard]] const TapInteraction& seedTapInteraction() const { return seedTapInteraction_; }
    /// During the garden's tutorial the back key asks whether to quit the game; this ends that.
    void removeConfirmExit() { confirmExit_.reset(); }

    [[nodiscard]] const FlowerVase& flowerVase() const { return flowerVase_; }
    [[nodiscard]] VaseDisplay& vaseDisplay() const { return *vaseDisplay_; }
    [[nodiscard]] WateringCan& wateringCan() const { return *wateringCan_; }
    /// The one that is waiting to be collected, or null.
    [[nodiscard]] Butterfly* butterfly() const { return butterfly_.get(); }
    /// The care that a hand is showing, if any.
    [[nodiscard]] std::optional<Care> shownHelp() const { return shownHelp_; }

private:
    void addScenery();
    void addHeader();
    void addVase();
    void addSeeds();
    void addWateringCan();
    /// Puts a holder near an upper corner, the left for -1 and the right for 1, and answers its place.
    Vec2 addToolHolder(Group& group, double side) const;

    void onStart() override;
    void onStop() override;
    void greetTutorial();
    void leave();

    void onReward(const VaseReward& reward);
    void onButterflyCollected();
    void collectButterfly();

    void showHandGuide(Care care);
    void hideHandGuide();

    void carrySeedsToVase();
    void slideSeedsAway();
    void carryCanToVase();
    void swayCan(Vec2 about, Milliseconds time);
    void carryCanToHolder();

    FlowerVase& flowerVase_;
    TapInteraction seedTapInteraction_;
    TapInteraction waterTapInteraction_;

    /// Centred on the screen; it holds all but the header and the butterflies.
    std::shared_ptr<Group> gardenView_;
    std::shared_ptr<ScreenHeader> header_;
    std::shared_ptr<zm::ButtonMultiState<bool>> energyButton_;
    std::shared_ptr<VaseDisplay> vaseDisplay_;
    std::shared_ptr<Group> seedsGroup_;
    std::shared_ptr<Seeds> marigoldSeeds_;
    std::shared_ptr<WateringCan> wateringCan_;
    std::shared_ptr<Butterfly> butterfly_;
    std::shared_ptr<Node> handGuide_;
    std::optional<Care> shownHelp_;
    Subscription confirmExit_;
};

} // namespace mw::game
