#pragma once

#include "engine/scene/Tint.h"
#include "zmlibrary/style/ImageStyles.h"

namespace mw::zm {
class Route;
class Text;
class ZMAudio;
class ZMContentStack;
class ZMStyle;
} // namespace mw::zm

namespace mw::game {

struct CommonRoutes;
class EnergyManager;

/// The player's energy on its holder, kept up to date: the face of every energy button.
class EnergyCounter final : public TintableGroup {
public:
    static constexpr Size kSize{96, 38};

    /// `ignorePending` leaves out the garden's uncollected rewards.
    EnergyCounter(const zm::ZMStyle& style, EnergyManager& energy, const zm::ImageParams& holder,
                  bool ignorePending = false);

private:
    void refresh();

    EnergyManager& energy_;
    bool ignorePending_;
    std::shared_ptr<zm::Text> amount_;
    Subscription changes_;
};

/// An energy button's action: the click, and the energy shop on `popups`.
void openEnergyShop(zm::ZMAudio& audio, zm::ZMContentStack& popups, const CommonRoutes& routes,
                    bool ignorePending = false);

} // namespace mw::game
