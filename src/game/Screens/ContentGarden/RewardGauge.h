#pragma once

#include "engine/scene/Group.h"
#include "zmlibrary/core/ZMGameObject.h"

namespace mw::zm {
class Text;
class ZMI18n;
class ZMLoadingBar;
class ZMStyle;
} // namespace mw::zm

namespace mw::game {

class EnergyManager;
class FlowerVase;
class FlowerVaseManager;

/// How near the vase's next reward is: a bar, the time that is left, and a sign while the energy is full.
class RewardGauge final : public Group, public zm::ZMGameObject {
public:
    RewardGauge(const zm::CoreServices& core, const zm::ZMStyle& style, const zm::ZMI18n& i18n,
                EnergyManager& energy, const FlowerVaseManager& flowerVases, const FlowerVase& flowerVase);

private:
    void onStart() override;
    void onStop() override;
    /// Never outside the bar, even when the clock has been set back.
    [[nodiscard]] double progress() const;
    void refreshTime();
    void refreshFullSign();

    EnergyManager& energy_;
    const FlowerVaseManager& flowerVases_;
    const FlowerVase& flowerVase_;
    std::shared_ptr<zm::ZMLoadingBar> energyBar_;
    std::shared_ptr<Group> timeGroup_;
    std::shared_ptr<zm::Text> timeText_;
    std::shared_ptr<Group> fullEnergyGroup_;
};

} // namespace mw::game
