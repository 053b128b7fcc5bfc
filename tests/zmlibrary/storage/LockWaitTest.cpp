/// Another program holds a save for a moment: the game waits it out, at the start as at a step, and only a
/// lock that outlasts the wait is told.
#include "support/engine/ScratchFiles.h"
#include "support/storage/HeldLock.h"
#include "support/storage/TestStorage.h"
#include "zmlibrary/storage/sql/Databases.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace mw::zm {
namespace {

using namespace std::chrono_literals;
using test::HeldLock;
using testing::ElementsAre;
using testing::IsEmpty;

struct Shelf : Persistent {
    int id = 0;
    std::string name;

    static constexpr std::string_view kTable = "shelf";
    static constexpr std::tuple kColumns{Column{"id", &Shelf::id}, Column{"name", &Shelf::name}};
};

std::vector<std::string> namesOn(Database& database) {
    std::vector<std::string> names;
    // A select that fails reads as no rows, so a broken save shows up as missing names in the
    // expectations.
    for (const Shelf& shelf : Table<Shelf>(database).select().valueOr({}))
        names.push_back(shelf.name);
    return names;
}

/// Two saves, "save.sqlite" and "wardrobe.sqlite", with a shelf each, as an earlier run left them.
struct LockWaitTest : testing::Test, test::ScratchFiles {
    LockWaitTest() {
        for (const char* name : {"save.sqlite", "wardrobe.sqlite"}) {
            // The resources hold only an empty table; the row is added through openSave(), so it
            // lands in the player's copy among the documents.
            test::runSql(resources.path() / "assets/Database" / name,
                         "create table shelf (id integer primary key, name text unique)");
            Databases earlier(files, diagnostics);
            EXPECT_TRUE(Table<Shelf>(earlier.openSave<Shelf>(name)).create({.name = "first"}));
        }
    }

    [[nodiscard]] std::filesystem::path saved(std::string_view name) const { return documents.path() / name; }

    Diagnostics diagnostics;
    /// The engine's clock: 0 is the start.
    Milliseconds step{};
    // Counts the calls of the second function given to Patience, so a count above zero proves that
    // a lock was met and waited for.
    int tries = 0;
    Databases databases{files, diagnostics, Patience([this] { return step; }, [this] { ++tries; })};
};

// `length` is how long the lock is held, and `step` is what the clock answers meanwhile, with zero
// standing for the start.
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
        // The clock stands still at the moment's step, so all attempts belong to one step, and a
        // new Databases for each moment starts with its wait unspent.
        Databases run(files, diagnostics, Patience([&] { return moment.step; }, [this] { ++tries; }));
        tries = 0;
        // The name column is unique, so each moment needs a name of its own.
        const std::string added = fmt::format("added under {}", moment.what);
        {
            // Scoped so that the lock is gone before `next`, which is given no Patience of its own
            // here, opens the save.
            const HeldLock held(saved("save.sqlite"), moment.kind, moment.length);
            Database& save = run.openSave<Shelf>("save.sqlite");
            // The rows of earlier moments pile up in the same save, hence a check for one name and
            // not for the whole list.
            EXPECT_THAT(namesOn(save), testing::Contains("first"));
            EXPECT_TRUE(Table<Shelf>(save).create({.name = added}));
            EXPECT_GT(tries, 0) << "the lock was never met";
        }
        EXPECT_THAT(run.troubles(), IsEmpty());
        EXPECT_FALSE(run.isNotSaving("save.sqlite"));
        // Opened afresh, so the added row is read from the file and not from anything `run`
        // remembers.
        Databases next(files, diagnostics);
        EXPECT_THAT(namesOn(next.openSave<Shelf>("save.sqlite")), testing::Contains(added));
    }
}

TEST_F(LockWaitTest, ALockThatOutlastsTheWaitIsToldAndTheStepWaitsForItOnce) {
    // Any time but zero is a step and no longer the start, so the shorter wait applies: a lock of
    // 600ms is waited out in the test above, one of 2500ms is not.
    step = 1000ms;
    // Taken before the lock, to compare byte by byte afterwards.
    const std::string before = *files.read("save.sqlite", Directory::Documents);
    const HeldLock save(saved("save.sqlite"), HeldLock::Kind::Exclusive, 2500ms);
    // Locked for as long as the first save, so it is still held once that one has used up the
    // wait.
    const HeldLock wardrobe(saved("wardrobe.sqlite"), HeldLock::Kind::Exclusive, 2500ms);

    static_cast<void>(databases.openSave<Shelf>("save.sqlite"));
    const int waited = tries;
    EXPECT_GT(waited, 0);
    // The step has spent its wait: another save held in it fails at once.
    static_cast<void>(databases.openSave<Shelf>("wardrobe.sqlite"));
    EXPECT_EQ(tries, waited) << "one step waited twice";
    EXPECT_THAT(databases.troubles(),
                ElementsAre(testing::Field(&SaveTrouble::kind, SaveTrouble::Kind::NotReading),
                            testing::Field(&SaveTrouble::kind, SaveTrouble::Kind::NotReading)));
    // Compared inside EXPECT_TRUE so that a failure does not print a whole database.
    EXPECT_TRUE(files.read("save.sqlite", Directory::Documents) == before) << "a held save was written";

    // The next step waits again.
    step = 2000ms;
    // `tries` is shared with the first Databases, so only a wait of this one can raise it above
    // `waited`. The lock must still be held here, which is why it is so much longer than a step's
    // wait.
    Databases other(files, diagnostics, Patience([this] { return step; }, [this] { ++tries; }));
    static_cast<void>(other.openSave<Shelf>("save.sqlite"));
    EXPECT_GT(tries, waited);
}

TEST(LockWait, TheDocumentsWaitOutALockAtTheStart) {
    const test::TestFolders folders;
    {
        // Closed before the lock is taken, so "tables.db" holds the setting and the first game is
        // not in the way.
        const test::TestStorage first(folders);
        ASSERT_TRUE(first.services().settings.write("Music", false));
    }
    const HeldLock held(folders.documents.path() / "tables.db", HeldLock::Kind::Exclusive, 2000ms);
    const test::TestStorage next(folders);
    EXPECT_EQ(next.services().settings.read<bool>("Music"), false);
    // Without this check, a start that gave up on the store could go unnoticed.
    EXPECT_THAT(next.services().databases.troubles(), IsEmpty());
}

} // namespace
} // namespace mw::zm
