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

ScreenHeader::ScreenHeader(const GameServices& game, Config config)
    : ZMGameObject(game), game_(game), config_(std::move(config)) {
    setPosition(game.screen.centerX, game.screen.screenTop);
    addBar();
    addButtons();
}

Vec2 ScreenHeader::energyPosition() const {
    return {game_.screen.screenWidth / 2 - kGap - EnergyCounter::kSize.width / 2, kButtonsY};
}

void ScreenHeader::backButtonEvent() {
    game_.audio.playSound(sounds::ButtonBack);
    config_.onBack();
}

void ScreenHeader::onStart() {
    if (config_.onBack && config_.handlesBackKey)
        whileAlive(game_.backKey.insertBackKeyListener([this] { backButtonEvent(); }));
}

void ScreenHeader::addBar() {
    for (const double side : {1, -1}) {
        const auto half = insert(game_.style.newImage({"header", config_.sheet}));
        half->setAnchor(1, 0);
        half->setXScale(side);
        barHeight_ = half->height();
    }
    if (!config_.centerFrame.empty())
        insert(game_.style.newImage({config_.centerFrame, config_.sheet}))->setAnchor(0.5, 0);
}

void ScreenHeader::addButtons() {
    double left = -game_.screen.screenWidth / 2;
    const auto addAtLeft = [&](const std::string& frame, zm::ButtonAction action) {
        auto button =
            gameObject_insert(insert(newImageButton(game_, {frame, config_.sheet}, std::move(action))));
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
            return std::make_shared<EnergyCounter>(game_, zm::ImageParams{"holder_energy", config_.sheet});
        };
        const auto openShop = [this] { openEnergyShop(game_); };
        energyButton_ = gameObject_insert(insert(newButton(game_, face, openShop, EnergyCounter::kSize)));
        energyButton_->setPosition(energyPosition());
    }
}

} // namespace mw::game
