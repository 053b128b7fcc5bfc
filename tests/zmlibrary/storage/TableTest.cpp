/*
 * Exercises the SQLite tables and the handling of save files on real files in scratch folders.
 * Shelf and Jar are the rows, and kSchema is written as the shipped save that the saves get their
 * tables from. The first tests keep one save open and check values, transactions and failed
 * writes. The later ones start the game again and again over a save that was killed, damaged,
 * locked or made read-only, and check what was kept. Errors arrive as texts in hits, while what
 * the player must be told arrives as a list of SaveTrouble.
 */
#include "base/Json.h"
#include "support/engine/FullDisk.h"
#include "support/engine/ScratchFiles.h"
#include "support/storage/HeldLock.h"
#include "support/storage/TestStorage.h"
#include "zmlibrary/storage/sql/TableExtras.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>

namespace mw::zm {
namespace {

using test::HeldLock;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using namespace std::chrono_literals;

// The parent row. The schema makes its name unique, so creating a second shelf of the same name
// fails, which the transaction test uses as a mishap.
struct Shelf : Persistent {
    int id = 0;
    std::string name;

    static constexpr std::string_view kTable = "shelf";
    static constexpr std::tuple kColumns{Column{"id", &Shelf::id}, Column{"name", &Shelf::name}};
};

// The child row, with a member for each kind of value under test: a nullable key, a Field that can
// be left out of a write, a boolean kept as text, a real number and a JSON document.
struct Jar : Persistent {
    int id = 0;
    std::optional<int> shelfId;
    // While untouched it is left out of the write, so an insert gets the schema's default of 7 and
    // an update keeps what is there. It can also be set to null or to a number.
    Field<int> order;
    bool sealed = false;
    double weight = 1;
    Json label;

    static constexpr std::string_view kTable = "jar";
    static constexpr std::tuple kColumns{Column{"id", &Jar::id},         Column{"shelf_id", &Jar::shelfId},
                                         Column{"order", &Jar::order},   Column{"sealed", &Jar::sealed},
                                         Column{"weight", &Jar::weight}, Column{"label", &Jar::label}};
};

// The check on weight turns away -1 but lets the text 'heavy' in, because SQLite ranks text above
// numbers. That gives the tests a row that can be stored but not read as a Jar. The name order is
// an SQL keyword and has to be quoted.
const std::string kSchema = R"(
    create table shelf (id integer primary key, name text unique);
    create table jar (id integer primary key, shelf_id integer, "order" integer default 7, sealed text,
                      weight real check (weight >= 0), label text);
    create index by_shelf on jar (shelf_id, "order" desc);)";

// Keeps the order of the rows, so that a matcher can check sorting as well as content.
template <class Row>
std::vector<int> idsOf(const std::vector<Row>& rows) {
    std::vector<int> ids;
    for (const Row& row : rows)
        ids.push_back(row.id);
    return ids;
}

struct SaveFolders : testing::Test, test::ScratchFiles {
    // Runs as a base class constructor, so the shipped file is there before the members of a
    // derived fixture open a save.
    SaveFolders() { test::runSql(resources.path() / "assets/Database/save.sqlite", kSchema); }

    Diagnostics diagnostics;
    std::vector<std::string> hits;
    // Declared after hits and diagnostics, so it is destroyed before them and the handler can't
    // write to a list that is gone.
    Subscription reporting =
        diagnostics.onError.connect([this](std::string_view hit, bool) { hits.emplace_back(hit); });
};

// Members are built in the order written: the tables need the database, which needs databases.
// Both tables share one database, so a transaction on it covers writes to either.
struct TableTest : SaveFolders {
    Databases databases{files, diagnostics};
    Database& database = databases.openSave<Shelf, Jar>("save.sqlite");
    Table<Shelf> shelves{database};
    Table<Jar> jars{database};
};

TEST_F(TableTest, ValuesKeepTheirStoredFormsAndComeBack) {
    Jar jar{.sealed = true, .weight = 1.0 / 3, .label = {{"herbs", {"sage", "rue"}}}};
    ASSERT_TRUE(jars.save(jar));
    // The next query connects again by itself, so the values below are read from the file and not
    // from the connection that wrote them.
    database.closeConnection();

    EXPECT_EQ(database.nrows({"select sealed from jar"}).at(0).at("sealed").as<std::string>(), "true");
    const Jar read = jars.find(jar.id).value();
    EXPECT_TRUE(read.sealed);
    // Numbers are written with 14 significant digits, so 1/3 comes back as 0.33333333333333 and
    // not as the double that was saved.
    EXPECT_EQ(read.weight, 0.33333333333333);
    EXPECT_EQ(read.label, jar.label);

    ASSERT_TRUE(database.execute(
        {"insert into jar (id, sealed) values (2, 'TRUE'); insert into jar (id, sealed) values (3, 'yes')"}));
    EXPECT_TRUE(jars.find(2)->sealed);
    // A word other than true reads as false here without an error, while TRUE in capitals still
    // counts.
    EXPECT_FALSE(jars.find(3)->sealed);
    // The insert gave no weight and the schema has no default for it, so the column is null and
    // the member keeps its own initial value of 1.
    EXPECT_EQ(jars.find(3)->weight, 1);
    EXPECT_THAT(hits, IsEmpty());
}

TEST_F(TableTest, AnUnsetFieldIsLeftAloneWhileAnEmptyOptionalIsNull) {
    Jar jar = *jars.create({.shelfId = 4});
    EXPECT_EQ(jars.find(jar.id)->order.value(), 7);

    jar.shelfId.reset();
    ASSERT_TRUE(jars.save(jar));
    EXPECT_EQ(jars.find(jar.id)->order.value(), 7);
    EXPECT_FALSE(jars.find(jar.id)->shelfId);

    jar.order = nullValue;
    ASSERT_TRUE(jars.save(jar));
    // A stored null reads back as unset. The default of 7 doesn't return, since SQLite applies it
    // only to an insert that leaves the column out.
    EXPECT_TRUE(jars.find(jar.id)->order.isUnset());
    jar.order = 2;
    ASSERT_TRUE(jars.save(jar));
    EXPECT_EQ(jars.getNumberOfRow(jars.equals(&Jar::order, 2)), 1);

    ASSERT_TRUE(jars.remove(jar));
    // Saving a jar whose row is gone succeeds but doesn't bring the row back, so the count stays
    // 0.
    ASSERT_TRUE(jars.save(jar));
    EXPECT_EQ(jars.getNumberOfRow(), 0);
}

TEST_F(TableTest, TextIsNeverTakenForSql) {
    // Pasted into a statement, this would close the value list and drop the table. It also holds
    // all three quote characters.
    const std::string name = "x'); drop table jar; -- \"`";
    const Shelf shelf = *shelves.create({.name = name});
    EXPECT_EQ(shelves.findFirstBy(&Shelf::name, name)->id, shelf.id);
    // Pasted in as a condition this would match the shelf. Taken as a key it matches none.
    EXPECT_FALSE(shelves.find("0 or 1=1"));
    EXPECT_FALSE(shelves.find(std::optional<int>()));
    EXPECT_THAT(hits, IsEmpty());

    // The column name is quoted too, with its backticks escaped, so it is looked up as one odd
    // name and the statement fails instead of matching rows.
    EXPECT_FALSE(shelves.select(SqlBuilder::AND({{"id`=1 or `id", 5}})));
    EXPECT_THAT(hits, ElementsAre(HasSubstr("no such column")));
}

TEST_F(TableTest, ChildrenOfANewParentGetItsKeyAndComeBackInKeyOrder) {
    ASSERT_TRUE(shelves.create({.id = 40, .name = "other"}));
    Shelf shelf{.name = "top"};
    // The third jar breaks the check on weight after the shelf and two jars have been written, so
    // there is something to roll back.
    std::vector<Jar> children{{.order = 1}, {.order = 2}, {.weight = -1}};
    EXPECT_EQ(shelves.save(shelf, &Jar::shelfId, children).error(),
              "exec failed: 19 - Abort due to constraint violation");
    // The rollback must reach the objects as well as the rows. Were they still marked as stored,
    // the second save below couldn't insert them.
    EXPECT_FALSE(shelf.stored || children[0].stored);
    EXPECT_EQ(shelves.getNumberOfRow() + jars.getNumberOfRow(), 1);

    children[2] = {.order = 3};
    ASSERT_TRUE(shelves.save(shelf, &Jar::shelfId, children));
    // One more than the shelf made with id 40. The failed save used up no key.
    EXPECT_EQ(shelf.id, 41);
    // The index by_shelf sorts order downwards, so a query that merely followed it would give 3,
    // 2, 1. Key order has to be asked for.
    EXPECT_THAT(idsOf(jars.findBy(&Jar::shelfId, 41)), ElementsAre(1, 2, 3));
    EXPECT_EQ(jars.last({"`order` < ?", {3}})->id, 2);
}

TEST_F(TableTest, ATransactionHappensWhollyOrNotAtAll) {
    ASSERT_TRUE(database.execute({"insert into jar (id, weight) values (1, 'heavy')"}));
    // Four ways to spoil a transaction: a duplicate name, a failed read that isn't even given the
    // transaction, a failed requirement, and an inner transaction dropped without a commit.
    const std::function<void(Transaction&)> mishaps[] = {
        [&](Transaction& transaction) { shelves.create({.name = "first"}, transaction); },
        [&](Transaction&) { EXPECT_FALSE(jars.find(1)); },
        [&](Transaction& transaction) { transaction.require(Failure{"no energy"}); },
        [&](Transaction&) { const Transaction givenUp(database); },
    };
    for (const auto& mishap : mishaps) {
        Transaction transaction(database);
        shelves.create({.name = "first"}, transaction);
        mishap(transaction);
        // Once spoilt, the transaction has later writes refused too, even one that isn't handed
        // it. Otherwise this shelf could be stored on its own.
        EXPECT_FALSE(shelves.create({.name = "second"}));
        EXPECT_FALSE(transaction.commit());
        EXPECT_EQ(shelves.getNumberOfRow(), 0);
    }
    EXPECT_THAT(hits, Contains("save.sqlite: jar.weight holds a value of the wrong type"));

    Transaction transaction(database);
    shelves.create({.name = "first"}, transaction);
    // Asking to close the connection in the middle of a transaction must not lose what was written
    // in it, so the commit still succeeds.
    database.closeConnection();
    EXPECT_TRUE(transaction.commit());
    EXPECT_EQ(shelves.getNumberOfRow(), 1);
}

TEST_F(TableTest, AFullDiskFailsTheWriteAtAnyPointAndLosesNothing) {
    ASSERT_TRUE(shelves.create({.name = "kept"}));
    bool written = false;
    // The room grows by 4000 a round until the commit succeeds, so the disk fills up at a later
    // point of the same work each time. The long name spreads that work over many pages.
    for (rlim_t room = 0; !written; room += 4000) {
        {
            const test::FullDisk full(room);
            Transaction transaction(database);
            shelves.create({.name = std::string(20'000, 'x')}, transaction);
            jars.create({}, transaction);
            written = transaction.commit().ok();
        }
        EXPECT_EQ(shelves.getNumberOfRow(), written ? 2 : 1) << room;
        EXPECT_EQ(jars.getNumberOfRow(), written ? 1 : 0) << room;
    }
    // Shows that the write failed in several rounds, and so at several points, before it went
    // through.
    EXPECT_GT(hits.size(), 5U);
}

TEST_F(TableTest, AShippedFileIsSharedReadOnlyAndNeverCreated) {
    Database& shipped = databases.openShipped("save.sqlite");
    EXPECT_EQ(&shipped, &databases.openShipped("save.sqlite"));
    EXPECT_THAT(Table<Shelf>(shipped).create({}).error(), HasSubstr("readonly"));
    // Code 14 is SQLite's answer for a file it can't open. A connection that may create files
    // would have made an empty one instead.
    EXPECT_THAT(Table<Shelf>(databases.openShipped("none.sqlite")).select().error(),
                HasSubstr("Failed to establish_connection: Code: 14"));
    EXPECT_FALSE(files.exists("assets/Database/none.sqlite"));
}

TEST(TableExtras, JoinsAfterFilteringAndCyclesThroughAPrefix) {
    const TableExtras::TextMap map{{"a", "1"}, {"b", "2"}};
    const TableExtras::Filters renameA{.key = [](const std::string& key) { return key == "a" ? "z" : key; }};
    // Renaming a to z moves the entry behind b, as the pairs are sorted by their new keys. twostr
    // below keeps the map's own order and gives z before b.
    EXPECT_EQ(TableExtras::fullconcat(map, "=", ",", renameA), "b=2,z=1");
    EXPECT_THAT(TableExtras::twostr(map, ",", ";", renameA), testing::Pair("z,b", "1;2"));
    const auto next = TableExtras::cycle(std::vector{7, 8, 9}, 2);
    // A braced list is evaluated from left to right, so the calls come in order. Only the first 2
    // of the 3 elements take part: 7, 8, then 7 again.
    EXPECT_THAT((std::vector{next(), next(), next()}), ElementsAre(7, 8, 7));
}

// Each call of play() has Databases of its own, gone when it returns, so two calls are two runs of
// the game. An answer of 1 means that the save was begun afresh, and one more than last time that
// it was kept. runs counts on through a test, as shelf names must differ.
struct SaveRecoveryTest : SaveFolders {
    /// Starts the game, adds a shelf, tells the player of any trouble and answers how many shelves there are
    /// then.
    int play() {
        Databases databases(files, diagnostics);
        Table<Shelf> shelves(databases.openSave<Shelf, Jar>("save.sqlite"));
        EXPECT_TRUE(shelves.create({.name = std::to_string(++runs)}));
        shelves.database().closeConnection();
        troubles = databases.troubles();
        // Copied out first, because telling clears the list. Without this call the same troubles
        // would be noted again at the next start.
        databases.told();
        return shelves.getNumberOfRow();
    }

    int runs = 0;
    std::vector<SaveTrouble> troubles;
};

TEST_F(SaveRecoveryTest, AKillKeepsWhatWasCommittedAndNothingElse) {
    play();
    // The child dies by SIGKILL, so no destructor runs, nothing is rolled back and the journal
    // stays behind. The parent waits for it before looking at the files.
    if (::fork() == 0) {
        Databases databases(files, diagnostics);
        Table<Shelf> shelves(databases.openSave<Shelf>("save.sqlite"));
        static_cast<void>(shelves.create({.name = "committed"}));
        Transaction transaction(shelves.database());
        // More than the page cache holds, so that the file itself is half written.
        shelves.create({.name = std::string(4'000'000, 'x')}, transaction);
        std::raise(SIGKILL);
    }
    ::wait(nullptr);
    // Proves that the kill struck in the middle of a write. Without a journal the test would show
    // nothing.
    ASSERT_TRUE(files.exists("save.sqlite-journal", Directory::Documents));
    // The shelf of the first play, the committed one and the one added now. The unfinished one has
    // been rolled back.
    EXPECT_EQ(play(), 3);
    EXPECT_THAT(troubles, IsEmpty());
    EXPECT_FALSE(files.exists("save.sqlite.unplayed", Directory::Documents));
}

TEST_F(SaveRecoveryTest, AJournalOfAnotherFileIsSetAsideWithTheSaveAsItWasBeforeItIsPlayedBack) {
    play();
    // Makes a real journal, but one that belongs to other.sqlite. Laid beside the sound save, it
    // would be played back into a file it doesn't fit.
    if (::fork() == 0) {
        Database other(documents.path() / "other.sqlite", {});
        static_cast<void>(other.execute({"create table other (text)"}));
        Transaction transaction(other);
        static_cast<void>(other.execute({"insert into other values (?)", {std::string(4'000'000, 'x')}}));
        std::raise(SIGKILL);
    }
    ::wait(nullptr);
    const std::string journal = documents.read("other.sqlite-journal");
    const std::string save = documents.read("save.sqlite");
    documents.write("save.sqlite-journal", journal);

    EXPECT_EQ(play(), 1);
    ASSERT_EQ(troubles.size(), 1U);
    EXPECT_EQ(troubles[0].kind, SaveTrouble::Kind::SetAside);
    // The copy has to be taken before the journal is played back, since playback changes the file.
    // Comparing inside EXPECT_TRUE keeps megabytes of binary out of a failure message.
    EXPECT_TRUE(documents.read(troubles[0].keptAs) == save);
    EXPECT_TRUE(documents.read(troubles[0].keptAs + "-journal") == journal);
    EXPECT_FALSE(files.exists("save.sqlite.unplayed", Directory::Documents));
}

TEST_F(SaveRecoveryTest, EveryUnreadableSaveIsKeptUnderANameOfItsOwn) {
    play();
    const std::string sound = documents.read("save.sqlite");
    // Done after the sound copy was read, so only the first damaged sample holds this row. SQLite
    // reads that file without complaint; just the type of the value is wrong.
    test::runSql(documents.path() / "save.sqlite", "insert into jar (weight) values ('heavy')");
    // The last sample keeps its size and its header: 64 bytes from offset 4096 on are overwritten
    // with x.
    const std::string damaged[] = {
        documents.read("save.sqlite"), "", "not a database, whatever its name says",
        sound.substr(0, sound.size() / 2), std::string(sound).replace(4096, 64, 64, 'x')};
    std::vector<std::string> kept;
    for (const std::string& bytes : damaged) {
        documents.write("save.sqlite", bytes);
        EXPECT_EQ(play(), 1);
        ASSERT_EQ(troubles.size(), 1U);
        EXPECT_EQ(troubles[0].kind, SaveTrouble::Kind::SetAside);
        kept.push_back(troubles[0].keptAs);
    }
    // Compared after all the rounds, so that a later copy written over an earlier one would show.
    for (std::size_t i = 0; i < kept.size(); ++i)
        EXPECT_TRUE(documents.read(kept[i]) == damaged[i]) << kept[i];
    EXPECT_EQ(play(), 2);
}

TEST_F(SaveRecoveryTest, WhatWasSetAsideIsNotedAgainAtEveryStartUntilThePlayerIsTold) {
    play();
    documents.write("save.sqlite", "not a database, whatever its name says");
    // The first start sets the file aside and begins a new save. The second finds that save in
    // order, so it can know of the trouble only from the record on disk.
    for (int start = 0; start < 2; ++start) {
        // Each run is killed before the player could be told.
        Databases databases(files, diagnostics);
        static_cast<void>(databases.openSave<Shelf, Jar>("save.sqlite"));
    }
    EXPECT_EQ(play(), 1);
    ASSERT_EQ(troubles.size(), 1U);
    EXPECT_EQ(troubles[0].kind, SaveTrouble::Kind::SetAside);
    EXPECT_EQ(troubles[0].name, "save.sqlite");
    EXPECT_EQ(documents.read(troubles[0].keptAs), "not a database, whatever its name says");
    // The play before this one told the player, so the record is spent. Its new save was kept,
    // which makes two shelves.
    EXPECT_EQ(play(), 2);
    EXPECT_THAT(troubles, IsEmpty());
}

TEST_F(SaveRecoveryTest, ADamagedSaveWhoseRecordCantBeWrittenStaysWhereItIsAndIsToldAllTheSame) {
    play();
    documents.write("save.sqlite", "not a database, whatever its name says");
    {
        // The disk is full: the record of what is untold can't be written, and the copy could be lost.
        const test::FullDisk full;
        Databases databases(files, diagnostics);
        static_cast<void>(databases.openSave<Shelf, Jar>("save.sqlite"));
        // As a document is tried again at each read; it is told once.
        EXPECT_FALSE(
            databases.setAside("save.sqlite", Directory::Documents, Databases::Telling::ToThePlayer));
        // Counts this one kind and lets other troubles stand beside it in the list.
        EXPECT_THAT(
            databases.troubles(),
            testing::Contains(testing::Field(&SaveTrouble::kind, SaveTrouble::Kind::SetAside)).Times(1));
    }
    EXPECT_EQ(documents.read("save.sqlite"), "not a database, whatever its name says");
    EXPECT_FALSE(files.exists("save.sqlite.damaged", Directory::Documents));

    // With room again, the next start sets it aside as ever.
    EXPECT_EQ(play(), 1);
    ASSERT_EQ(troubles.size(), 1U);
    EXPECT_EQ(troubles[0].kind, SaveTrouble::Kind::SetAside);
    EXPECT_EQ(documents.read(troubles[0].keptAs), "not a database, whatever its name says");
}

TEST_F(SaveRecoveryTest, ARecordOfWhatIsUntoldThatCantBeReadIsSetAsideAndTellsEveryCopyItMayHaveNamed) {
    const std::filesystem::path record = documents.path() / UntoldRecord::kFile;
    // The text is captured by value, because the returned function runs later, in the loop below,
    // when the argument is gone.
    const auto writes = [&](std::string text) {
        return [&, text] { documents.write(UntoldRecord::kFile, text); };
    };
    std::string oversized = "[";
    // Whole entries are added until the text is past the limit, then a last one closes the list.
    // It is well-formed JSON, so its size alone is what gets it refused.
    while (oversized.size() <= UntoldRecord::kLargest)
        oversized += R"({"name": "save.sqlite", "keptAs": "save.sqlite.damaged"}, )";
    oversized += R"({"name": "save.sqlite"}])";
    const struct {
        const char* name;
        std::function<void()> make;
    } damaged[] = {
        {"garbage", writes("\x5a\x5a\x5a\x5a")},
        {"an object", writes(R"({"name": "save.sqlite", "keptAs": "save.sqlite.damaged"})")},
        {"a list cut short", writes(R"([{"name": "save.sqlite", "keptAs": "save.sq)")},
        {"an empty list", writes("[]")},
        {"a list of numbers", writes("[1, 2]")},
        {"too deep", writes(std::string(1'000, '[') + std::string(1'000, ']'))},
        {"too large, though sound", writes(oversized)},
        {"a folder", [&] { std::filesystem::create_directories(record / "inside"); }},
    };
    for (const auto& [name, make] : damaged) {
        SCOPED_TRACE(name);
        // Each kind of damage starts from an empty folder, or copies set aside in an earlier round
        // would be told again.
        std::filesystem::remove_all(documents.path());
        std::filesystem::create_directories(documents.path());
        play();
        // With the record unreadable, the copies themselves are the only evidence. The save's name
        // is what stands before .damaged, so other.db.damaged-2 is told as a copy of other.db.
        documents.write("save.sqlite.damaged", "an old copy");
        documents.write("other.db.damaged-2", "another");
        make();
        // Taken before the start moves the record away. Comparing it afterwards shows that a
        // folder was moved as a folder and not replaced by a file.
        const auto kind = std::filesystem::symlink_status(record).type();
        const auto tellsTheCopies = [](const std::vector<SaveTrouble>& noted) {
            using testing::Field;
            EXPECT_THAT(noted, Contains(AllOf(Field(&SaveTrouble::name, "save.sqlite"),
                                              Field(&SaveTrouble::keptAs, "save.sqlite.damaged"))));
            EXPECT_THAT(noted, Contains(AllOf(Field(&SaveTrouble::name, "other.db"),
                                              Field(&SaveTrouble::keptAs, "other.db.damaged-2"))));
        };
        {
            // Building Databases is enough to read the record, before any save is opened. Nothing
            // is told here, so the next start has to note the copies again.
            const Databases databases(files, diagnostics);
            tellsTheCopies(databases.troubles());
        }
        EXPECT_EQ(std::filesystem::symlink_status(documents.path() / "untoldSetAside.json.damaged").type(),
                  kind);
        // What stands in its place is a good record, which is read until the player is told, and which takes
        // what is set aside after it.
        documents.write("save.sqlite", "not a database, whatever its name says");
        EXPECT_EQ(play(), 1);
        tellsTheCopies(troubles);
        // The plain name is taken by the old copy, so this one gets a number and the old one isn't
        // overwritten.
        EXPECT_THAT(troubles, Contains(testing::Field(&SaveTrouble::keptAs, "save.sqlite.damaged-2")));
        play();
        EXPECT_THAT(troubles, IsEmpty());
    }
}

TEST_F(SaveRecoveryTest, AFolderOrAPipeInASavesPlaceIsKeptAsideUnopened) {
    const std::filesystem::path save = documents.path() / "save.sqlite";
    const std::function<void()> others[] = {
        [&] { std::filesystem::create_directories(save / "inside"); },
        // Opening it would wait for a writer that never comes.
        [&] { ASSERT_EQ(::mkfifo(save.c_str(), 0644), 0); },
    };
    for (const auto& other : others) {
        std::filesystem::remove_all(save);
        other();
        const auto kind = std::filesystem::symlink_status(save).type();
        // Has to answer without opening the path, or the test would hang on the pipe.
        EXPECT_FALSE(Databases::isWritable(save));
        EXPECT_EQ(play(), 1);
        ASSERT_EQ(troubles.size(), 1U);
        EXPECT_EQ(troubles[0].kind, SaveTrouble::Kind::SetAside);
        EXPECT_EQ(std::filesystem::symlink_status(documents.path() / troubles[0].keptAs).type(), kind);
        EXPECT_EQ(play(), 2);
    }
}

TEST_F(SaveRecoveryTest, ASaveThatIsOutOfReachIsLeftAloneAndPlayGoesOn) {
    {
        // Too little room to create the save, yet the shelf is added and counted: play goes on
        // without a file.
        const test::FullDisk full(100);
        EXPECT_EQ(play(), 1);
    }
    EXPECT_EQ(troubles.at(0).kind, SaveTrouble::Kind::NotSaving);
    EXPECT_FALSE(files.exists("save.sqlite", Directory::Documents));

    play();
    {
        Database other(documents.path() / "save.sqlite", {});
        ASSERT_TRUE(other.execute({"begin exclusive"}));
        play();
        EXPECT_EQ(troubles.at(0).kind, SaveTrouble::Kind::NotReading);
    }
    // The shelf of the play before the lock and this one. What was added while the lock was held
    // never reached the file.
    EXPECT_EQ(play(), 2);
}

TEST_F(SaveRecoveryTest, AReadOnlySaveIsPlayedOnInMemory) {
    play();
    // The play may run as another user below, who must be able to write to the folder. That leaves
    // the file's own mode as the one thing in the way.
    std::filesystem::permissions(documents.path(), std::filesystem::perms::all);
    std::filesystem::permissions(documents.path() / "save.sqlite", std::filesystem::perms{0444});
    // No file is read-only for the superuser.
    constexpr uid_t kNobody = 65534;
    const uid_t user = ::geteuid();
    // As superuser the test steps down for one play, and otherwise this changes nothing. play()
    // has no fatal assertion, so the user is set back right after it.
    ASSERT_EQ(::seteuid(user == 0 ? kNobody : user), 0);
    EXPECT_EQ(play(), 2);
    ASSERT_EQ(::seteuid(user), 0);
    EXPECT_EQ(troubles.at(0).kind, SaveTrouble::Kind::NotSaving);
}

// A failed select gives an empty list, so a test that looks for a name in it fails instead of
// crashing.
std::vector<std::string> namesOn(Database& database) {
    std::vector<std::string> names;
    for (const Shelf& shelf : Table<Shelf>(database).select().valueOr({}))
        names.push_back(shelf.name);
    return names;
}

/// Another program holds a save for a moment: the game waits it out, at the start as at a step, and only a
/// lock that outlasts the wait is told. Two saves, "save.sqlite" and "wardrobe.sqlite", hold a shelf each, as
/// an earlier run left them.
struct LockWaitTest : SaveFolders {
    LockWaitTest() {
        test::runSql(resources.path() / "assets/Database/wardrobe.sqlite", kSchema);
        for (const char* name : {"save.sqlite", "wardrobe.sqlite"}) {
            // Gone at the end of each round, so no connection of the fixture's own is left open
            // when a test takes its lock.
            Databases earlier(files, diagnostics);
            EXPECT_TRUE(Table<Shelf>(earlier.openSave<Shelf>(name)).create({.name = "first"}));
        }
    }

    [[nodiscard]] std::filesystem::path saved(std::string_view name) const { return documents.path() / name; }

    /// The engine's clock: 0 is the start.
    Milliseconds step{};
    int tries = 0;
    // The clock is a callback, so engine time moves only when a test sets step. The other callback
    // counts the tries made while waiting, which is how tests see that a lock was met.
    Databases databases{files, diagnostics, Patience([this] { return step; }, [this] { ++tries; })};
};

// One lock and the moment it is met. length is real time, for which the lock is held; step is
// engine time, and zero makes it the start.
struct Moment {
    const char* what;
    HeldLock::Kind kind;
    std::chrono::milliseconds length;
    Milliseconds step;
};

TEST_F(LockWaitTest, ALockOfAMomentCostsAWaitAndNothingElse) {
    // A start waits longer than a step, as long as its loading screen lasts anyway.
    const Moment moments[] = {
        {"a writer's lock at the start, longer than a step waits", HeldLock::Kind::Exclusive, 2500ms, {}},
        {"a backup reading at the start", HeldLock::Kind::Shared, 1000ms, {}},
        {"a writer's lock at a step", HeldLock::Kind::Exclusive, 600ms, 1000ms},
        {"a backup reading as the player confirms", HeldLock::Kind::Shared, 500ms, 2000ms},
    };
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.what);
        // A run for each moment, with its clock standing at that moment's step, so no wait spent
        // in an earlier round counts against it.
        Databases run(files, diagnostics, Patience([&] { return moment.step; }, [this] { ++tries; }));
        tries = 0;
        const std::string added = fmt::format("added under {}", moment.what);
        {
            // A shared lock lets others read but not write, so those rows are met by the shelf
            // being added at the latest.
            const HeldLock held(saved("save.sqlite"), moment.kind, moment.length);
            Database& save = run.openSave<Shelf>("save.sqlite");
            EXPECT_THAT(namesOn(save), testing::Contains("first"));
            EXPECT_TRUE(Table<Shelf>(save).create({.name = added}));
            EXPECT_GT(tries, 0) << "the lock was never met";
        }
        EXPECT_THAT(run.troubles(), IsEmpty());
        EXPECT_FALSE(run.isNotSaving("save.sqlite"));
        // Reads the save through other Databases, so a shelf that was held only in memory by the
        // first run would be missing.
        Databases next(files, diagnostics);
        EXPECT_THAT(namesOn(next.openSave<Shelf>("save.sqlite")), testing::Contains(added));
    }
}

TEST_F(LockWaitTest, ALockThatOutlastsTheWaitIsToldAndWaitedForOnce) {
    // Past the start, where the wait is the shorter one and a lock of 2500 ms outlasts it.
    step = 1000ms;
    const std::string before = *files.read("save.sqlite", Directory::Documents);
    int waited = 0;
    {
        const HeldLock save(saved("save.sqlite"), HeldLock::Kind::Exclusive, 2500ms);
        const HeldLock wardrobe(saved("wardrobe.sqlite"), HeldLock::Kind::Exclusive, 2500ms);
        static_cast<void>(databases.openSave<Shelf>("save.sqlite"));
        // The mark for the checks below: while the locks are held, the count must not go beyond
        // it.
        waited = tries;
        EXPECT_GT(waited, 0);
        // The step has spent its wait: another save held in it fails at once.
        static_cast<void>(databases.openSave<Shelf>("wardrobe.sqlite"));
        EXPECT_EQ(tries, waited) << "one step waited twice";
        EXPECT_THAT(databases.troubles(),
                    ElementsAre(testing::Field(&SaveTrouble::kind, SaveTrouble::Kind::NotReading),
                                testing::Field(&SaveTrouble::kind, SaveTrouble::Kind::NotReading)));
        EXPECT_TRUE(files.read("save.sqlite", Directory::Documents) == before) << "a held save was written";

        // Nor is a save that a lock refused waited for at the next step, until a call has reached it.
        step = 2000ms;
        // A connection of its own, but with the same patience, so it shares what is known of the
        // refused save.
        Database again(saved("save.sqlite"), {.patience = &databases.patience()});
        EXPECT_FALSE(checkIntegrity(again));
        EXPECT_EQ(tries, waited) << "a save held for good was waited for at every step";
    }
    Database again(saved("save.sqlite"), {.patience = &databases.patience()});
    // This success is what makes the save worth waiting for again. Without it the short lock below
    // would be refused at once.
    ASSERT_TRUE(checkIntegrity(again));
    const HeldLock moment(saved("save.sqlite"), HeldLock::Kind::Exclusive, 300ms);
    // A new step brings a new wait, which outlasts the 300 ms of the lock.
    step = 3000ms;
    EXPECT_TRUE(checkIntegrity(again));
    EXPECT_GT(tries, waited);
}

TEST(LockWait, TheDocumentsWaitOutALockAtTheStart) {
    const test::TestFolders folders;
    {
        // The scope closes this storage before the lock is taken, so the lock meets no connection
        // of the test's own.
        const test::TestStorage first(folders);
        ASSERT_TRUE(first.services().settings.write("Music", false));
    }
    const HeldLock held(folders.documents.path() / "tables.db", HeldLock::Kind::Exclusive, 2000ms);
    // Built while the lock is held and at the start, so its documents have to wait up to 2000 ms
    // before the stored setting can be read.
    const test::TestStorage next(folders);
    EXPECT_EQ(next.services().settings.read<bool>("Music"), false);
    EXPECT_THAT(next.services().databases.troubles(), IsEmpty());
}

} // namespace
} // namespace mw::zm
