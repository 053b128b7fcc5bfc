/*
 * Keeps the balance of one reward type as the stored credits plus a part held in memory, and
 * signals after changing it. Grants are capped on the sum of both, while payments go to the stored
 * credits. Pending credits already count in the balance and are taken off just for callers that
 * ask to ignore them.
 */
#include "game/Managers/Reward/CreditsManager.h"

#include "zmlibrary/storage/StorageServices.h"
#include "zmlibrary/storage/ZMCredits.h"

#include <cmath>

namespace mw::game {

CreditsManager::CreditsManager(const zm::StorageServices& services, RewardType rewardType)
    : services_(services), rewardType_(rewardType), config_(rewardsConfig(rewardType, services.tags)) {}

int CreditsManager::getCurrentCredits(bool ignorePending) const {
    return zm::ZMCredits::whole(getWholeCredits(ignorePending));
}

double CreditsManager::getWholeCredits(bool ignorePending) const {
    // Pending credits come off before the rounding: 7.5 with 2 pending gives 5.
    return std::floor(currentValue() - (ignorePending ? amountPending_ : 0));
}

double CreditsManager::currentValue() const {
    return services_.credits.getCredits(config_.creditName) + amountNotLasting_;
}

bool CreditsManager::incrementCredits(int amount, Increment how) {
    // On the value itself, which may hold a fraction or lie far beyond an int, so that a capped grant ends
    // on the ceiling exactly.
    const double current = currentValue();
    // Never negative, so a balance above the ceiling isn't lowered. With a ceiling of 50, a grant
    // of 5 at 48 adds 2, and at 60 adds nothing; both return true.
    const double room = std::max<double>(config_.max, current) - current;
    const bool aboveMax = !how.overrideMax && amount > room;
    const double granted = aboveMax ? room : amount;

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
    // The request names no credit, so a payment in another one can come back; it counts as none
    // here, and settlePayment then leaves it alone.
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
    // The balance stays as it is; its pending part just stops being held back.
    amountPending_ = 0;
    onCreditChanged.emit();
}

} // namespace mw::game
