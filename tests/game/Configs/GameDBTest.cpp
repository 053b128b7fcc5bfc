/*
 * Plays a tiny story through GameDB, then rebuilds the database over the same folders to see what
 * reached the disk. The save is a real file in test folders, while the energy sits in a fake purse
 * that outlives each rebuild and so acts as a second document. Much of the work is about keeping
 * those two in step: the purse notes a payment, GameDB commits the decision or season end, and the
 * note is settled, with failures and kills placed in between. After a kill, a test has to rebuild
 * GameDB and call settlePayment() before it compares the energy.
 */
#include "game/Configs/GameDB.h"

#include "game/Configs/I18nDB.h"
#include "support/engine/FullDisk.h"
#include "support/game/StoryFiles.h"
#include "support/storage/FailingReads.h"
#include "support/storage/TestStorage.h"
#include "zmlibrary/storage/ZMI18n.h"
#include "zmlibrary/storage/sql/Databases.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace mw::game {
namespace {

using testing::ElementsAre;
using Sequel = GameDB::Sequel;

// Flag 1 holds the text that an option sets, 'left' or 'right', while flag 2 adds up: options 12
// and 20 each set '1', and the tests then read "2".
constexpr int kDoor = 1;
constexpr int kCourage = 2;

// Entry 1 leads to entry 2 or 3, by the door taken. Their shared option ends season 1.
constexpr auto kStory = R"(
    insert into season (id) values (1), (2);
    insert into flag values (1, 'false'), (2, 'TRUE');
    insert into entry (id, season_id, entrygroup, flag_id, flag_value) values
        (1, 1, 1, null, null), (2, 1, 2, 1, 'left'), (3, 1, 2, 1, 'right'), (4, 2, 3, null, null);
    insert into option (id, "order", entry_id, entrygroup, option_id, next_entrygroup, sets_flag_id, sets_flag_value) values
        (10, 1, 1, null, null, 2, 1, 'left'),
        (11, 2, 1, null, null, null, 1, 'right'),
        (12, 1, null, null, 11, 2, 2, '1'),
        (13, 2, null, null, 11, 99, 2, '1'),
        (20, 1, null, 2, null, null, 2, '1'),
        (40, 1, 4, null, null, null, null, null);
    insert into i18n values ('Season1Entry1Title', 'Door', 'Porta'), ('Season1Option10Text', 'Left', null),
                            ('Season1Entry1Notification', 'Come', '');
)";

class GameDBTest : public testing::Test {
protected:
    // The story has to be in the resources folder before restart() builds the GameDB that seeds
    // the save from it.
    GameDBTest() {
        test::shipStory(folders.resources.path(), kStory);
        restart();
    }

    // Acts as a new start of the game. The old GameDB goes first, since it was built from services
    // of the storage that emplace() destroys. The folders and the purse are left alone, so
    // progress that is missing afterwards was held in memory only.
    void restart(GameDB::Mode mode = GameDB::Mode::WithSave) {
        db.reset();
        storage.emplace(folders);
        db.emplace(storage->services().databases, storage->services().engine.events(), mode);
    }

    // Answers the last saved entry, so the same helper works in season 2 once that has opened. The
    // cost is taken from the caller and not looked up in purse.costs. An entry must have been
    // saved, as the result is dereferenced unchecked.
    Result<Sequel> choose(int optionId, int cost = 1) {
        return db->decide({db->getLastSavedEntry()->id, optionId, cost}, purse);
    }

    // Option 11 sets flag 1 to 'right' and offers option 12, which leads to group 2, where the
    // flag picks entry 3. Option 20 has no next group, so it ends the season. Starting from 10
    // energy this leaves 7: three decisions at 1 each, and no gift while energy remains.
    void playFirstSeason() {
        EXPECT_EQ(*choose(11), Sequel::SubOptions);
        EXPECT_EQ(*choose(12), Sequel::NextEntry);
        EXPECT_EQ(*choose(20), Sequel::SeasonEnd);
    }

    std::vector<int> entriesOf(int savedSeasonId) const {
        std::vector<int> ids;
        for (const SavedEntry& entry : db->getSavedEntries(savedSeasonId))
            ids.push_back(entry.entryId);
        return ids;
    }

    // Entries and options share one list, in the order they were taken: {1, 10} is entry 1 and
    // then option 10. The story's entries have ids up to 4 and its options ids from 10, so the two
    // can be told apart.
    std::vector<int> pathOf(int savedEntryId) const {
        std::vector<int> ids;
        for (const GameDB::Step& step : db->getSavedPath(savedEntryId))
            ids.push_back(step.block.id);
        return ids;
    }

    std::optional<std::string> flag(int id) const { return db->flags()(id)->value; }

    /// Makes the save refuse one kind of write, such as the last of several.
    void refuse(const std::string& write) const {
        // The trigger is stored in the save file itself, so it outlasts restart() until it is
        // dropped. In SQLite, raise(fail) neither ends the transaction nor undoes its earlier
        // writes, so a clean result shows that GameDB rolled them back itself.
        test::runSql(folders.documents.path() / GameDB::kSaveFile,
                     "create trigger refusal before " + write + " begin select raise(fail, 'refused'); end");
    }

    // Members are destroyed in reverse, so GameDB goes before the storage it uses, and the storage
    // before the folders that hold its files.
    test::TestFolders folders;
    std::optional<test::TestStorage> storage;
    std::optional<GameDB> db;
    struct Killed {};
    /// Stands for the energy's document, with the payment that it notes until it is settled.
    struct Purse final : EnergyPurse {
        int energy = 10;
        std::optional<zm::CreditPayment> payment;
        Payment paying = Payment::Saved;
        /// Where a kill falls, as an exception that leaves the work of the call as the kill would.
        bool killAfterPaying = false;
        bool killBeforeSettling = false;
        /// Or at the write of that number, counting every payment, settlement and lasting change.
        int killAtWrite = 0;
        int writes = 0;

        void write() {
            // The count starts at 1, so a killAtWrite of 0 lets each write through.
            if (++writes == killAtWrite)
                throw Killed{};
        }
        /// The constants' costs of options; 1 for the others.
        std::map<int, int> costs;

        [[nodiscard]] int available() const override { return energy; }
        void change(int amount, bool lasting) override {
            // The write comes before the sum, so a kill here leaves the energy as it was. In pay()
            // the order is reversed, and a kill there leaves both the new energy and its note
            // behind.
            if (lasting)
                write();
            energy += amount;
        }
        Payment pay(int amount, const zm::PaymentNote& step) override {
            // The sum and its note are made together, before either kill, so the next start can
            // tell what was paid for. Failed and NotSaving leave the energy alone here; the caller
            // learns of it from the result.
            if (paying == Payment::Saved) {
                energy += amount;
                payment = {.name = "energy", .quantity = amount, .work = step};
            }
            if (killAfterPaying)
                throw Killed{};
            write();
            return paying;
        }
        [[nodiscard]] std::optional<zm::CreditPayment> unsettledPayment() const override { return payment; }
        void settlePayment(bool kept) override {
            if (killBeforeSettling)
                throw Killed{};
            write();
            // Undoing subtracts the signed quantity: a cost of 3 is noted as -3, so the energy
            // goes from 7 back to 10. The note is cleared in either case, which makes a second
            // settlement change nothing.
            if (payment && !kept)
                energy -= payment->quantity;
            payment.reset();
        }
        [[nodiscard]] int costOfOption(int optionId) const override {
            const auto cost = costs.find(optionId);
            return cost == costs.end() ? 1 : cost->second;
        }
    };
    Purse purse;
    // Short names for the purse's fields. They have to be declared after the purse that they are
    // bound to.
    int& energy = purse.energy;
    std::optional<zm::CreditPayment>& payment = purse.payment;
    EnergyPurse::Payment& paying = purse.paying;
    bool& killAfterPaying = purse.killAfterPaying;
    bool& killBeforeSettling = purse.killBeforeSettling;
};

TEST_F(GameDBTest, SeedsOnceAndKeepsProgressOverARestart) {
    const auto seasons = db->getSavedSeasons();
    ASSERT_EQ(seasons.size(), 2U);
    EXPECT_FALSE(seasons[0].locked);
    EXPECT_TRUE(seasons[1].locked);
    EXPECT_THAT(entriesOf(1), ElementsAre(1));

    ASSERT_TRUE(db->setSeen(1, true));
    EXPECT_EQ(*choose(10, 3), Sequel::NextEntry);
    // Closes the connections before another one writes to the shipped story.
    storage->services().engine.events().dispatch(DBConnection{DBConnection::Type::Close});
    test::runSql(folders.resources.path() / "assets/Database/data.sqlite",
                 "insert into season (id) values (3)");
    restart();

    EXPECT_EQ(energy, 7);
    // The third season was added to the story after the save had been seeded, and a save that
    // already has its seasons is not seeded again.
    EXPECT_EQ(db->getSavedSeasons().size(), 2U);
    EXPECT_THAT(entriesOf(1), ElementsAre(1, 2));
    EXPECT_THAT(pathOf(1), ElementsAre(1, 10));
    EXPECT_EQ(db->getSavedEntry(1)->nextSavedEntryId, 2);
    EXPECT_TRUE(db->getSavedEntry(1)->seen);
}

TEST_F(GameDBTest, EndingASeasonOpensTheNextWithAGiftJudgedAfterThePayment) {
    energy = 3;
    // The three decisions take the energy from 3 to 0. The gift is weighed only then, so it is
    // given and leaves 1; weighed before the last payment, it would have met an energy of 1.
    playFirstSeason();

    EXPECT_THAT(entriesOf(1), ElementsAre(1, 3));
    EXPECT_EQ(flag(kCourage), "2");
    EXPECT_TRUE(db->getSeasonComplete(1));
    EXPECT_FALSE(db->getSavedSeason(2)->locked);
    EXPECT_THAT(entriesOf(2), ElementsAre(4));
    EXPECT_EQ(energy, 1);

    // Neither the last season nor a season completed again gives anything.
    EXPECT_EQ(*choose(40), Sequel::SeasonEnd);
    EXPECT_TRUE(db->setSeasonComplete(1, purse));
    EXPECT_EQ(energy, 0);
    EXPECT_THAT(entriesOf(2), ElementsAre(4));
}

TEST_F(GameDBTest, ChangingDestinyForgetsOnlyWhatCameAfter) {
    playFirstSeason();
    ASSERT_TRUE(choose(40));

    ASSERT_TRUE(db->changeDestiny(1, {Block::Kind::Option, 11}));
    EXPECT_THAT(pathOf(1), ElementsAre(1, 11));
    EXPECT_THAT(entriesOf(1), ElementsAre(1));
    // Forgetting entry 3 also forgets the season that its option opened, down to entry 4.
    EXPECT_THAT(entriesOf(2), ElementsAre());
    EXPECT_EQ(flag(kDoor), "right");
    // Option 11 stays and with it the 'right' of flag 1, while the two points of options 12 and 20
    // are taken off flag 2 again. Season 1 still counts as complete, although season 2 is locked
    // once more.
    EXPECT_EQ(flag(kCourage), "0");
    EXPECT_TRUE(db->getSeasonComplete(1));
    EXPECT_TRUE(db->getSavedSeason(2)->locked);
    EXPECT_FALSE(db->getSeasonComplete(2));

    ASSERT_TRUE(db->changeDestiny(1, {Block::Kind::Entry, 1}));
    EXPECT_EQ(flag(kDoor), std::nullopt);
    // Nothing comes after entry 1 any longer, so there is nothing to forget and the call is
    // refused.
    EXPECT_FALSE(db->changeDestiny(1, {Block::Kind::Entry, 1}));

    ASSERT_TRUE(choose(10));
    ASSERT_TRUE(choose(20));
    EXPECT_THAT(entriesOf(1), ElementsAre(1, 2));
    EXPECT_THAT(entriesOf(2), ElementsAre(4));
    // Six decisions at 1 each have been paid from 10. The rewinds gave nothing back, and opening
    // season 2 again brought no gift.
    EXPECT_EQ(energy, 4);
}

TEST_F(GameDBTest, RefusesAnOptionThatIsNotOnOfferOrLeadsNowhere) {
    // Option 12 belongs to option 11, which has not been taken yet. Later, option 11 is refused
    // because it has been taken, and option 13 because its next group, 99, has no entry. Only the
    // accepted decision costs energy, hence 9.
    EXPECT_FALSE(choose(12));
    ASSERT_TRUE(choose(11));
    EXPECT_FALSE(choose(11));
    EXPECT_FALSE(choose(13));

    EXPECT_THAT(pathOf(1), ElementsAre(1, 11));
    EXPECT_EQ(flag(kCourage), std::nullopt);
    EXPECT_EQ(energy, 9);
}

TEST_F(GameDBTest, ADecisionThatCannotBeSavedWholeLeavesNoTraceAndCostsNothing) {
    // Option 10 leads to a new entry, so the decision's option and flag are at stake along with
    // the refused insert. None of them may remain, and the energy must be back at 10.
    refuse("insert on savedentry");

    EXPECT_FALSE(choose(10));
    restart();

    EXPECT_THAT(pathOf(1), ElementsAre(1));
    EXPECT_EQ(db->getSavedOptionByOption(10, 1), std::nullopt);
    EXPECT_EQ(flag(kDoor), std::nullopt);
    EXPECT_EQ(energy, 10);
}

TEST_F(GameDBTest, AKillBetweenTheEnergyAndTheDecisionIsSettledAtTheNextStart) {
    purse.costs[10] = 3;
    // The uncommitted round has to come first: it ends with the path and the energy as they began,
    // so option 10 is still on offer for the second. There the decision is in the save when the
    // kill comes, so the payment stands and 7 remains.
    for (const bool committed : {false, true}) {
        SCOPED_TRACE(committed);
        (committed ? killBeforeSettling : killAfterPaying) = true;
        EXPECT_THROW(static_cast<void>(choose(10, 3)), Killed);
        killAfterPaying = killBeforeSettling = false;
        ASSERT_TRUE(payment);
        restart();
        db->settlePayment(purse);

        EXPECT_EQ(payment, std::nullopt);
        EXPECT_EQ(pathOf(1).size(), committed ? 2U : 1U);
        EXPECT_EQ(energy, committed ? 7 : 10);
        db->settlePayment(purse);
        EXPECT_EQ(energy, committed ? 7 : 10) << "settled twice";
    }
}

/// A kill at each write of the energy, then a start: the next season is open with its gift, or neither.
TEST_F(GameDBTest, TheNewSeasonsGiftAndItsOpeningGoTogetherThroughAKill) {
    struct Case {
        const char* how;
        std::function<void()> opening;
        /// The energy before, and after the gift.
        int before;
        int gifted;
    };
    const Case cases[] = {
        {"by the decision that ends the season, taking the last energy", [&] { std::ignore = choose(20); }, 1,
         1},
        {"by an entry without options", [&] { std::ignore = db->setSeasonComplete(1, purse); }, 0, 1},
    };
    const auto startAfresh = [&] {
        db.reset();
        storage.reset();
        // The file can go only after GameDB and its storage have been closed, or the old
        // connection would still hold it.
        std::filesystem::remove(folders.documents.path() / GameDB::kSaveFile);
        restart();
    };
    for (const auto& [how, opening, before, gifted] : cases) {
        // Each round moves the kill one write later. The round in which the opening runs to its
        // end has gone past its last write; it must leave the season open, and it ends the loop.
        for (int kill = 1;; ++kill) {
            SCOPED_TRACE(fmt::format("{}, a kill at write {}", how, kill));
            startAfresh();
            // Option 20 is on offer only once 11 and 12 have led to entry 3. These two are played
            // before the counter is reset, so their writes are not among those numbered.
            if (std::string_view(how).starts_with("by the decision")) {
                ASSERT_TRUE(choose(11));
                ASSERT_TRUE(choose(12));
            }
            energy = before;
            purse.writes = 0;
            purse.killAtWrite = kill;
            bool killed = false;
            try {
                opening();
            } catch (const Killed&) {
                killed = true;
            }
            // Switched off before the restart, as settling is a write too and would otherwise be
            // killed in its turn.
            purse.killAtWrite = 0;
            restart();
            db->settlePayment(purse);
            const bool open = !db->getSavedSeason(2)->locked;
            // By the decision, 1 energy is spent and 1 is given, so both outcomes come to 1. A
            // season opened without its gift would show 0, and a gift kept along with the returned
            // cost would show 2.
            EXPECT_EQ(energy, open ? gifted : before)
                << (open ? "open without its gift" : "a gift without its season");
            if (!killed) {
                EXPECT_TRUE(open);
                break;
            }
        }
    }
    // A gift that can't be saved holds the season back, as a decision's cost does.
    startAfresh();
    energy = 0;
    paying = EnergyPurse::Payment::Failed;
    EXPECT_FALSE(db->setSeasonComplete(1, purse));
    EXPECT_TRUE(db->getSavedSeason(2)->locked);
    EXPECT_EQ(energy, 0);
}

/// What the credits' document may hold as a payment, edited: only the cost of the decision that it names,
/// or that cost with a season's gift, or a season's gift alone, is given back.
TEST_F(GameDBTest, APaymentOfAnAmountThatNoStepHasChangesNothingAtTheNextStart) {
    purse.costs[10] = 3;
    const zm::PaymentNote decision{{"savedEntryId", 1}, {"optionId", 10}};
    const zm::PaymentNote season{{"savedSeasonId", 1}};
    struct Case {
        zm::PaymentNote work;
        int quantity;
        int given;
    };
    // Option 10 costs 3, and the save holds neither the decision nor the season's end. So -3 is
    // given back whole, -2 is that cost with a gift of 1 and gives back 2, and a gift of 1 alone
    // is taken away again. Other amounts, and notes that don't name a whole step, move no energy.
    const Case cases[] = {
        {decision, -3, 3}, {decision, -2, 2},
        {decision, 5, 0},  {decision, -1000, 0},
        {decision, 0, 0},  {season, 1, -1},
        {season, 5, 0},    {season, -3, 0},
        {{}, -3, 0},       {{{"optionId", 10}}, -3, 0},
    };
    for (const auto& [work, quantity, given] : cases) {
        SCOPED_TRACE(fmt::format("{} for {} entries of a note", quantity, work.size()));
        energy = 10;
        payment = zm::CreditPayment{.name = "energy", .quantity = quantity, .work = work};
        restart();
        db->settlePayment(purse);
        EXPECT_EQ(energy, 10 + given);
        // A note that is turned down is cleared as well, so it does not come up again at the next
        // start.
        EXPECT_EQ(payment, std::nullopt);
    }
}

TEST_F(GameDBTest, EnergyThatCantBeSavedRefusesTheStepOrPlaysItInMemoryWithTheSave) {
    using enum EnergyPurse::Payment;
    struct Case {
        const char* step;
        std::function<bool()> take;
        std::function<bool()> taken;
        /// The energy before, and after the step.
        int before;
        int after;
    };
    const Case cases[] = {
        {"a decision", [&] { return choose(10, 3).ok(); }, [&] { return pathOf(1).size() == 2; }, 10, 7},
        {"a season's end with its gift", [&] { return db->setSeasonComplete(1, purse).ok(); },
         [&] { return !db->getSavedSeason(2)->locked; }, 0, 1},
    };
    for (const auto& [step, take, taken, before, after] : cases) {
        for (const EnergyPurse::Payment paid : {Failed, NotSaving}) {
            // Failed refuses the step. NotSaving lets it be played with nothing written, and the
            // energy then moves through change(), because pay() leaves it alone.
            const bool played = paid == NotSaving;
            SCOPED_TRACE(fmt::format("{} while the energy {}", step,
                                     played ? "can't be saved in this run" : "fails to be saved"));
            restart();
            paying = paid;
            energy = before;
            EXPECT_EQ(take(), played);
            EXPECT_EQ(taken(), played);
            EXPECT_EQ(energy, played ? after : before);

            paying = Saved;
            // The purse outlives the restart, so the energy that the unsaved step used is put back
            // by hand, as a document that was not written would still hold it.
            energy = before;
            restart();
            EXPECT_FALSE(taken()) << "a step was kept without its energy";
        }
    }
}

TEST_F(GameDBTest, AChangeReachesTheDiskWithTheDecisionAfterItOrNotAtAll) {
    using enum EnergyPurse::Payment;
    playFirstSeason();
    const int before = energy;
    // How the decision after the change goes: refused, played in memory with the change, or never taken.
    for (const std::optional<EnergyPurse::Payment> paid :
         {std::optional(Failed), std::optional(NotSaving), std::optional<EnergyPurse::Payment>()}) {
        SCOPED_TRACE(paid ? static_cast<int>(*paid) : -1);
        restart();
        ASSERT_TRUE(db->changeDestiny(1, {Block::Kind::Entry, 1}));
        // The rewind is held back for the decision that follows it, yet reads through the same
        // GameDB already show its result.
        EXPECT_THAT(pathOf(1), ElementsAre(1)) << "a read misses the change that waits";
        if (paid) {
            paying = *paid;
            EXPECT_EQ(choose(10, 3).ok(), paid == NotSaving);
            EXPECT_FALSE(db->isChanging());
            // Refused, the decision takes the rewind down with it and the old path returns. Played
            // in memory, both hold: option 10 sets 'left', so entry 2 follows instead of entry 3.
            const std::vector<int> path = paid == NotSaving ? std::vector{1, 10} : std::vector{1, 11, 12};
            EXPECT_EQ(pathOf(1), path);
            // In memory the change is played again before the decision: the old branch's day is gone.
            const std::vector<int> days = paid == NotSaving ? std::vector{1, 2} : std::vector{1, 3};
            EXPECT_EQ(entriesOf(1), days);
            EXPECT_EQ(energy, paid == NotSaving ? before - 3 : before);
            paying = Saved;
        }
        energy = before;
        restart();
        EXPECT_THAT(pathOf(1), ElementsAre(1, 11, 12)) << "the change reached the disk without the decision";
        EXPECT_THAT(entriesOf(1), ElementsAre(1, 3));
        EXPECT_TRUE(db->getSeasonComplete(1));
    }
    // Left undecided, it is kept as it is.
    ASSERT_TRUE(db->changeDestiny(1, {Block::Kind::Entry, 1}));
    // With no decision to carry it, the rewind is written by this call alone, which the restart
    // then confirms.
    ASSERT_TRUE(db->keepChange());
    restart();
    EXPECT_THAT(pathOf(1), ElementsAre(1));
}

TEST_F(GameDBTest, AStepWhoseCommitFailsAfterItsCommitPointIsKeptAndPaidForAsOne) {
    // Each step, from the saves that `before` leaves, as the save holds it once it is taken.
    struct Case {
        const char* step;
        std::function<void()> before;
        std::function<bool()> take;
        std::vector<int> path;
        int paid;
    };
    const Case cases[] = {
        {"a decision", [] {}, [&] { return choose(10, 3).ok(); }, {1, 10}, 3},
        {"a decision after a change",
         [&] { playFirstSeason(); },
         [&] {
             EXPECT_TRUE(db->changeDestiny(1, {Block::Kind::Entry, 1}));
             return choose(10, 3).ok();
         },
         {1, 10},
         3},
        {"a change kept alone",
         [&] { playFirstSeason(); },
         [&] {
             EXPECT_TRUE(db->changeDestiny(1, {Block::Kind::Entry, 1}));
             return db->keepChange().ok();
         },
         {1},
         0},
    };
    for (const Case& step : cases) {
        SCOPED_TRACE(step.step);
        db.reset();
        std::filesystem::remove(folders.documents.path() / GameDB::kSaveFile);
        restart();
        step.before();
        // Set after the preparation, so that only the step's own cost counts, whatever the first
        // season used.
        energy = 10;
        // Set up after the saves of `before`, so that the failure falls on the step under test and
        // not on a decision that prepares it.
        std::optional<test::FailingCommitSyncs> failing(std::in_place, std::string(GameDB::kSaveFile), 1);
        restart();
        EXPECT_TRUE(step.take()) << "told as failed, though it landed";
        // Shows that the failure was really met; without it, a step that made no sync would pass
        // and prove nothing.
        EXPECT_EQ(failing->failed(), 1);
        failing.reset();
        EXPECT_EQ(energy, 10 - step.paid) << "the energy of a step that landed was given back";
        EXPECT_EQ(payment, std::nullopt);
        EXPECT_FALSE(db->isChanging());
        restart();
        EXPECT_EQ(pathOf(1), step.path);
    }
}

TEST_F(GameDBTest, ASeenMarkMadeWhileAChangeWaitsOutlastsItsRollback) {
    using enum EnergyPurse::Payment;
    playFirstSeason();
    ASSERT_TRUE(db->changeDestiny(1, {Block::Kind::Entry, 1}));
    // The mark is made while the rewind is still unsaved. The decision's failure rolls the rewind
    // back, and the mark must survive that both in memory and on disk.
    ASSERT_TRUE(db->setSeen(1, true));
    paying = Failed;
    EXPECT_FALSE(choose(10, 3));

    EXPECT_TRUE(db->getSavedEntry(1)->seen);
    restart();
    EXPECT_TRUE(db->getSavedEntry(1)->seen) << "the mark was undone with the change";
    EXPECT_THAT(pathOf(1), ElementsAre(1, 11, 12));
}

TEST_F(GameDBTest, TheSeasonsEndKeepsTheChangeThatWaitsFirst) {
    playFirstSeason();
    ASSERT_TRUE(db->changeDestiny(1, {Block::Kind::Option, 11}));
    // The day after it is gone, and so is the season's next; its end is a step of its own.
    ASSERT_TRUE(db->setSeasonComplete(1, purse));
    EXPECT_FALSE(db->isChanging());
    restart();
    EXPECT_THAT(pathOf(1), ElementsAre(1, 11)) << "the change was not kept";
    EXPECT_THAT(entriesOf(2), ElementsAre(4));
}

TEST_F(GameDBTest, ARewindThatFailsAtItsLastStepChangesNothing) {
    playFirstSeason();
    // The rewind has to lock season 2 again, which is an update of savedseason. With that refused,
    // the entries, options and flags it has already dealt with must come back.
    refuse("update on savedseason");

    EXPECT_FALSE(db->changeDestiny(1, {Block::Kind::Entry, 1}));

    EXPECT_THAT(pathOf(1), ElementsAre(1, 11, 12));
    EXPECT_THAT(entriesOf(1), ElementsAre(1, 3));
    EXPECT_EQ(flag(kCourage), "2");
}

TEST_F(GameDBTest, ASeedingOrAnUnlockThatFailsAtItsLastWriteLeavesNothingHalfDone) {
    db.reset();
    storage.reset();
    test::runSql(folders.documents.path() / GameDB::kSaveFile,
                 "delete from savedentry; delete from savedseason; delete from currentsavedgame;"
                 "delete from savedgame");
    refuse("insert on savedentry");
    restart();
    // The seeding writes its seasons as well as the first entry. Seasons left behind without that
    // entry would pass for a seeded save, so there must be none, and the next start can seed in
    // full.
    EXPECT_THAT(db->getSavedSeasons(), testing::IsEmpty());

    test::runSql(folders.documents.path() / GameDB::kSaveFile, "drop trigger refusal");
    restart();
    EXPECT_EQ(db->getSavedSeasons().size(), 2U);
    EXPECT_THAT(entriesOf(1), ElementsAre(1));

    refuse("insert on savedentry");
    EXPECT_FALSE(db->setSeasonComplete(1, purse));
    EXPECT_FALSE(db->getSeasonComplete(1));
    EXPECT_TRUE(db->getSavedSeason(2)->locked);
    EXPECT_EQ(energy, 10);
}

TEST_F(GameDBTest, AFirstStartOnAFullDiskCanBePlayedAndIsCopiedAtTheNext) {
    db.reset();
    storage.emplace(folders);
    const auto saveFile = folders.documents.path() / GameDB::kSaveFile;
    std::filesystem::remove(saveFile);
    {
        const test::FullDisk full(100);
        // Built here and not by restart(), which would also replace the storage whose troubles are
        // read below.
        db.emplace(storage->services().databases, storage->services().engine.events());
        EXPECT_TRUE(choose(10));
    }
    EXPECT_EQ(storage->services().databases.troubles().size(), 1U);
    EXPECT_FALSE(std::filesystem::exists(saveFile));

    restart();
    // The decision made on the full disk lived in memory only, so the new save begins at entry 1
    // again.
    EXPECT_THAT(entriesOf(1), ElementsAre(1));
    EXPECT_TRUE(std::filesystem::exists(saveFile));
}

TEST_F(GameDBTest, ClosesTheStoryWhileSuspendedAndNeedsNoSaveOnTheTelevision) {
    restart(GameDB::Mode::StoryOnly);
    // A reference to the open story, kept so that the test can see it close. The getOption() after
    // that shows that a closed story still answers.
    const zm::Database& story = storage->services().databases.openShipped(GameDB::kStoryFile);
    ASSERT_TRUE(db->getEntry(1));

    storage->services().engine.events().dispatch(DBConnection{DBConnection::Type::Close});
    EXPECT_FALSE(story.isOpen());
    EXPECT_EQ(db->getOption(10)->setsFlagValue, "left");
    EXPECT_THROW(std::ignore = db->getSavedSeasons(), Error);
}

TEST_F(GameDBTest, TextsFallBackToEnglishAndThenToTheirKey) {
    storage->services().i18n.setLocale("pt-BR");
    const I18nDB texts(storage->services().databases, storage->services().i18n);

    // The locale pt-BR finds the Portuguese text of the title. Option 10 has none, so its English
    // text is used, and a text without a row gives its key, put together from the season, the
    // kind, the id and the text's name.
    EXPECT_EQ(texts.tdb(1, {Block::Kind::Entry, 1}, StoryText::Title), "Porta");
    EXPECT_EQ(texts.tdb(1, {Block::Kind::Option, 10}, StoryText::Text), "Left");
    EXPECT_EQ(texts.tdb(1, {Block::Kind::Entry, 1}, StoryText::Notification), "");
    EXPECT_EQ(texts.tdb(2, {Block::Kind::Entry, 12}, StoryText::Title), "Season2Entry12Title");
}

} // namespace
} // namespace mw::game
