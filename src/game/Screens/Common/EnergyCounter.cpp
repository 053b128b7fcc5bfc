#include "game/Screens/Common/EnergyCounter.h"

#include "game/Managers/Reward/EnergyManager.h"
#include "game/Screens/Common/SharedStyles.h"
#include "game/Screens/Routes.h"
#include "game/Util.h"
#include "game/ZMConfig/ZMAudioConfig.h"
#include "zmlibrary/stage/ZMAudio.h"
#include "zmlibrary/stage/ZMContentStack.h"
#include "zmlibrary/style/ZMStyle.h"

namespace mw::game {
namespace {

const zm::TextStyle kEnergyAmount{fonts::kBold, 21};
constexpr Vec2 kAmountRightEdge{6, -4};
constexpr double kAmountRoom = 27;

} // namespace

EnergyCounter::EnergyCounter(const GameServices& game, const zm::ImageParams& holder, bool ignorePending)
    : game_(game), ignorePending_(ignorePending) {
    insert(game.style.newImage(holder));
    amount_ = insert(game.style.newText({.style = kEnergyAmount, .anchorX = 1}));
    amount_->setPosition(kAmountRightEdge);
    changes_ = game.energy.onCreditChanged.connect([this] { refresh(); });
    refresh();
}

void EnergyCounter::refresh() {
    amount_->setText(std::to_string(game_.energy.getCurrentCredits(ignorePending_)));
    Util::shrinkToWidth(*amount_, kAmountRoom);
}

void openEnergyShop(const GameServices& game, bool ignorePending) {
    game.audio.playSound(sounds::Button);
    game.popupStack.pushContentAndStart({paths::kPopupEnergy, PopupEnergyConfig{ignorePending}});
}

} // namespace mw::game
