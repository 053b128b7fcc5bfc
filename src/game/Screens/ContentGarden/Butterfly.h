#pragma once

#include "engine/scene/Group.h"
#include "zmlibrary/analytics/AnalyticsServices.h"
#include "zmlibrary/core/ZMGameObject.h"

namespace mw::zm {
class ZMSkeleton;
}

namespace mw::game {

class EnergyManager;

/// Stands for a reward: it flutters to and fro across the screen until it is collected, then flies to the
/// energy button and removes itself. It carries no energy of its own.
class Butterfly final : public Group, public zm::ZMGameObject {
public:
    enum class CollectedBy { Tap, Automatic };

    struct Params {
        /// Where it flies once it is collected.
        Vec2 landing;
        std::function<void()> onPickup;
    };

    Butterfly(const zm::AnalyticsServices& services, const EnergyManager& energy, Params params);

    /// Only the first call counts. It also works once the butterfly has stopped.
    void pickup(CollectedBy how);

private:
    void onStart() override;
    /// `direction` is -1 for leftwards and 1 for rightwards.
    void crossScreen(double direction);
    void bob();
    void vanish();

    const zm::AnalyticsServices& services_;
    const EnergyManager& energy_;
    Params params_;
    std::shared_ptr<zm::ZMSkeleton> skeleton_;
    std::shared_ptr<Node> touchRect_;
    bool collected_ = false;
};

} // namespace mw::game
