#pragma once

#include "game/Managers/Reward/CreditsManager.h"

namespace mw::game {

struct EnergyPurse;

/// The story's currency. It also counts how often the player has run out, and at certain counts arms the
/// offer of local notifications.
class EnergyManager final : public CreditsManager {
public:
    explicit EnergyManager(const zm::StorageServices& services)
        : CreditsManager(services, RewardType::Energy) {}

    bool incrementCredits(int amount, Increment how) override;
    bool payCredits(int amount, zm::PaymentNote work) override;

    /// What confirming the option costs; 1 where the constants name no cost.
    [[nodiscard]] int costOfOption(int optionId) const;
    /// For the story database's decisions.
    [[nodiscard]] EnergyPurse purse();

    [[nodiscard]] bool shouldOfferLocalNotifications() const;
    /// Disarms the offer until the next listed count.
    void markLocalNotificationsOffered();

private:
    /// Counts the energy as finished when none is left.
    void noteIfFinished();
    [[nodiscard]] int finishedCount() const;
    [[nodiscard]] bool offersAt(int finishedCount) const;
};

} // namespace mw::game
