#pragma once

#include "engine/scene/Tint.h"
#include "game/GameServices.h"
#include "zmlibrary/style/ImageStyles.h"

namespace mw::zm {
class Text;
}

namespace mw::game {

/// The player's energy on its holder, kept up to date: the face of every energy button.
class EnergyCounter final : public TintableGroup {
public:
    static constexpr Size kSize{96, 38};

    /// `ignorePending` leaves out the garden's uncollected rewards.
    EnergyCounter(const GameServices& game, const zm::ImageParams& holder, bool ignorePending = false);

private:
    void refresh();

    const GameServices& game_;
    bool ignorePending_;
    std::shared_ptr<zm::Text> amount_;
    Subscription changes_;
};

/// An energy button's action: the click, and the energy shop.
void openEnergyShop(const GameServices& game, bool ignorePending = false);

} // namespace mw::game
