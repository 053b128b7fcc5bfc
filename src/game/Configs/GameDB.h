/// The story and the player's path through it.
///
/// Rows are copies, read afresh on every call, and whatever writes takes ids, so a screen can never save a
/// stale row. Every change is one transaction: after a failure or a kill the save is as it was before.
#pragma once

#include "base/Signal.h"
#include "game/Configs/WaitingChange.h"
#include "game/Models/Story/FlagState.h"
#include "game/Models/Story/SaveRecords.h"
#include "game/Models/Story/StoryRecords.h"
#include "zmlibrary/storage/ZMCredits.h"

namespace mw {
class EventBus;
class Files;
} // namespace mw

namespace mw::zm {
class Databases;
struct StorageServices;
} // namespace mw::zm

namespace mw::game {

/// Sent on the event bus on suspend, once the notifications are scheduled, and again on resume.
/// The story database obeys it; the save stays open throughout.
struct DBConnection {
    enum class Type { Close, Establish };

    Type type = Type::Close;
};

/// The player's energy, as far as the story touches it.
class EnergyPurse {
public:
    /// How a payment went.
    enum class Payment {
        Saved,
        /// Nothing changed, and it may be saved another time.
        Failed,
        /// Nothing changed, and the energy can't be saved in this run at all.
        NotSaving,
    };

    virtual ~EnergyPurse() = default;

    /// Pending garden energy included.
    [[nodiscard]] virtual int available() const = 0;
    /// Without applying the cap. A change that is not `lasting` counts for the rest of the run and never
    /// reaches the disk, as what it pays for.
    virtual void change(int amount, bool lasting) = 0;
    /// Changes the energy on the disk together with a note of the step of the story that it pays for, in one
    /// write.
    virtual Payment pay(int amount, const zm::PaymentNote& step) = 0;
    /// The payment that was saved and not yet settled, as a kill may leave it.
    [[nodiscard]] virtual std::optional<zm::CreditPayment> unsettledPayment() const = 0;
    /// Forgets the payment, and gives it back first unless the step was kept.
    virtual void settlePayment(bool stepKept) = 0;
    /// What confirming the option costs.
    [[nodiscard]] virtual int costOfOption(int optionId) const = 0;

protected:
    EnergyPurse() = default;
    EnergyPurse(const EnergyPurse&) = default;
    EnergyPurse& operator=(const EnergyPurse&) = default;
};

class GameDB {
public:
    static constexpr std::string_view kStoryFile = "data.sqlite";
    static constexpr std::string_view kSaveFile = "save.sqlite";

    /// Whether the player's save holds a decision, or a day after the first. Opens it as the game does, and
    /// makes none where there is none.
    [[nodiscard]] static bool holdsProgress(zm::Databases& databases, const Files& files);
    /// Whether the save or the count of decisions in the settings shows that the player has decided
    /// something. A save that starts afresh beside either was lost, since the first start makes every save
    /// before anything can be decided.
    [[nodiscard]] static bool showsDecisions(const zm::StorageServices& services);

    /// The television build has no save, and asking it about one is an error.
    enum class Mode { WithSave, StoryOnly };

    /// One block of a saved entry's path.
    struct Step {
        Block block;
        std::vector<Option> options{};
        /// Empty while the decision is open, and for a block without options.
        std::optional<Option> chosen{};
    };

    struct Choice {
        int savedEntryId = 0;
        int optionId = 0;
        int cost = 0;
    };

    /// What follows a decision.
    enum class Sequel { SubOptions, NextEntry, SeasonEnd };

    /// Copies and seeds the save on the first run.
    GameDB(zm::Databases& databases, EventBus& events, Mode mode = Mode::WithSave);

    [[nodiscard]] std::optional<Entry> getEntry(int id) const { return entries_.find(id); }
    [[nodiscard]] std::optional<Option> getOption(int id) const { return options_.find(id); }
    [[nodiscard]] std::optional<Flag> getFlagById(std::optional<int> id) const { return flags_.find(id); }

    [[nodiscard]] std::vector<SavedSeason> getSavedSeasons() const;
    [[nodiscard]] std::optional<SavedSeason> getSavedSeason(int id) const;
    [[nodiscard]] bool getSeasonComplete(int savedSeasonId) const;
    /// Oldest first.
    [[nodiscard]] std::vector<SavedEntry> getSavedEntries(int savedSeasonId) const;
    /// The same rows by their ids alone, which is cheap however many there are.
    [[nodiscard]] std::vector<int> getSavedEntryIds(int savedSeasonId) const;
    [[nodiscard]] std::optional<SavedEntry> getSavedEntry(int id) const;
    [[nodiscard]] std::optional<SavedEntry> getLastSavedEntry() const;
    [[nodiscard]] std::optional<SavedOption> getSavedOptionByOption(int optionId, int savedEntryId) const;
    [[nodiscard]] std::optional<SavedFlag> getSavedFlagByFlag(int flagId) const;

    /// The flags as they are saved at the moment of each lookup, for `markup::interpolateFlags`.
    [[nodiscard]] FlagLookup flags() const;
    /// What the block offers, in order.
    [[nodiscard]] std::vector<Option> getOptions(Block block) const;
    /// Options that are attached to its group do not count.
    [[nodiscard]] bool ownsOptions(int entryId) const;
    /// The entry, then each option chosen in it, down to the first block that is undecided or has no options.
    [[nodiscard]] std::vector<Step> getSavedPath(int savedEntryId) const;

    /// While a change of destiny waits, the mark joins it, and outlasts its rollback: it is then written
    /// again on its own.
    Status setSeen(int savedEntryId, bool seen);

    /// Takes the entry's open decision: saves the option, its flag, and the next entry or the season's end.
    /// The decision and its cost are kept together or not at all: on the disk the energy is paid first, with
    /// a note of the decision, and the note is settled once the decision is committed or has failed. A
    /// commit whose call fails after its commit point has landed, and is kept and paid for as one. Where
    /// the energy can't be saved in this run, the save is played in memory from then on, and the decision
    /// with it. Whether the player can afford it is the caller's question. A decision that opens the next
    /// season pays the season's gift in the same payment.
    Result<Sequel> decide(const Choice& choice, EnergyPurse& energy);

    /// At a start: settles a payment that a kill left between the energy and the step that it paid for, by
    /// giving the energy back unless the step was kept. A payment of any other amount than such a step can
    /// have is forgotten, and changes nothing.
    void settlePayment(EnergyPurse& energy) const;

    /// For an entry without options; decide() sees to every other ending. When this opens a next season, a
    /// player without energy is given 1, together with the opening, as a decision and its cost are.
    Status setSeasonComplete(int savedSeasonId, EnergyPurse& energy);

    /// Reopens the block's decision and forgets every later one, in every entry and season. The season stays
    /// complete, and no energy is returned. The change reaches the disk in one commit with the decision taken
    /// in its place, or alone by keepChange(); until then every read sees it, and a kill, or a failure of
    /// that decision or of its energy, undoes it with the decision. A change that fails undoes as well any
    /// that waits.
    Status changeDestiny(int savedEntryId, Block block);
    /// Whether the save is played in memory, as after a step whose energy couldn't be saved: what it gives
    /// is then for the run alone.
    [[nodiscard]] bool isPlayedInMemory() const { return save_ && save_->isInMemory(); }
    /// Whether a change of destiny waits for the decision taken in its place.
    [[nodiscard]] bool isChanging() const { return waiting_.isWaiting(); }
    /// Commits the change that waits, on its own, as when the player leaves it undecided, the game is
    /// suspended or it ends. One that can't be committed is undone.
    Status keepChange();

private:
    template <class Row>
    [[nodiscard]] zm::Table<Row> saved() const {
        return zm::Table<Row>(save());
    }
    [[nodiscard]] zm::Database& save() const;
    [[nodiscard]] std::optional<FlagState> flagState(int flagId) const;
    [[nodiscard]] std::optional<int> savedOrder(int savedEntryId, Block block) const;

    /// How saving a step with its cost went: a decision, or a season's end.
    struct Keeping {
        enum class Outcome {
            Kept,
            /// Nothing was kept, and the step fails.
            Refused,
            /// Nothing was kept, since the energy can't be saved in this run: the step is to be played in
            /// memory.
            NeedsMemory,
        };

        Outcome outcome;
        /// The sequel of a step kept, or what kept it from being saved.
        Result<Sequel> sequel;
    };

    using Change = WaitingChange::Change;

    Status seed();
    /// Forgets the block's decision and what followed it, within `transaction`.
    void unwrite(const Change& change, zm::Transaction& transaction);
    /// Rolls the changes that wait back, and gives them.
    std::vector<Change> undoChanges();
    /// Saves the decision with its cost.
    Keeping keep(const Choice& choice, const Option& option, Block open, EnergyPurse& energy);
    /// The same for a season's end, whose sequel is `SeasonEnd`.
    Keeping keepSeasonComplete(int savedSeasonId, EnergyPurse& energy);
    /// Keeps the step, or plays the save in memory from now on where its energy can't be saved in this run,
    /// and keeps it there.
    Result<Sequel> keepOrPlayInMemory(const std::function<Keeping()>& keepStep);
    /// Commits, and settles the payment, which `lasting` says was made on the disk; in memory, changes the
    /// energy by `amount` for the run alone. A commit that failed past its commit point is kept.
    Status commitWithEnergy(const std::function<Status()>& commit, EnergyPurse& energy, bool lasting,
                            int amount);
    /// Commits, and judges a failure by what the save holds then.
    Status commitLanded(const std::function<Status()>& commit);
    void setOptionOrder(int savedEntryId, Block block, std::optional<int> order,
                        zm::Transaction& transaction);
    void saveOption(int savedEntryId, const Option& option, zm::Transaction& transaction);
    void saveFlag(int flagId, const FlagState& state, zm::Transaction& transaction);
    /// Gives the new saved entry's id.
    int enterGroup(int entrygroup, int savedSeasonId, zm::Transaction& transaction);
    void addNextSavedEntry(int savedEntryId, int entrygroup, zm::Transaction& transaction);
    /// True when it gave a next season its first entry.
    bool completeSeason(int savedSeasonId, zm::Transaction& transaction);
    void eraseAfterSavedEntry(int savedEntryId, zm::Transaction& transaction);
    void eraseAfterSavedOption(int savedOptionId, zm::Transaction& transaction);
    void eraseAfterSavedSeason(int savedSeasonId, zm::Transaction& transaction);

    zm::Databases& databases_;
    zm::Database& story_;
    zm::Database* save_ = nullptr;
    zm::Table<Entry> entries_{story_};
    zm::Table<Option> options_{story_};
    zm::Table<Flag> flags_{story_};
    WaitingChange waiting_;
    Subscription connectionEvents_;
};

} // namespace mw::game
