/*
 * Draws a bar along the top of the screen and lays out whichever buttons its config asks for. The
 * constructor places the bar first, so that the buttons lie over it. The back button and, once the
 * header has started, the back key both go through `backButtonEvent`.
 */
#include "game/Screens/Common/ScreenHeader.h"

#include "game/Screens/Common/EnergyCounter.h"
#include "game/ZMConfig/ZMAudioConfig.h"
#include "zmlibrary/stage/ZMAudio.h"
#include "zmlibrary/stage/ZMBackKeyListeners.h"
#include "zmlibrary/style/ZMStyle.h"

namespace mw::game {
namespace {

/// Between the buttons, and from them to the screen's edges.
constexpr double kGap = 3;
constexpr double kButtonsY = kGap + kRoundButtonSize.height / 2;

} // namespace

ScreenHeader::ScreenHeader(const zm::SkeletonServices& services, EnergyManager& energy,
                           zm::ZMContentStack& popups, const CommonRoutes& routes, Config config)
    : ZMGameObject(services), services_(services), energy_(energy), popups_(popups), routes_(routes),
      config_(std::move(config)) {
    setPosition(services.screen.centerX, services.screen.screenTop);
    addBar();
    addButtons();
}

// The counter's right edge keeps `kGap` from the right edge of the screen. `addButtons` uses the
// same point, and it is valid without an energy button too.
Vec2 ScreenHeader::energyPosition() const {
    return {services_.screen.screenWidth / 2 - kGap - EnergyCounter::kSize.width / 2, kButtonsY};
}

// Needs a non-empty `onBack`, even when a screen registers this as its own back key handler:
// calling an empty `std::function` throws.
void ScreenHeader::backButtonEvent() {
    services_.audio.playSound(sounds::ButtonBack);
    config_.onBack();
}

void ScreenHeader::onStart() {
    if (config_.onBack && config_.handlesBackKey)
        whileAlive(services_.backKey.insertBackKeyListener([this] { backButtonEvent(); }));
}

void ScreenHeader::addBar() {
    // The image holds one half of the bar. Anchored at its right end it fills the left side, and
    // the scale of -1 mirrors it onto the right.
    for (const double side : {1, -1}) {
        const auto half = insert(services_.style.newImage({"header", config_.sheet}));
        half->setAnchor(1, 0);
        half->setXScale(side);
        barHeight_ = half->height();
    }
    if (!config_.centerFrame.empty())
        insert(services_.style.newImage({config_.centerFrame, config_.sheet}))->setAnchor(0.5, 0);
}

void ScreenHeader::addButtons() {
    // The left edge of the free space, which moves on with each button added. Without a back
    // button, the settings button therefore takes the first place.
    double left = -services_.screen.screenWidth / 2;
    const auto addAtLeft = [&](const std::string& frame, zm::ButtonAction action) {
        auto button =
            gameObject_insert(insert(newImageButton(services_, {frame, config_.sheet}, std::move(action))));
        button->setPosition(left + kGap + kRoundButtonSize.width / 2, kButtonsY);
        left += kGap + kRoundButtonSize.width;
        return button;
    };
    if (config_.onBack)
        backButton_ = addAtLeft(config_.backFrame, [this] { backButtonEvent(); });
    if (config_.onSettings)
        settingsButton_ = addAtLeft("bt_settings", config_.onSettings);

    if (config_.energyButton) {
        const auto face = [this] {
            return std::make_shared<EnergyCounter>(services_.style, energy_,
                                                   zm::ImageParams{"holder_energy", config_.sheet});
        };
        const auto openShop = [this] { openEnergyShop(services_.audio, popups_, routes_); };
        energyButton_ = gameObject_insert(insert(newButton(services_, face, openShop, EnergyCounter::kSize)));
        energyButton_->setPosition(energyPosition());
    }
}

} // namespace mw::game
