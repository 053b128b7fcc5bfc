/*
 * Takes saved credits, settings and documents through kills, damage, locks and failed writes, and
 * checks what the next start finds. The fixture keeps its folders and its configuration while it
 * replaces the game on top of them, so whatever is read after a restart had to reach the disk. A
 * phone keeps its documents as rows of "tables.db" and a simulated phone keeps each in a file of
 * its own, which is why several tests run once for each. Troubles belong to one start: a test that
 * restarts and finds none has shown that the damage was dealt with for good.
 */
#include "base/Json.h"
#include "engine/net/Http.h"
#include "support/engine/FullDisk.h"
#include "support/engine/LoopbackServer.h"
#include "support/engine/StrictPermissions.h"
#include "support/storage/TestStorage.h"
#include "zmlibrary/storage/ZMAsyncData.h"
#include "zmlibrary/storage/ZMChildMode.h"
#include "zmlibrary/storage/ZMSettingsDB.h"
#include "zmlibrary/storage/ZMVibrate.h"
#include "zmlibrary/storage/documents/StoredShape.h"
#include "zmlibrary/storage/documents/ZMRemoteJson.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <fstream>
#include <limits>
#include <span>

namespace mw::zm {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A database beside the store whose `usedModulePath` column names the backend that a document was
// saved with.
constexpr const char* kMetadata = "ZMTableToDiskMetadata.db";

struct SavedStateTest : testing::Test {
    SavedStateTest() {
        // Most numbers expected below come from here: an untouched Size reads 15, untouched energy
        // reads 5, and one addCredits() makes it 6.
        config.settings = std::make_shared<Json>(R"({"Size": 15})"_json);
        config.credits = [](ZMTagsManager&) { return ZMCreditsConfig{{"energy", 5}}; };
        restart();
    }

    /// Without any warning to the running game, as after a kill.
    void restart(const Device& device = Device::phone()) {
        // The old game is gone before the new one opens the same files. Nothing calls suspend() or
        // exit() on it, so changes made with Save::Later are lost.
        game.reset();
        game.emplace(folders, test::TestEngine::Options{.device = device}, test::TestCore::googleBuild(),
                     config);
    }

    // Empties the folder beneath the running game, so a restart has to follow before its storage
    // is used again.
    void clearDocuments() const {
        for (const auto& entry : std::filesystem::directory_iterator(folders.documents.path()))
            std::filesystem::remove_all(entry.path());
    }

    // This and the accessors below look into the current game, so a reference taken from them ends
    // with the next restart().
    const StorageServices& services() { return game->services(); }
    TableBackend& tables() { return services().tableToDisk; }
    ZMSettingsFile& settings() { return services().settings; }
    ZMCredits& credits() { return services().credits; }
    std::filesystem::path saved(const char* name) const { return folders.documents.path() / name; }

    /// After a start on a document whose value at `key` was `stored`: the document was set aside once, the
    /// player told, and the copy kept aside still holds the value as it was found.
    void expectSetAsideWith(const std::string& file, const std::string& key, const Json& stored) {
        const auto& troubles = services().databases.troubles();
        // A failed ASSERT leaves only this helper, and the test that called it goes on.
        ASSERT_EQ(troubles.size(), 1U);
        EXPECT_EQ(troubles[0].kind, SaveTrouble::Kind::SetAside);
        EXPECT_THAT(game->errorHits,
                    Contains(HasSubstr("'" + file + "' holds a value that can't be used, " + key)));
        // The copy kept aside is a database of its own, opened directly so that the running game
        // has no part in what is read.
        Database kept(saved(troubles[0].keptAs.c_str()), {});
        const auto rows = kept.nrows({"select content from tabletodb where file = ?", {file}});
        ASSERT_EQ(rows.size(), 1U);
        EXPECT_EQ(parseJson(rows[0].at("content").as<std::string>().value_or("")).valueOr(nullptr).at(key),
                  stored);
    }

    // Declared before the game, so the folders are destroyed after it.
    test::TestFolders folders;
    StorageConfig config = test::TestStorage::plainStorage();
    std::optional<test::TestStorage> game;
};

TEST_F(SavedStateTest, APlainFileIsReadUntilTheDocumentMovesIntoTheDatabase) {
    folders.documents.write("old.json", R"({"n": 1})");
    // There is no row for this document yet, so the plain file answers.
    EXPECT_EQ(tables().read("old.json"), R"({"n": 1})"_json);
    ASSERT_TRUE(tables().write({{"n", 2}}, "old.json"));
    // A simulated phone writes plain files but still has to find the row that the phone wrote, and
    // not the older file with n = 1.
    restart(Device::simulatedPhone());
    EXPECT_EQ(tables().read("old.json"), R"({"n": 2})"_json);

    // Now the order is reversed: the simulated phone writes the file, and the phone started next
    // must prefer it to its own older row.
    ASSERT_TRUE(tables().write(Json::array(), "old.json"));
    EXPECT_EQ(folders.documents.read("old.json"), "[]");
    restart();
    EXPECT_EQ(tables().read("old.json"), Json::array());
    EXPECT_THAT(game->errorHits, IsEmpty());
}

TEST_F(SavedStateTest, ADefaultDocumentIsCopiedAndTheResourcesAreNeverWritten) {
    folders.resources.write("default.json", "[1]");
    for (TableBackend* backend : {&tables(), static_cast<TableBackend*>(&services().tableToFile)}) {
        // Each backend gets a name of its own, or the second would find the copy that the first
        // one made.
        const std::string name = backend == &tables() ? "a" : "b";
        EXPECT_EQ(backend->read(name, Directory::Documents, {"default.json", Directory::Resource}),
                  "[1]"_json);
        // Read without a default this time, so the first read must have saved its copy.
        EXPECT_EQ(backend->read(name), "[1]"_json);
        EXPECT_THROW(backend->write(Json::object(), name, Directory::Resource), Error);
    }
    // Even the refused writes must not have left a metadata database among the resources.
    EXPECT_FALSE(std::filesystem::exists(folders.resources.path() / kMetadata));
}

TEST_F(SavedStateTest, PurchasesSurviveWhateverHappensToTheMetadata) {
    credits().addCredits("noAds");
    // The metadata is in turn missing, empty, no database at all, naming a module that does not
    // exist, and naming the other backend. None of these may cost a purchase or count as a
    // trouble.
    const std::function<void()> mishaps[] = {
        [&] { std::filesystem::remove(saved(kMetadata)); },
        [&] { folders.documents.write(kMetadata, ""); },
        [&] { folders.documents.write(kMetadata, "this is no database, and never was"); },
        [&] { test::runSql(saved(kMetadata), "update zmtabletodiskmetadata set usedModulePath = 'gone'"); },
        [&] {
            test::runSql(saved(kMetadata),
                         "update zmtabletodiskmetadata set usedModulePath = 'zmlibrary.ZMTableToFile'");
        },
    };
    for (const auto& mishap : mishaps) {
        mishap();
        // Started twice, so that the second start has to live with whatever the first one made of
        // the metadata.
        restart();
        restart();
        EXPECT_EQ(credits().getCredits("noAds"), 1);
        EXPECT_THAT(services().databases.troubles(), IsEmpty());
    }
}

TEST_F(SavedStateTest, ADamagedStoreIsKeptAndSavingGoesOn) {
    folders.documents.write("tables.db", "this is no database, and never was");
    restart();
    EXPECT_THAT(game->errorHits, Contains(HasSubstr("File opened that is not a database file")));
    EXPECT_EQ(folders.documents.read(services().databases.troubles().at(0).keptAs),
              "this is no database, and never was");
    // The damaged store gave nothing back, so energy starts from its 5 and the saved result is 6.
    credits().addCredits("energy");
    restart();
    EXPECT_EQ(credits().getCredits("energy"), 6);
}

TEST_F(SavedStateTest, WhatCanStillBeReadOfADamagedStoreIsRescued) {
    credits().addCredits("noAds");
    // The third page is the index by name; the rows themselves are sound.
    folders.documents.write("tables.db", folders.documents.read("tables.db").replace(8192, 16, 16, 'x'));
    restart();
    EXPECT_EQ(services().databases.troubles().size(), 1U);
    EXPECT_EQ(credits().getCredits("noAds"), 1);
}

TEST_F(SavedStateTest, AStoreCutShortIsFoundOutAtTheFirstUseAndRescued) {
    credits().addCredits("noAds");
    const std::string whole = folders.documents.read("tables.db");
    // One byte less leaves the last page incomplete, while the start of the file still looks like
    // a sound database.
    folders.documents.write("tables.db", whole.substr(0, whole.size() - 1));
    restart();
    ASSERT_EQ(services().databases.troubles().size(), 1U);
    // What is kept has the cut length, so nothing was mended or filled up in it.
    EXPECT_EQ(folders.documents.read(services().databases.troubles()[0].keptAs).size(), whole.size() - 1);
    EXPECT_EQ(credits().getCredits("noAds"), 1);
    // The rescued rows now live in a whole store, so the second start has nothing to tell.
    restart();
    EXPECT_THAT(services().databases.troubles(), IsEmpty());
}

/// Damage to the credits' document, or to the whole of the file that holds it.
struct Damage {
    const char* name;
    // Called while the game that saved the file is still there; the restart that follows is the
    // first to meet the damage.
    std::function<void(const std::filesystem::path& file)> apply;
    /// Whether the other documents of the file are still there.
    bool othersSurvive = false;
};

// `content` is put between single quotes in the statement, so it must not hold one itself. The
// returned function keeps its own copy, since it outlives this call in the tables below.
std::function<void(const std::filesystem::path&)> creditsBecome(std::string content) {
    return [content = std::move(content)](const std::filesystem::path& file) {
        test::runSql(file,
                     "update tabletodb set content = '" + content + "' where file = 'ZMCreditsFile.json'");
    };
}

void overwrite(const std::filesystem::path& file, std::string_view bytes) {
    // The stream is a temporary, so it is closed and its bytes are written by the end of the
    // statement.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

void makePipe(const std::filesystem::path& file) {
    // mkfifo() refuses a path that exists. Opening a pipe just to read it waits for a writer, so a
    // game that opened one without looking at its type would hang.
    std::filesystem::remove(file);
    ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
}

void makeFolder(const std::filesystem::path& file) {
    std::filesystem::remove(file);
    // The folder inside keeps it from being empty, so it can't be removed as an empty folder
    // could.
    std::filesystem::create_directories(file / "inside");
}

// In the first five only the row of the credits is hurt, so the settings in the same store must
// survive. In the others the rows are gone or the file is no store any more, and everything starts
// from its defaults.
const Damage kStoreDamages[] = {
    {"garbage", creditsBecome("{\"energy\": 6"), true},
    {"false", creditsBecome("false"), true},
    {"a list", creditsBecome("[6]"), true},
    {"a number", creditsBecome("6"), true},
    {"too large",
     [](const std::filesystem::path& file) {
         // hex() writes two characters for each byte, so the text grows by 18,000,000 characters.
         // It is still valid JSON with an energy of 6, so only its size can condemn it.
         test::runSql(file, R"(update tabletodb set content = '{"energy": 6, "more": "' ||
                               hex(zeroblob(9000000)) || '"}' where file = 'ZMCreditsFile.json')");
     },
     true},
    {"no bytes", [](const std::filesystem::path& file) { std::filesystem::resize_file(file, 0); }},
    {"rows deleted", [](const std::filesystem::path& file) { test::runSql(file, "delete from tabletodb"); }},
    {"table dropped", [](const std::filesystem::path& file) { test::runSql(file, "drop table tabletodb"); }},
    {"a pipe", makePipe},
    {"a folder", makeFolder},
};

// Here each document has its own file, so `othersSurvive` is left alone: the settings are never
// touched.
const Damage kFileDamages[] = {
    {"garbage", [](const std::filesystem::path& file) { overwrite(file, "{\"energy\""); }},
    {"no bytes", [](const std::filesystem::path& file) { std::filesystem::resize_file(file, 0); }},
    {"a list", [](const std::filesystem::path& file) { overwrite(file, "[6]"); }},
    {"too large",
     [](const std::filesystem::path& file) {
         // The filler alone is as long as the limit, so the JSON around it takes the document past
         // it.
         overwrite(file,
                   R"({"energy": 6, "more": ")" + std::string(TableBackend::kMaxDocumentSize, 'x') + "\"}");
     }},
    {"a pipe", makePipe},
    {"a folder", makeFolder},
};

TEST_F(SavedStateTest, WhatCantBeReadIsKeptAsItWasToldOnceAndStartsFromItsDefaults) {
    for (const Device& device : {Device::phone(), Device::simulatedPhone()}) {
        const bool inStore = !device.simulator;
        const char* file = inStore ? "tables.db" : "ZMCreditsFile.json";
        for (const Damage& damage :
             inStore ? std::span<const Damage>(kStoreDamages) : std::span<const Damage>(kFileDamages)) {
            SCOPED_TRACE(fmt::format("{} {}", file, damage.name));
            clearDocuments();
            restart(device);
            credits().addCredits("energy");
            settings().write("Size", 18);
            damage.apply(saved(file));
            // Asks for the type without opening the file or following a link, since reading a pipe
            // would block. Only a regular file has bytes to compare later.
            const auto kind = std::filesystem::symlink_status(saved(file)).type();
            const std::string bytes =
                kind == std::filesystem::file_type::regular ? folders.documents.read(file) : "";

            restart(device);
            const auto& troubles = services().databases.troubles();
            ASSERT_EQ(troubles.size(), 1U);
            EXPECT_EQ(troubles[0].kind, SaveTrouble::Kind::SetAside);
            EXPECT_EQ(troubles[0].name, file);
            const std::filesystem::path kept = saved(troubles[0].keptAs.c_str());
            EXPECT_EQ(std::filesystem::symlink_status(kept).type(), kind);
            if (kind == std::filesystem::file_type::regular) {
                // A plain comparison, so that a mismatch does not print megabytes.
                EXPECT_TRUE(folders.documents.read(troubles[0].keptAs) == bytes)
                    << "what was kept has changed";
            }
            EXPECT_THAT(game->errorHits, Contains(HasSubstr("ZMCreditsFile.json")));
            // 6 had been saved, so 5 shows that the credits went back to their default and were
            // not guessed from the damage.
            EXPECT_EQ(credits().getCredits("energy"), 5);
            // The 18 lasts where the settings have their own file or their row could still be
            // read; otherwise the app's 15 is back.
            EXPECT_EQ(settings().read<int>("Size"), !inStore || damage.othersSurvive ? 18 : 15);

            // What was started in place of the damaged file has to work like any other: 5 + 1 is
            // saved, and the next start reads 6 and tells nothing.
            credits().addCredits("energy");
            restart(device);
            EXPECT_THAT(services().databases.troubles(), IsEmpty());
            EXPECT_EQ(credits().getCredits("energy"), 6);
        }
    }
}

TEST_F(SavedStateTest, ARowTooLargeToBeADocumentIsJudgedByItsSizeAndSetAsideUnread) {
    constexpr std::int64_t kRowSize = 32 << 20;
    credits().addCredits("energy");
    settings().write("Size", 18);
    test::runSql(
        saved("tables.db"),
        fmt::format("update tabletodb set content = hex(zeroblob({})) where file = 'ZMCreditsFile.json'",
                    kRowSize / 2));
    // The game is closed first, and then the mark is set back to what SQLite holds now, so the
    // peak measured below is that of the start alone.
    game.reset();
    static_cast<void>(sqlite3_memory_highwater(1));
    restart();
    // Neither the read nor the new file, started with the rows that can be read, ever held it whole.
    EXPECT_LT(sqlite3_memory_highwater(0), kRowSize / 4);

    const auto& troubles = services().databases.troubles();
    ASSERT_EQ(troubles.size(), 1U);
    EXPECT_EQ(troubles[0].kind, SaveTrouble::Kind::SetAside);
    EXPECT_THAT(game->errorHits, Contains(HasSubstr("'ZMCreditsFile.json' is too large to be a document")));
    EXPECT_EQ(credits().getCredits("energy"), 5);
    // The settings share the store with the huge row and still come over into the new one.
    EXPECT_EQ(settings().read<int>("Size"), 18);
    Database kept(saved(troubles[0].keptAs.c_str()), {});
    // The length is worked out in the kept database, and it shows that the row was set aside at
    // its full size.
    const auto rows = kept.nrows({"select length(content) from tabletodb where file = 'ZMCreditsFile.json'"});
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0].begin()->second.as<std::int64_t>(), kRowSize);
    restart();
    EXPECT_THAT(services().databases.troubles(), IsEmpty());
    EXPECT_EQ(credits().getCredits("energy"), 5);
}

TEST_F(SavedStateTest, ADocumentOfFourMebibytesIsReadAndOneOfAByteMoreIsSetAside) {
    constexpr std::size_t kMost = 4 << 20;
    const std::string_view start = R"({"energy": 6)";
    // On a phone in "tables.db", where it is judged by its size before it is read, and in a file of its own.
    for (const Device& device : {Device::phone(), Device::simulatedPhone()})
        for (const std::size_t size : {kMost, kMost + 1}) {
            SCOPED_TRACE(fmt::format("{} bytes {}", size, device.simulator ? "in a file" : "in tables.db"));
            clearDocuments();
            restart(device);
            credits().addCredits("energy");
            // Closed before its document is replaced from outside.
            game.reset();
            // Made up to its size by the spaces that JSON allows.
            const std::string text = std::string(start) + std::string(size - start.size() - 1, ' ') + "}";
            if (device.simulator)
                overwrite(saved("ZMCreditsFile.json"), text);
            else
                test::runSql(
                    saved("tables.db"),
                    fmt::format("update tabletodb set content = '{}' where file = 'ZMCreditsFile.json'",
                                text));
            restart(device);
            // The limit belongs to what is allowed: at `kMost` the saved 6 is read, and one byte
            // more brings back the default 5 and one trouble.
            const bool read = size == kMost;
            EXPECT_EQ(credits().getCredits("energy"), read ? 6 : 5);
            EXPECT_EQ(services().databases.troubles().size(), read ? 0U : 1U);
            const auto toldTooLarge =
                Contains(HasSubstr("'ZMCreditsFile.json' is too large to be a document"));
            if (read)
                EXPECT_THAT(game->errorHits, testing::Not(toldTooLarge));
            else
                EXPECT_THAT(game->errorHits, toldTooLarge);
        }
}

TEST_F(SavedStateTest, AStoreWithoutADocumentIsNoDamageUntilTheDocumentWasSaved) {
    // A kill may leave a file that has only just been made.
    clearDocuments();
    // The same empty file counts as damage in the tests above, where the credits had been saved.
    // Here no document ever was, so nothing is missing.
    folders.documents.write("tables.db", "");
    restart();
    EXPECT_THAT(services().databases.troubles(), IsEmpty());

    // Read-only while the setting is written, so the write has to fail.
    std::filesystem::permissions(saved("tables.db"), std::filesystem::perms{0444});
    {
        const test::StrictPermissions strict;
        settings().write("Sound", false);
    }
    std::filesystem::permissions(saved("tables.db"), std::filesystem::perms{0644});
    restart();
    // Had the failed write been noted as a save, this start would take the missing document for
    // damage.
    EXPECT_THAT(services().databases.troubles(), IsEmpty());
    EXPECT_EQ(settings().read<bool>("Sound"), std::nullopt);
}

TEST_F(SavedStateTest, AFailedWriteIsToldKeepsTheOldDocumentAndIsMadeUpFor) {
    for (const Device& device : {Device::phone(), Device::simulatedPhone()}) {
        restart(device);
        // The second device finds what the first one left, so both are brought to 5.
        credits().setCredits("energy", 5);
        // Starts empty, so a change that was never announced can't pass for one announced as not
        // saved.
        std::optional<bool> wasSaved;
        const auto listener = services().notifications.registerListener(
            ZMCredits::changes(), [&](const CreditChange& change) { wasSaved = change.saved; });
        {
            const test::FullDisk full(4);
            credits().addCredits("energy");
        }
        // The change counts in the game and is announced all the same; the announcement carries
        // the news that it was not saved.
        EXPECT_EQ(wasSaved, false);
        EXPECT_THAT(game->errorHits, Contains(HasSubstr("Failed to write to")));
        EXPECT_EQ(tables().read("ZMCreditsFile.json").at("energy"), 5);
        EXPECT_THAT(services().databases.troubles(), IsEmpty());

        // With room on the disk again, the suspend writes what the failed save left behind: the
        // document goes from 5 to 6.
        game->engine().suspend();
        EXPECT_EQ(tables().read("ZMCreditsFile.json").at("energy"), 6);
    }
}

/// Another program holds the store, as a backup does, through changes of the settings: the player is told
/// once, and what was changed reaches the disk with the next save that works, of any document or on suspend.
TEST_F(SavedStateTest, ASettingThatCantBeSavedIsToldAndWrittenWithTheNextSaveThatWorks) {
    struct Case {
        const char* nextSave;
        std::function<void()> save;
    };
    for (const auto& [nextSave, save] : {Case{"another document's", [&] { credits().addCredits("energy"); }},
                                         Case{"the suspend's", [&] { game->engine().suspend(); }}}) {
        SCOPED_TRACE(nextSave);
        restart();
        // Saved as true first, so that reading false at the end can only come from the change made
        // under the lock.
        ASSERT_TRUE(settings().write("Music", true));
        {
            Database other(saved("tables.db"), {});
            // The transaction is never committed. It ends when `other` closes at the end of this
            // scope, and the lock goes with it.
            ASSERT_TRUE(other.execute({"begin exclusive"}));
            EXPECT_FALSE(settings().write("Music", false));
            EXPECT_FALSE(settings().write("Pages", Json{{"Lily", false}}));
            const auto& troubles = services().databases.troubles();
            ASSERT_EQ(troubles.size(), 1U) << "told once for both";
            EXPECT_EQ(troubles[0].kind, SaveTrouble::Kind::NotSaving);
            // The trouble names the document and not the store, as the next line checks from the
            // other side.
            EXPECT_EQ(troubles[0].name, "ZMSettingsFile.json");
            EXPECT_FALSE(services().databases.isNotSaving("tables.db")) << "the store itself can be written";
        }
        // Neither way of saving mentions the settings: the waiting changes have to come along by
        // themselves.
        save();
        EXPECT_FALSE(services().databases.isNotSaving("ZMSettingsFile.json"));
        restart();
        EXPECT_EQ(settings().read<bool>("Music"), false);
        EXPECT_EQ(settings().read("Pages"), (Json{{"Lily", false}}));
        EXPECT_THAT(services().databases.troubles(), IsEmpty());
    }
}

TEST_F(SavedStateTest, AReadOnlyStoreIsReportedAndPlayGoesOn) {
    credits().addCredits("energy");
    // The folder is open to everyone, so the user switched to below can still make files in it and
    // only the store refuses to be written.
    std::filesystem::permissions(folders.documents.path(), std::filesystem::perms::all);
    std::filesystem::permissions(saved("tables.db"), std::filesystem::perms{0444});
    // No file is read-only for the superuser.
    constexpr uid_t kNobody = 65534;
    const uid_t user = ::geteuid();
    // Permissions are checked against the effective user, so the superuser steps down for the
    // restarts. Any other user stays as it is.
    ASSERT_EQ(::seteuid(user == 0 ? kNobody : user), 0);
    restart();
    // Play counts on from the saved 6 in memory, to 7 and then 8, though neither reaches the disk.
    EXPECT_EQ(credits().addCredits("energy"), 7);
    EXPECT_EQ(credits().addCredits("energy"), 8);
    EXPECT_THAT(game->errorHits, Contains(HasSubstr("Attempt to write a readonly database")));
    ASSERT_EQ(services().databases.troubles().size(), 1U);
    EXPECT_EQ(services().databases.troubles()[0].kind, SaveTrouble::Kind::NotSaving);
    EXPECT_EQ(services().databases.troubles()[0].name, "tables.db");
    restart();
    // The user is put back before the last check, which finds 6: both additions were lost with the
    // restart.
    ASSERT_EQ(::seteuid(user), 0);
    EXPECT_EQ(credits().getCredits("energy"), 6);
}

TEST_F(SavedStateTest, AStoreThatFailsEveryReadIsToldLeftAloneAndPlayedFromItsDefaults) {
    credits().addCredits("energy");
    // Every read of it fails, as on a failing disk.
    std::filesystem::remove(saved("tables.db"));
    // On Linux this file can be opened, but reading from its start fails because nothing is mapped
    // there.
    std::filesystem::create_symlink("/proc/self/mem", saved("tables.db"));
    restart();
    const auto& troubles = services().databases.troubles();
    ASSERT_EQ(troubles.size(), 1U);
    EXPECT_EQ(troubles[0].kind, SaveTrouble::Kind::NotReading);
    EXPECT_EQ(troubles[0].name, "tables.db");
    EXPECT_EQ(credits().getCredits("energy"), 5);
    // Counted in memory from the default. The write that goes with it must neither add a second
    // trouble nor replace the store, as the next two lines check.
    EXPECT_EQ(credits().addCredits("energy"), 6);
    EXPECT_THAT(troubles, testing::SizeIs(1));
    EXPECT_EQ(std::filesystem::read_symlink(saved("tables.db")), "/proc/self/mem");
}

TEST_F(SavedStateTest, SettingsPreferStoredThenTheCallersThenTheAppsValue) {
    EXPECT_EQ(settings().read<int>("Size"), 15);
    // Nothing is stored yet, so the caller's 3 goes before the app's 15.
    EXPECT_EQ(settings().read("Size", 3), 3);
    settings().write("Size", 18);
    settings().write("Sound", false);
    // Saved later means with a save that the kill in restart() never lets happen, so this key is
    // gone afterwards.
    settings().write("Deferred", true, Save::Later);
    restart();
    // Once 18 is stored, neither the caller's 3 nor the app's 15 counts.
    EXPECT_EQ(settings().read("Size", 3), 18);
    EXPECT_FALSE(settings().read("Sound", true));
    EXPECT_TRUE(settings().read("Deferred").is_null());

    // Writing null takes the stored value away, and exit() saves it where a plain restart would
    // not: the app's 15 is back.
    settings().write("Size", Json(), Save::Later);
    game->engine().exit();
    restart();
    EXPECT_EQ(settings().read("Size"), 15);
}

TEST_F(SavedStateTest, CreditsAreSavedBeforeTheyAreAnnouncedAndMayGoNegative) {
    std::vector<std::tuple<double, double, Json>> heard;
    const auto listener = services().notifications.registerListener(
        ZMCredits::changes("energy"), [&](const CreditChange& change) {
            // Reads the document while the change is being announced, so the third number is what
            // the disk holds at that moment.
            heard.emplace_back(change.previousValue, change.newValue,
                               tables().read("ZMCreditsFile.json").at("energy"));
        });
    EXPECT_EQ(credits().removeCredits("energy", 7), -2);
    credits().setCredits("energy", -2);
    credits().addCredits("energy", 1, Save::Later);
    credits().addCredits("other", 1, Save::Later);
    credits().deleteCredits("energy", Save::Later);
    // Removing 7 from 5 finds -2 already saved, and setting the same -2 is still announced. With
    // Save::Later the new value is -1 while the disk holds -2. The other credit goes to other
    // listeners, and the deletion is not announced.
    EXPECT_EQ(heard, (decltype(heard){{5, -2, -2}, {-2, -2, -2}, {-2, -1, -2}}));
    restart();
    // All that was put off is lost with the kill, the deletion included.
    EXPECT_EQ(credits().getCredits("energy"), -2);
}

TEST_F(SavedStateTest, APaymentIsSavedWithItsNoteOrNotAtAllAndOutlastsAKillUntilSettled) {
    {
        const test::FullDisk full(4);
        // A payment is refused as a whole where an ordinary credit change would stand and be saved
        // later, so energy stays at 5 and no note is left.
        EXPECT_FALSE(credits().pay("energy", -2, {{"step", 7}}));
    }
    EXPECT_EQ(credits().getCredits("energy"), 5);
    EXPECT_EQ(credits().unsettledPayment(), std::nullopt);
    // This is the moment when missed changes are made up for, so a payment left half done would
    // show here.
    game->engine().suspend();
    EXPECT_EQ(tables().read("ZMCreditsFile.json").at("energy"), 5) << "a failed payment was saved later";

    for (const bool kept : {true, false}) {
        SCOPED_TRACE(kept);
        ASSERT_TRUE(credits().pay("energy", -2, {{"step", 7}}));
        // Killed between payment and settlement: 5 - 2 = 3 is saved together with its note, so the
        // next start can finish or undo the work.
        restart();
        EXPECT_EQ(credits().getCredits("energy"), 3);
        const auto payment = credits().unsettledPayment();
        ASSERT_TRUE(payment);
        EXPECT_EQ(payment->name, "energy");
        EXPECT_EQ(payment->quantity, -2);
        EXPECT_EQ(payment->work, (PaymentNote{{"step", 7}}));
        // Kept, the payment leaves 3. Given back, the 2 return and energy is 5 again. Either way
        // the note is gone.
        credits().settlePayment(kept);
        restart();
        EXPECT_EQ(credits().unsettledPayment(), std::nullopt);
        EXPECT_EQ(credits().getCredits("energy"), kept ? 3 : 5);
        credits().setCredits("energy", 5);
    }
}

TEST_F(SavedStateTest, ACreditIsAnyNumberOrTextOfOneAndOnlyWhatIsNeitherIsToldAndStartsFromItsDefault) {
    // Beyond an int, and beyond what a double adds to exactly, both ways.
    const double beyondInt = 0x1p31;
    // At 2^62 neighbouring doubles lie 1024 apart, so adding 1 rounds back to the same number. The
    // same goes for 1e30.
    const std::int64_t large = std::int64_t{1} << 62;
    struct Case {
        Json stored;
        double read;
        /// What adding 1 and a restart leave.
        Json after;
    };
    // Text counts if it holds one number, with spaces around it allowed. It is read as that
    // number, and once changed it is saved as one: "4" becomes 5.
    const Case readable[] = {
        {Json(-5), -5, Json(-4)},
        {Json(3.7), 3.7, Json(3.7 + 1)},
        {Json("4"), 4, Json(5)},
        {Json(" -2.5 "), -2.5, Json(-1.5)},
        {Json(beyondInt), beyondInt, Json(beyondInt + 1)},
        {Json(-beyondInt - 1), -beyondInt - 1, Json(-beyondInt)},
        {Json(1e30), 1e30, Json(1e30)},
        {Json(large), 0x1p62, Json(large)},
    };
    for (const auto& [stored, read, after] : readable) {
        SCOPED_TRACE(stored.dump());
        // Written past the credits, which take it up at the restart.
        tables().write({{"energy", stored}, {"noAds", 1}}, "ZMCreditsFile.json");
        restart();
        EXPECT_THAT(services().databases.troubles(), IsEmpty());
        EXPECT_EQ(credits().getCredits("energy"), read);
        EXPECT_EQ(credits().getCredits("noAds"), 1);
        restart();
        // Compared with what was stored and not with the number read, so a text must still be a
        // text: loading alone rewrites nothing.
        EXPECT_EQ(tables().read("ZMCreditsFile.json").at("energy"), stored) << "a credit unchanged is kept";
        credits().addCredits("energy");
        restart();
        EXPECT_THAT(services().databases.troubles(), IsEmpty());
        EXPECT_EQ(tables().read("ZMCreditsFile.json").at("energy"), after);
    }
    // Below zero by removing, and past the largest finite number, where it stops.
    credits().setCredits("energy", 1);
    EXPECT_EQ(credits().removeCredits("energy", 3), -2);
    credits().setCredits("energy", std::numeric_limits<double>::max());
    // The sum would be infinite, which JSON has no number for, so it stays at the largest finite
    // double.
    EXPECT_EQ(credits().addCredits("energy", std::numeric_limits<double>::max()),
              std::numeric_limits<double>::max());
    restart();
    EXPECT_THAT(services().databases.troubles(), IsEmpty());
    EXPECT_EQ(credits().getCredits("energy"), std::numeric_limits<double>::max());

    // Neither a number nor the text of exactly one: "3 4" holds two, and null counts as damage and
    // not as a missing credit.
    for (const Json& stored :
         {Json("abc"), Json("3 4"), Json(true), Json(nullptr), Json::array({1}), Json::object()}) {
        SCOPED_TRACE(stored.dump());
        // Only energy is changed in the document, so noAds can show that its neighbours are
        // spared.
        Json document = tables().read("ZMCreditsFile.json");
        document["energy"] = stored;
        tables().write(document, "ZMCreditsFile.json");
        restart();
        expectSetAsideWith("ZMCreditsFile.json", "energy", stored);

        EXPECT_EQ(credits().getCredits("energy"), 5);
        EXPECT_EQ(credits().getCredits("noAds"), 1);
        // This also saves the mended document, which the next start reads as 6 without a trouble.
        EXPECT_EQ(credits().addCredits("energy"), 6);
        restart();
        EXPECT_THAT(services().databases.troubles(), IsEmpty());
        EXPECT_EQ(credits().getCredits("energy"), 6);
    }
}

TEST_F(SavedStateTest, AValueOutOfItsRangeIsKeptToldAndOnlyItStartsFromItsDefault) {
    // Both ends are allowed, as the 20 written below shows. Sound is not named in the shape, so
    // any value is accepted for it.
    config.settingsShape = StoredShape::record({{"Size", StoredShape::whole(14, 20)}});
    restart();
    settings().write("Size", 20);
    settings().write("Sound", -1e30);
    restart();
    EXPECT_THAT(services().databases.troubles(), IsEmpty()) << "what the game writes was taken for damage";

    // One above the range, far below it, and a text: unlike a credit, a setting whose shape is a
    // whole number does not take the text of one.
    for (const Json& stored : {Json(21), Json(-1e30), Json("18")}) {
        SCOPED_TRACE(stored.dump());
        Json document = tables().read("ZMSettingsFile.json");
        document["Size"] = stored;
        tables().write(document, "ZMSettingsFile.json");
        restart();
        expectSetAsideWith("ZMSettingsFile.json", "Size", stored);

        EXPECT_EQ(settings().read<int>("Size"), 15);
        // The same -1e30 that is refused for Size is kept for Sound, so only the damaged key was
        // dropped.
        EXPECT_EQ(settings().read<double>("Sound"), -1e30);
        restart();
        EXPECT_THAT(services().databases.troubles(), IsEmpty());
        // Read again after a second start, so the refused value has not come back from the disk.
        EXPECT_EQ(settings().read<int>("Size"), 15);
    }
}

TEST_F(SavedStateTest, AsyncDataRestoresOnlyWhatFitsItsShape) {
    // The shape of a single entry. -1e30 does not pass as a time.
    const StoredShape clock = StoredShape::record({{"at", StoredShape::time()}}).whole();
    tables().write(R"({"sound": {"at": 5, "more": 1}, "damaged": {"at": -1e30}})"_json, "clocks.json");
    std::vector<std::string> heard;
    const auto listener = services().notifications.registerListener("clocks", [&](const Notification& sent) {
        // The cast to a reference throws if the payload is of another type, so the listener also
        // pins down what is sent.
        heard.push_back(std::any_cast<const ZMAsyncData::Change&>(sent.payload).key);
    });
    ZMAsyncData data(tables(), services().notifications,
                     {.filename = "clocks.json",
                      .notificationsPrefix = {"clocks"},
                      .shouldNotifyNils = false,
                      .shape = StoredShape::record({}, clock)});
    data.restoreLocalData();
    EXPECT_THAT(heard, ElementsAre("sound"));
    EXPECT_EQ(services().databases.troubles().size(), 1U);
    // The damaged entry is gone altogether and not just its time, while "more", which the shape
    // does not name, stays with the sound one.
    EXPECT_EQ(tables().read("clocks.json"), R"({"sound": {"at": 5, "more": 1}})"_json);
}

TEST_F(SavedStateTest, AsyncDataAnnouncesChangesByItsRules) {
    std::vector<std::string> heard;
    const auto listener = services().notifications.registerListener("P", [&](const Notification& sent) {
        // Only the last name of the path is noted, so a key with a path of its own, "a", shows up
        // as "renamed".
        heard.push_back(sent.path.names().back() + '=' +
                        std::any_cast<const ZMAsyncData::Change&>(sent.payload).value.dump());
    });
    ZMAsyncData data(tables(), services().notifications,
                     {.dataNotifications = {{"a", {"x", "renamed"}}}, .notificationsPrefix = {"P"}});
    // The same number written twice is announced once, but an equal list is announced each time.
    for (int twice = 0; twice < 2; ++twice) {
        data.writeLocalData("a", 1);
        data.writeLocalDataAndSave("b", Json::array());
    }
    // The exchange empties `heard`, so the next expectation sees only what the restore sends.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("renamed=1", "b=[]", "b=[]"));
    // The restore first announces each key as null and then with its value from the disk. "a" is
    // there because saving "b" wrote the whole data.
    data.restoreLocalData();
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("renamed=null", "b=null", "renamed=1", "b=[]"));

    // Reads the same default file under stricter rules: no nulls are sent, and only the listed "a"
    // is announced. Its empty path leaves it under its own name.
    ZMAsyncData strict(tables(), services().notifications,
                       {.dataNotifications = {{"a", {}}},
                        .notificationsPrefix = {"P"},
                        .shouldNotifyNils = false,
                        .staticFields = true});
    strict.restoreLocalData();
    strict.hibernateData();
    EXPECT_THAT(heard, ElementsAre("a=1"));
    // "b" is not a listed field, but the hibernation must not drop it from the file.
    EXPECT_EQ(ZMAsyncData::peekDataFile(tables(), "b"), Json::array());
}

TEST_F(SavedStateTest, AListenerThatSavesDuringARestoreLosesNoKey) {
    tables().write({{"a", 1}, {"b", 2}}, "zmasyncdata.json");
    ZMAsyncData data(tables(), services().notifications, {});
    // Saves in the middle of the restore, when "b" may not be in place yet. Had the save written
    // only what was restored so far, "b" would be lost from the disk.
    const auto listener = services().notifications.registerListener("a", [&] { data.overwriteSavedData(); });
    data.restoreLocalData();
    EXPECT_EQ(ZMAsyncData::peekDataFile(tables(), "b"), 2);
}

TEST_F(SavedStateTest, TheSettingsTableKeepsItsRowsAndRefusesUnknownKeys) {
    Database database(saved("data.db"), {});
    ZMSettingsDB store(database, game->engine().console(), false);
    // The apostrophe would end a quoted text in SQL, so the key shows that names reach the
    // statement unharmed.
    ASSERT_TRUE(store.init({{"it's", "1"}}));
    ASSERT_TRUE(store.save("it's", "2"));
    // A second init() adds the new key but leaves the saved "2" alone: the values given are only
    // for keys that have no row.
    ASSERT_TRUE(store.init({{"it's", "1"}, {"new", "3"}}));
    EXPECT_EQ(store.load("it's"), "2");
    // Only init() makes rows, so saving under an unknown key fails and is printed.
    EXPECT_FALSE(store.save("unknown", "4"));
    EXPECT_FALSE(store.load("unknown"));
    EXPECT_TRUE(game->printed("Key: unknown not found"));
}

TEST_F(SavedStateTest, StoredSwitchesActOnlyOnNews) {
    std::vector<bool> heard;
    const auto listener = services().notifications.registerListener(
        ZMChildMode::childModeNotification, [&](bool enabled) { heard.push_back(enabled); });
    for (const std::optional<int> age : {std::optional<int>(), {14}, {30}, {13}, {13}})
        ZMChildMode::updateChildMode(services(), age);
    // Five updates bring two announcements: 30 is no news after 14, 13 switches the mode on, and
    // 13 again is no news.
    EXPECT_THAT(heard, ElementsAre(false, true));

    ZMVibrate vibration(services());
    vibration.setEnabled(true);
    // Vibration is on unless stored otherwise, so switching it on writes nothing.
    EXPECT_TRUE(settings().read("kZMVibrateEnabled").is_null());
    vibration.setEnabled(false);
    // A new object answers false, so the switch was read from the settings and not from the first
    // object.
    EXPECT_FALSE(ZMVibrate(services()).getEnabled());
}

TEST_F(SavedStateTest, ARemoteDocumentFallsBackOnItsLastGoodCopy) {
    restart(Device::simulatedPhone());
    test::LoopbackServer server;
    const auto download = [&](test::LoopbackServer::Reply reply) {
        server.serve("/doc", std::move(reply));
        // A value of its own, so a download that calls neither function is told apart from one
        // that fails.
        Json answer = "no answer";
        // Three question marks in a row put a slash into any Base64 text.
        const auto call =
            ZMRemoteJson::download(services(), {.url = server.url("/doc?"
                                                                  "?"
                                                                  "?"),
                                                .success = [&](const Json& document) { answer = document; },
                                                .error = [&] { answer = "error"; }});
        // The callbacks write into `answer` by reference, so the request has to be finished before
        // this function returns.
        test::finishRequests(game->engine().http());
        return answer;
    };
    // An empty reply is no document, and with no earlier copy only the error is left.
    EXPECT_EQ(download({}), "error");
    EXPECT_EQ(download({.body = "[1]"}), "[1]"_json);
    // From here on the kept [1] answers. A page that is no JSON does not replace it, nor does
    // valid JSON that comes with status 500.
    EXPECT_EQ(download({.body = "<html>"}), "[1]"_json);
    EXPECT_EQ(download({.status = 500, .body = R"({"error": 1})"}), "[1]"_json);
    // The byte of a question mark is 00111111, so three of them end in six ones, which Base64
    // writes as a slash. In a file name that slash would make a folder, and none may be found
    // here.
    for (const auto& entry : std::filesystem::directory_iterator(folders.temporary.path()))
        EXPECT_FALSE(entry.is_directory() && entry.path().filename().string().starts_with("ZMRemoteJson"));
}

} // namespace
} // namespace mw::zm
