/*
 * Holds one optional transaction open for all waiting writes, and ends the wait in `end` however
 * it goes, a failed commit included.
 */
#include "game/Configs/WaitingChange.h"

namespace mw::game {

zm::Transaction& WaitingChange::join(zm::Database& save) {
    return transaction_ ? *transaction_ : transaction_.emplace(save);
}

Status WaitingChange::commit() {
    if (!transaction_)
        return {};
    Status committed = transaction_->commit();
    end(static_cast<bool>(committed));
    return committed;
}

std::vector<WaitingChange::Change> WaitingChange::rollBack() {
    if (transaction_)
        transaction_->rollBack();
    std::vector<Change> undone = changes_;
    end(false);
    return undone;
}

void WaitingChange::end(bool committed) {
    transaction_.reset();
    changes_.clear();
    // The transaction is gone and the list emptied before the callbacks run, so they find nothing
    // waiting and can't disturb the loop.
    const std::vector<Mark> marks = std::exchange(marks_, {});
    if (!committed)
        for (const Mark& mark : marks)
            markAgain_(mark);
}

} // namespace mw::game
