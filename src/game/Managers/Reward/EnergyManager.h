#pragma once

#include "game/Configs/GameDB.h"
#include "game/Managers/Reward/CreditsManager.h"

namespace mw::game {

/// The story's currency, and the purse of its decisions. It also counts how often the player has run out,
/// and at certain counts arms the offer of local notifications.
class EnergyManager final : public CreditsManager, public EnergyPurse {
public:
    explicit EnergyManager(const zm::StorageServices& services)
        : CreditsManager(services, RewardType::Energy) {}

    bool incrementCredits(int amount, Increment how) override;
    bool payCredits(int amount, zm::PaymentNote work) override;

    /// 1 where the constants name no cost.
    [[nodiscard]] int costOfOption(int optionId) const override;
    /// For the story database's decisions.
    [[nodiscard]] EnergyPurse& purse() { return *this; }

    [[nodiscard]] int available() const override { return getCurrentCredits(); }
    void change(int amount, bool lasting) override;
    Payment pay(int amount, const zm::PaymentNote& step) override;
    [[nodiscard]] std::optional<zm::CreditPayment> unsettledPayment() const override {
        return CreditsManager::unsettledPayment();
    }
    void settlePayment(bool stepKept) override { CreditsManager::settlePayment(stepKept); }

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
