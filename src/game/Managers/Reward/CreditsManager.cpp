#include "game/Managers/Reward/CreditsManager.h"

#include "zmlibrary/storage/StorageServices.h"
#include "zmlibrary/storage/ZMCredits.h"

namespace mw::game {

CreditsManager::CreditsManager(const zm::StorageServices& services, RewardType rewardType)
    : services_(services), rewardType_(rewardType), config_(rewardsConfig(rewardType, services.tags)) {}

int CreditsManager::getCurrentCredits(bool ignorePending) const {
    return services_.credits.wholeCredits(config_.creditName) + amountNotLasting_ -
           (ignorePending ? amountPending_ : 0);
}

bool CreditsManager::incrementCredits(int amount, Increment how) {
    const int current = getCurrentCredits();
    const int room = std::max(config_.max, current) - current;
    const bool aboveMax = !how.overrideMax && amount > room;
    const int granted = aboveMax ? room : amount;

    if (how.lasting)
        services_.credits.addCredits(config_.creditName, granted);
    else
        amountNotLasting_ += granted;
    if (how.pending)
        amountPending_ += granted;
    onCreditChanged.emit();
    return aboveMax;
}

bool CreditsManager::payCredits(int amount, zm::PaymentNote work) {
    if (!services_.credits.pay(config_.creditName, amount, std::move(work)))
        return false;
    onCreditChanged.emit();
    return true;
}

std::optional<zm::CreditPayment> CreditsManager::unsettledPayment() const {
    auto payment = services_.credits.unsettledPayment();
    if (!payment || payment->name != config_.creditName)
        return std::nullopt;
    return payment;
}

void CreditsManager::settlePayment(bool workKept) {
    if (!unsettledPayment())
        return;
    services_.credits.settlePayment(workKept);
    onCreditChanged.emit();
}

void CreditsManager::resetPendingCredits() {
    amountPending_ = 0;
    onCreditChanged.emit();
}

} // namespace mw::game
