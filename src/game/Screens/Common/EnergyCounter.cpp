/*
 * Shows the player's whole energy credits as a number on a holder image, and opens the energy
 * shop. One refresh function serves both the first display and every later change signalled by the
 * energy manager, so the two can't differ.
 */
#include "game/Screens/Common/EnergyCounter.h"

#include "base/NumberFormat.h"
#include "game/Managers/Reward/EnergyManager.h"
#include "game/Screens/Common/CommonRoutes.h"
#include "game/Screens/Common/SharedStyles.h"
#include "game/Util.h"
#include "game/ZMConfig/ZMAudioConfig.h"
#include "zmlibrary/stage/ZMAudio.h"
#include "zmlibrary/stage/ZMContentStack.h"
#include "zmlibrary/style/ZMStyle.h"

namespace mw::game {
namespace {

const zm::TextStyle kEnergyAmount{fonts::kBold, 21};
// The text is anchored at its right end, so it grows leftwards from x = 6; at its full room of 27
// it reaches x = -21.
constexpr Vec2 kAmountRightEdge{6, -4};
constexpr double kAmountRoom = 27;

} // namespace

EnergyCounter::EnergyCounter(const zm::ZMStyle& style, EnergyManager& energy, const zm::ImageParams& holder,
                             bool ignorePending)
    : energy_(energy), ignorePending_(ignorePending) {
    insert(style.newImage(holder));
    amount_ = insert(style.newText({.style = kEnergyAmount, .anchorX = 1}));
    amount_->setPosition(kAmountRightEdge);
    // The subscription is the last member and so is destroyed first, before the text that
    // `refresh` writes to.
    changes_ = energy.onCreditChanged.connect([this] { refresh(); });
    refresh();
}

void EnergyCounter::refresh() {
    amount_->setText(text::formatNumber("%.0f", energy_.getWholeCredits(ignorePending_)));
    // Fitted again after each change, because the new number may be wider.
    Util::shrinkToWidth(*amount_, kAmountRoom);
}

void openEnergyShop(zm::ZMAudio& audio, zm::ZMContentStack& popups, const CommonRoutes& routes,
                    bool ignorePending) {
    audio.playSound(sounds::Button);
    popups.pushContentAndStart(routes.energyShop(ignorePending));
}

} // namespace mw::game
