#pragma once

#include "base/Signal.h"
#include "game/Managers/Reward/RewardsConfig.h"
#include "zmlibrary/storage/ZMCredits.h"

namespace mw::zm {
struct StorageServices;
}

namespace mw::game {

/// The rules of one capped credit. The amount itself lives among the credit counters; only the pending part
/// of it, granted but not yet collected on screen, and the changes that do not last are kept here, and so
/// last no longer than the run.
class CreditsManager {
public:
    struct Increment {
        bool overrideMax = false;
        /// What is granted counts as pending.
        bool pending = false;
        /// False for a change that stands for something that lives only in memory, such as a decision
        /// that can't be saved: it counts until the run ends, and never reaches the disk.
        bool lasting = true;
    };

    /// The cap is read now, and does not follow constants that arrive later.
    CreditsManager(const zm::StorageServices& services, RewardType rewardType);
    virtual ~CreditsManager() = default;

    [[nodiscard]] RewardType rewardType() const { return rewardType_; }
    [[nodiscard]] int getCurrentCredits(bool ignorePending = false) const;
    /// The same rounded down, however far beyond an int it lies: what the player is shown.
    [[nodiscard]] double getWholeCredits(bool ignorePending = false) const;
    /// Pending credits count.
    [[nodiscard]] bool isMaxed() const { return config_.max <= getCurrentCredits(); }

    /// Negative to spend. True when the cap cut the amount; it never lowers a credit that is above it
    /// already.
    virtual bool incrementCredits(int amount, Increment how);
    void resetPendingCredits();

    /// Changes the credit on the disk to pay for work that another file keeps, with a note of that work,
    /// neither capped nor pending (`ZMCredits::pay`). False, with nothing changed, when it can't be saved.
    virtual bool payCredits(int amount, zm::PaymentNote work);
    /// The payment of this credit that is not yet settled.
    [[nodiscard]] std::optional<zm::CreditPayment> unsettledPayment() const;
    /// Forgets the payment, and takes it back first unless the work was kept.
    void settlePayment(bool workKept);

    /// After every operation that could change what it shows, and whenever the credit was changed behind its
    /// back, as the shop does when it credits a pack.
    Signal<> onCreditChanged;

protected:
    const zm::StorageServices& services_;

private:
    /// The credit as this run has it: what is stored, with the changes that do not last. Pending credits are
    /// in it.
    [[nodiscard]] double currentValue() const;

    RewardType rewardType_;
    RewardConfig config_;
    double amountPending_ = 0;
    double amountNotLasting_ = 0;
};

} // namespace mw::game
