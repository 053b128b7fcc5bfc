/// A change of destiny that waits for the decision taken in its place.
#pragma once

#include "game/Models/Story/StoryRecords.h"
#include "zmlibrary/storage/sql/Database.h"

#include <functional>
#include <optional>
#include <vector>

namespace mw::game {

/// The story's save as a change of destiny left it, in a transaction that stays open across frames until the
/// decision taken in its place is kept with it, or the change is kept alone, or rolled back.
///
/// The rule of the waiting change: every write to the save while it waits joins it, since SQLite gives the
/// connection one transaction at a time. What joins it lands with it or is rolled back with it; so a write
/// that must outlast a rollback, as the mark that an entry was seen, is noted here as well and made again on
/// its own once the rollback is done, whether the rollback was asked for or came with a failed commit.
class WaitingChange {
public:
    /// What a change reopens: the block, and the option that had been chosen there.
    struct Change {
        int savedEntryId = 0;
        Block block;
        int chosenId = 0;
    };
    /// A mark of a saved entry seen, made while the change waited.
    struct Mark {
        int savedEntryId = 0;
        bool seen = false;
    };
    /// Makes a mark again, once no change waits.
    using MarkAgain = std::function<void(const Mark&)>;

    explicit WaitingChange(MarkAgain markAgain) : markAgain_(std::move(markAgain)) {}
    WaitingChange(const WaitingChange&) = delete;
    WaitingChange& operator=(const WaitingChange&) = delete;

    [[nodiscard]] bool isWaiting() const { return transaction_.has_value(); }
    [[nodiscard]] const std::vector<Change>& changes() const { return changes_; }

    /// The transaction that the changes and every other write join, which is begun on `save` when none
    /// waits.
    zm::Transaction& join(zm::Database& save);
    /// Takes `change` among those that wait, once its writes have joined.
    void add(const Change& change) { changes_.push_back(change); }
    /// Notes a mark that joins the change and must outlast its rollback.
    void note(const Mark& mark) { marks_.push_back(mark); }

    /// Commits every change that waits, with whatever joined them, and waits no more. A failure may have
    /// come after the commit point, as when the folder can't be synced once the journal is gone: what the
    /// save holds then tells.
    Status commit();
    /// Rolls back every change that waits with whatever joined it, and waits no more; gives the changes.
    std::vector<Change> rollBack();

private:
    /// Waits no more; makes the marks again unless they were committed.
    void end(bool committed);

    MarkAgain markAgain_;
    std::optional<zm::Transaction> transaction_;
    std::vector<Change> changes_;
    std::vector<Mark> marks_;
};

} // namespace mw::game
