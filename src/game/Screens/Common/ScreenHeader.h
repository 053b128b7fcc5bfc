#pragma once

#include "game/Screens/Common/Buttons.h"
#include "zmlibrary/zmskeleton/SkeletonServices.h"

namespace mw::zm {
class ZMContentStack;
}

namespace mw::game {

struct CommonRoutes;
class EnergyManager;

/// The bar along the top of a screen, with its buttons. Its origin is the middle of the screen's top edge.
///
///     header_ = gameObject_insert(add<ScreenHeader>(game, game.energy, game.popupStack, game.routes,
///     ScreenHeader::Config{
///         .sheet = kSheet, .onBack = [this] { goBack(); }, .onSettings = [this] { openSettings(); }}));
class ScreenHeader final : public Group, public zm::ZMGameObject {
public:
    struct Config {
        /// The screen's own, with the frames "header", "bt_settings" and "holder_energy".
        zm::SheetRef sheet;
        /// Each button exists when it has an action. The back button's is also given to the back key while
        /// the header is alive, and either plays "ButtonBack" before it.
        std::function<void()> onBack;
        std::function<void()> onSettings;
        std::string backFrame = "bt_back";
        /// The header starts after its screen. So one that opens something as it starts, whose handler must
        /// come first, says false and registers `backButtonEvent` itself.
        bool handlesBackKey = true;
        /// Shows the energy and opens the energy shop on the popup stack.
        bool energyButton = true;
        /// A frame that hangs from the middle of the top edge, over the bar and under the buttons.
        std::string centerFrame;
    };

    ScreenHeader(const zm::SkeletonServices& services, EnergyManager& energy, zm::ZMContentStack& popups,
                 const CommonRoutes& routes, Config config);

    /// Of the bar alone.
    [[nodiscard]] double barHeight() const { return barHeight_; }
    /// Where the energy button's centre is, or would be, in the header's coordinates.
    [[nodiscard]] Vec2 energyPosition() const;

    /// Null when the header has none.
    [[nodiscard]] zm::ButtonSkeleton* backButton() const { return backButton_.get(); }
    [[nodiscard]] zm::ButtonSkeleton* settingsButton() const { return settingsButton_.get(); }
    [[nodiscard]] zm::ButtonSkeleton* energyButton() const { return energyButton_.get(); }

    /// What the back button does.
    void backButtonEvent();

private:
    void onStart() override;
    void addBar();
    void addButtons();

    const zm::SkeletonServices& services_;
    EnergyManager& energy_;
    zm::ZMContentStack& popups_;
    const CommonRoutes& routes_;
    Config config_;
    double barHeight_ = 0;
    std::shared_ptr<zm::ButtonSkeleton> backButton_, settingsButton_, energyButton_;
};

} // namespace mw::game
