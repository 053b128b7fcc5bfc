/// Each saved file, and each document in "tables.db", damaged in every way tried: garbled, emptied, of the
/// wrong shape, out of range, cut short, beside a journal of another file, a folder or a pipe in its
/// place, or read-only. Each must end in one of three ways: read whole; set aside untouched and told; or told
/// that it can't be saved. Never reset in silence, hung or crashed. Each file is also garbled in a few more
/// ways, where it is enough that the game neither crashes nor hangs and keeps what it sets aside.
#include "base/Json.h"
#include "game/ZMConfig/Products.h"
#include "soak/ChildRun.h"
#include "soak/Soak.h"
#include "support/engine/StrictPermissions.h"
#include "zmlibrary/storage/ZMCredits.h"
#include "zmlibrary/storage/ZMI18n.h"
#include "zmlibrary/storage/sql/Databases.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <fstream>
#include <set>

namespace mw::test::soak {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kDocuments = "tables.db";
/// Written once the player picks a language, which the recorded player never does.
constexpr std::string_view kLanguage = "ZMI18n.json";
constexpr std::string_view kCredits = "ZMCreditsFile.json";

enum class Ending { ReadWhole, SetAside, NotSaving };

const char* nameOf(Ending ending) {
    switch (ending) {
    case Ending::ReadWhole:
        return "read whole";
    case Ending::SetAside:
        return "set aside and told";
    case Ending::NotSaving:
        break;
    }
    return "told that it can't be saved";
}

/// A saved file, or a document in "tables.db".
struct Target {
    std::string file;
    std::optional<std::string> document{};

    [[nodiscard]] std::string name() const { return document ? file + " " + *document : file; }
    [[nodiscard]] bool isDatabase() const { return !document && file.find(".json") == file.npos; }
};

/// What stands where the target was, as the game finds it.
struct Found {
    enum class Kind { Bytes, Folder, Pipe, Nothing };
    Kind kind = Kind::Nothing;
    std::string bytes{};

    bool operator==(const Found&) const = default;
};

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// Runs `sql` on a database file; `each` gets the first column of each row.
void query(const fs::path& file, const std::string& sql, const std::function<void(std::string)>& each = {}) {
    sqlite3* connection = nullptr;
    if (sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        throw Error("No database at " + file.string());
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        const std::string why = sqlite3_errmsg(connection);
        sqlite3_close_v2(connection);
        throw Error(fmt::format("{} on {}: {}", sql, file.string(), why));
    }
    while (sqlite3_step(statement) == SQLITE_ROW)
        if (each) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            each(text ? text : "");
        }
    sqlite3_finalize(statement);
    sqlite3_close_v2(connection);
}

std::string sqlText(std::string_view text) {
    std::string sql = "'";
    for (const char c : text)
        sql += c == '\'' ? std::string("''") : std::string(1, c);
    return sql + "'";
}

/// The value of JSON text, or null for text that isn't JSON.
Json decode(std::string_view text) {
    return parseJson(text).valueOr(Json());
}

std::string hex(std::string_view bytes) {
    std::string digits;
    for (const char byte : bytes)
        digits += fmt::format("{:02x}", static_cast<unsigned char>(byte));
    return digits;
}

std::optional<std::string> documentIn(const fs::path& database, const std::string& document) {
    std::optional<std::string> text;
    std::error_code missing;
    if (!fs::is_regular_file(database, missing))
        return text;
    try {
        query(database, "select content from tabletodb where file = " + sqlText(document),
              [&](std::string content) { text = std::move(content); });
    } catch (const Error&) {
        // A store too damaged to be read holds no document.
    }
    return text;
}

Found find(const fs::path& folder, const Target& target, const std::string& as) {
    const fs::path path = folder / as;
    struct stat facts {};
    if (::lstat(path.c_str(), &facts) != 0)
        return {};
    if (S_ISDIR(facts.st_mode))
        return {.kind = Found::Kind::Folder};
    if (S_ISFIFO(facts.st_mode))
        return {.kind = Found::Kind::Pipe};
    if (!target.document)
        return {.kind = Found::Kind::Bytes, .bytes = readFile(path)};
    const auto text = documentIn(path, *target.document);
    return text ? Found{.kind = Found::Kind::Bytes, .bytes = *text} : Found{};
}

/// A number far outside what any value of a save can be.
constexpr double kHuge = 1e30;

Json outOfRange(Json value) {
    if (value.is_number())
        return -kHuge;
    if (value.is_object() || value.is_array())
        for (auto& element : value)
            element = outOfRange(element);
    return value;
}

std::string outOfRange(const std::string& text) {
    const Json value = decode(text);
    return value.is_null() ? text + "1e400" : toJsonText(outOfRange(value));
}

/// The journal of a transaction on another database that the process died in, so SQLite would play it back.
std::string foreignJournal(const Snapshot& played, const std::string& besides) {
    const TestFolders scratch;
    const fs::path other = scratch.documents.path() / "other.sqlite";
    for (const auto& [name, bytes] : played.files)
        if (name != besides && name.ends_with(".sqlite")) {
            scratch.documents.write("other.sqlite", bytes);
            break;
        }
    sqlite3* connection = nullptr;
    sqlite3_open_v2(other.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr);
    // A tiny cache spills the changed pages into the file, which first puts the journal on the disk whole.
    sqlite3_exec(connection,
                 "pragma cache_size=1; begin; create table filler(x); "
                 "with recursive n(i) as (select 1 union all select i + 1 from n where i < 2000) "
                 "insert into filler select randomblob(200) from n;",
                 nullptr, nullptr, nullptr);
    std::string journal = readFile(other.string() + "-journal");
    sqlite3_exec(connection, "rollback", nullptr, nullptr, nullptr);
    sqlite3_close_v2(connection);
    if (journal.empty())
        throw Error("No journal was left to borrow");
    return journal;
}

struct Damage {
    const char* name;
    /// Damages the target in the folder, which holds the played saves.
    std::function<void(const fs::path& folder, const Target& target, const Snapshot& played)> apply;
    /// Whether it is a kind of damage to this target; a journal only belongs to a database.
    std::function<bool(const Target&)> appliesTo = [](const Target&) { return true; };
    /// Where the file itself can't be read as a file, the game may refuse to save instead.
    bool replacesTheFile = false;
    /// No value of a save is as far out as this, so none can be taken as read.
    bool outOfRange = false;
    /// The file is sound but can't be written, even by the superuser, while the game runs.
    bool unwritable = false;
};

/// Changes the target's bytes, in its file or in its row.
Damage bytesDamage(const char* name, std::function<std::string(std::string)> change) {
    return {.name = name, .apply = [change](const fs::path& folder, const Target& target, const Snapshot&) {
                const fs::path file = folder / target.file;
                if (!target.document) {
                    std::ofstream(file, std::ios::binary | std::ios::trunc) << change(readFile(file));
                    return;
                }
                const std::string damaged = change(documentIn(file, *target.document).value_or(""));
                query(file, fmt::format("update tabletodb set content = cast(x'{}' as text) where file = {}",
                                        hex(damaged), sqlText(*target.document)));
            }};
}

/// Sets every number of every table to one far out of range, where the table allows it.
void numbersOutOfRange(const fs::path& database) {
    std::vector<std::string> tables;
    query(database, "select name from sqlite_master where type = 'table' and name not like 'sqlite_%'",
          [&](std::string table) { tables.push_back(std::move(table)); });
    for (const std::string& table : tables) {
        std::vector<std::string> columns;
        query(database, fmt::format("select name from pragma_table_info({}) where pk = 0", sqlText(table)),
              [&](std::string column) { columns.push_back(std::move(column)); });
        for (const std::string& column : columns)
            query(database, fmt::format("update or ignore \"{0}\" set \"{1}\" = {2} where typeof(\"{1}\") in "
                                        "('integer', 'real')",
                                        table, column, -kHuge));
    }
}

std::string garbage(std::size_t size) {
    std::string bytes(std::max<std::size_t>(size, 64), '\0');
    std::uint32_t state = 2463534242U;
    for (char& byte : bytes) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        byte = static_cast<char>(state);
    }
    return bytes;
}

/// Where `name` stood, something that isn't a file.
Damage inPlaceOfTheFile(const char* name, std::function<void(const fs::path&)> make) {
    return {.name = name,
            .apply =
                [make](const fs::path& folder, const Target& target, const Snapshot&) {
                    fs::remove(folder / target.file);
                    make(folder / target.file);
                },
            .appliesTo = [](const Target& target) { return !target.document; },
            .replacesTheFile = true};
}

std::vector<Damage> damages() {
    return {
        bytesDamage("Garbage", [](std::string bytes) { return garbage(bytes.size()); }),
        bytesDamage("ZeroBytes", [](std::string) { return std::string(); }),
        {.name = "WrongShape",
         .apply =
             [](const fs::path& folder, const Target& target, const Snapshot& played) {
                 if (target.isDatabase()) {
                     // A sound database, but another one.
                     const auto other = std::ranges::find_if(played.files, [&](const auto& file) {
                         return file.first != target.file && file.first.ends_with(".sqlite");
                     });
                     std::ofstream(folder / target.file, std::ios::binary | std::ios::trunc) << other->second;
                     return;
                 }
                 bytesDamage("", [](std::string) {
                     return std::string(R"(["not", "a", "document"])");
                 }).apply(folder, target, played);
             }},
        {.name = "OutOfRange",
         .apply =
             [](const fs::path& folder, const Target& target, const Snapshot& played) {
                 if (target.isDatabase())
                     numbersOutOfRange(folder / target.file);
                 else if (target.file == kLanguage)
                     // The choice holds no number, but it may name a language that the game doesn't speak.
                     std::ofstream(folder / target.file, std::ios::trunc) << R"({"locale":"de"})";
                 else
                     bytesDamage("", [](std::string text) {
                         return outOfRange(text);
                     }).apply(folder, target, played);
             },
         .outOfRange = true},
        bytesDamage("MissingLastByte",
                    [](std::string bytes) {
                        if (!bytes.empty())
                            bytes.pop_back();
                        return bytes;
                    }),
        {.name = "ForeignJournal",
         .apply =
             [](const fs::path& folder, const Target& target, const Snapshot& played) {
                 static std::map<std::string, std::string> journals;
                 auto& journal = journals[target.file];
                 if (journal.empty())
                     journal = foreignJournal(played, target.file);
                 std::ofstream(folder / (target.file + "-journal"), std::ios::binary) << journal;
             },
         .appliesTo = [](const Target& target) { return target.isDatabase(); }},
        inPlaceOfTheFile("Folder",
                         [](const fs::path& path) {
                             fs::create_directory(path);
                             std::ofstream(path / "inside") << "a file in the folder";
                         }),
        inPlaceOfTheFile("Pipe", [](const fs::path& path) { ::mkfifo(path.c_str(), 0644); }),
        {.name = "ReadOnly",
         .apply = [](const fs::path& folder, const Target& target,
                     const Snapshot&) { fs::permissions(folder / target.file, fs::perms{0444}); },
         .appliesTo = [](const Target& target) { return target.isDatabase(); },
         .unwritable = true},
    };
}

/// The saved files of a player who has played a while, and the documents in "tables.db".
std::vector<Target> targets(const Snapshot& played) {
    std::vector<Target> all;
    const TestFolders scratch;
    for (const auto& [file, bytes] : played.files) {
        // The log is only ever added to, and nothing reads it back.
        if (file == "log.txt")
            continue;
        all.push_back({.file = file});
        if (file != kDocuments)
            continue;
        scratch.documents.write(file, bytes);
        query(scratch.documents.path() / file, "select file from tabletodb order by file",
              // Clang 14 can't yet capture a structured binding itself.
              [&all, &file = file](std::string document) {
                  all.push_back({.file = file, .document = std::move(document)});
              });
    }
    return all;
}

/// Which backend wrote each document is looked up first, but every backend is tried without it.
bool holdsProgress(const Target& target) {
    return target.file != "ZMTableToDiskMetadata.db";
}

/// The name of a copy of the file that was set aside, if there is one.
std::optional<std::string> keptCopy(const fs::path& folder, const Target& target) {
    for (const auto& entry : fs::directory_iterator(folder))
        if (std::string name = entry.path().filename().string(); name.starts_with(target.file + ".damaged"))
            return name;
    return std::nullopt;
}

bool sameMeaning(const Found& now, const Found& before) {
    if (now == before)
        return true;
    if (now.kind != Found::Kind::Bytes || before.kind != Found::Kind::Bytes)
        return false;
    const Json read = decode(now.bytes);
    return !read.is_null() && read == decode(before.bytes);
}

/// The names of the tables in a database file, and of the documents where it holds them; nothing where it is
/// no sound database. It changes nothing, and plays back no journal.
std::optional<std::set<std::string>> contentsOf(const fs::path& file) {
    sqlite3* connection = nullptr;
    std::optional<std::set<std::string>> names;
    const std::string uri = "file:" + file.string() + "?mode=ro";
    if (sqlite3_open_v2(uri.c_str(), &connection, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) ==
        SQLITE_OK) {
        names.emplace();
        for (const char* sql :
             {"pragma integrity_check", "select name from sqlite_master where type = 'table'",
              "select 'document ' || file from tabletodb"}) {
            sqlite3_stmt* statement = nullptr;
            if (sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr) != SQLITE_OK) {
                if (sql[0] == 'p')
                    names.reset();
                break;
            }
            for (int code; (code = sqlite3_step(statement)) != SQLITE_DONE;) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
                if (code != SQLITE_ROW || (sql[0] == 'p' && std::string_view(text ? text : "") != "ok")) {
                    names.reset();
                    break;
                }
                if (sql[0] != 'p')
                    names->insert(text ? text : "");
            }
            sqlite3_finalize(statement);
            if (!names)
                break;
        }
    }
    sqlite3_close_v2(connection);
    return names;
}

/// Whether nothing that the played save held is missing from the damaged target, so that there is something
/// whole to read: a sound database with every table and document, or JSON of the same kind.
bool holdsAllItHeld(const fs::path& folder, const Target& target, const Found& damaged,
                    const fs::path& sound) {
    if (damaged.kind != Found::Kind::Bytes)
        return false;
    if (!target.isDatabase()) {
        const std::string played = target.document
                                       ? documentIn(sound / target.file, *target.document).value_or("")
                                       : readFile(sound / target.file);
        const Json read = decode(damaged.bytes);
        return !read.is_null() && read.type() == decode(played).type();
    }
    const auto now = contentsOf(folder / target.file);
    const auto before = contentsOf(sound / target.file);
    return now && before && std::ranges::includes(*now, *before);
}

ino_t numberOf(const fs::path& file) {
    struct stat facts {};
    return ::lstat(file.c_str(), &facts) == 0 ? facts.st_ino : 0;
}

/// What the game was given, before it started.
struct Damaged {
    Found found;
    /// The file's inode, to see that it was kept in place.
    ino_t number = 0;
    bool holdsAllItHeld = false;
};

/// How the game ended up with the damaged target, or nothing where it went none of the three ways, which adds
/// a failure.
std::optional<Ending> expectEnding(TestGame& game, const fs::path& folder, const Target& target,
                                   const Damaged& damaged) {
    const auto& troubles = game.services().databases.troubles();
    const auto told = std::ranges::find_if(troubles, [&](const zm::SaveTrouble& trouble) {
        return trouble.name == target.file || trouble.name == target.document;
    });
    const auto expect = [](bool holds, Ending ending, std::string_view otherwise) -> std::optional<Ending> {
        if (holds)
            return ending;
        ADD_FAILURE() << otherwise;
        return std::nullopt;
    };
    if (told == troubles.end()) {
        // An index that only speeds up reading may be built again without a word, if what it held is kept.
        if (!holdsProgress(target))
            if (const auto kept = keptCopy(folder, target))
                return expect(find(folder, target, *kept) == damaged.found, Ending::SetAside,
                              "what was set aside is not as it was");
        // Nor does it matter when it can't be written: everything is read without it.
        if (!holdsProgress(target) && damaged.found.kind != Found::Kind::Bytes)
            return expect(find(folder, target, target.file) == damaged.found, Ending::NotSaving,
                          "what is in the way of the index was not left alone");
        if (holdsProgress(target) && !damaged.holdsAllItHeld)
            return expect(false, Ending::ReadWhole, "what could not be read was replaced without a word");
        if (target.isDatabase())
            return expect(numberOf(folder / target.file) == damaged.number, Ending::ReadWhole,
                          "the file was replaced without a word");
        return expect(sameMeaning(find(folder, target, target.file), damaged.found), Ending::ReadWhole,
                      "what was read was changed without a word");
    }
    if (told->kind == zm::SaveTrouble::Kind::NotSaving || told->kind == zm::SaveTrouble::Kind::NotReading)
        return expect(find(folder, target, target.file) == damaged.found, Ending::NotSaving,
                      "what can't be saved to was not left alone");
    Found kept = find(folder, target, told->keptAs);
    // A document may be kept as a row of its own.
    if (target.document && kept.kind == Found::Kind::Nothing)
        if (const auto text = documentIn(folder / target.file, told->keptAs))
            kept = {.kind = Found::Kind::Bytes, .bytes = *text};
    return expect(kept == damaged.found, Ending::SetAside, "what was set aside is not as it was");
}

int failures() {
    return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
}

/// Starts the game once on the damaged folder. A crash or a hang must not end the soak, so the start is a
/// child of its own.
ChildEnding startOnce(const TestFolders& folders, WallTime now, Seconds limit) {
    return runInChild(
        folders,
        [&](StorageFaults&, int) {
            TestGame game(folders, {.now = now}, TestGame::Player::New);
            game.finishLoading();
        },
        limit);
}

TEST(Damage, EverySavedFileAndDocumentIsReadWholeSetAsideAndToldOrToldThatItCantBeSaved) {
    const Playthrough& recorded = Playthrough::recorded();
    Snapshot played = recorded.activities.back().before;
    played.files[std::string(kLanguage)] = R"({"locale":"pt"})";
    const TestFolders folders;
    const fs::path& folder = folders.documents.path();
    // The saves as played, to compare with.
    const TestFolders reference;
    const fs::path& sound = reference.documents.path();
    for (const auto& [file, bytes] : played.files)
        reference.documents.write(file, bytes);
    std::map<Ending, int> endings;
    for (const Target& target : targets(played))
        for (const Damage& damage : damages()) {
            if (!damage.appliesTo(target))
                continue;
            SCOPED_TRACE(fmt::format("{} {}", target.name(), damage.name));
            const int failedBefore = failures();
            const auto damageIt = [&] {
                played.restore(folders);
                damage.apply(folder, target, played);
                Damaged damaged{.found = find(folder, target, target.file),
                                .number = numberOf(folder / target.file)};
                damaged.holdsAllItHeld = holdsAllItHeld(folder, target, damaged.found, sound);
                return damaged;
            };
            static_cast<void>(damageIt());
            std::optional<StrictPermissions> strict;
            if (damage.unwritable)
                strict.emplace();
            const ChildEnding ending = startOnce(folders, played.now, 20s);
            if (ending.kind == ChildEnding::Kind::Broke) {
                ADD_FAILURE() << "The game " << ending.description;
                fmt::print("{:<40} {:<16} the game {}\n", target.name(), damage.name, ending.description);
                continue;
            }
            const Damaged damaged = damageIt();
            std::optional<Ending> ended;
            expectPlayable(folders, played.now + 1h, [&](TestGame& game) {
                ended = expectEnding(game, folder, target, damaged);
                if (damage.replacesTheFile) {
                    EXPECT_NE(ended, Ending::ReadWhole) << "a file that isn't there was taken as read";
                } else if (!damage.unwritable) {
                    EXPECT_NE(ended, Ending::NotSaving)
                        << "a file that can be moved aside was left in the way of the saves";
                }
                if (damage.outOfRange && target.file == kLanguage) {
                    // Any language may be stored, as a television stores the one its phone sends: one that
                    // the game doesn't speak is read as the nearest one that it does.
                    EXPECT_EQ(ended, Ending::ReadWhole);
                    EXPECT_EQ(game.services().i18n.getLocale(), "en");
                } else if (damage.outOfRange && target.document.value_or(target.file) == kCredits) {
                    // A credit has no bounds, so a number however far out is the player's credit, kept as it
                    // stands. With energy that low nothing can be decided, so the player is given some again
                    // to show that the rest plays on.
                    EXPECT_EQ(ended, Ending::ReadWhole);
                    zm::ZMCredits& credits = game.services().credits;
                    EXPECT_EQ(credits.getCredits(mw::game::kCreditEnergy), -kHuge);
                    credits.setCredits(mw::game::kCreditEnergy, 10);
                } else if (damage.outOfRange && !target.isDatabase()) {
                    EXPECT_NE(ended, Ending::ReadWhole) << "a value out of range was taken as read";
                }
            });
            if (ended)
                ++endings[*ended];
            const bool failed = !ended || failures() > failedBefore;
            fmt::print("{:<40} {:<16} {}\n", target.name(), damage.name,
                       failed                        ? "FAILED"
                       : holdsProgress(target)       ? nameOf(*ended)
                       : *ended == Ending::SetAside  ? "set aside, and not told of an index"
                       : *ended == Ending::NotSaving ? "left alone, and not told of an index"
                                                     : nameOf(*ended));
        }
    EXPECT_THAT(endings, testing::SizeIs(3)) << "one of the three endings is tested nowhere";
}

/// The bytes of a file changed, as a failing disk or a careless copy leaves them.
struct Garble {
    const char* name;
    std::function<std::string(std::string)> apply;
};

const Garble kGarbles[] = {
    {"Emptied", [](std::string) { return std::string(); }},
    {"CutInHalf", [](std::string bytes) { return bytes.substr(0, bytes.size() / 2); }},
    {"CutByOneByte",
     [](std::string bytes) {
         return bytes.substr(0, bytes.size() - std::min<std::size_t>(1, bytes.size()));
     }},
    {"HeadGarbled",
     [](std::string bytes) {
         return bytes.replace(0, std::min<std::size_t>(100, bytes.size()),
                              std::min<std::size_t>(100, bytes.size()), '\x5a');
     }},
    {"MiddleGarbled",
     [](std::string bytes) {
         for (std::size_t i = bytes.size() / 3; i < bytes.size() * 2 / 3; i += 7)
             bytes[i] = static_cast<char>(bytes[i] ^ 0xA5);
         return bytes;
     }},
    {"Binary", [](std::string bytes) { return std::string(bytes.size() + 1, '\xff'); }},
};

/// The databases that hold the player's progress; the others are rebuilt from what can be read.
const std::set<std::string> kProgress = {"save.sqlite", "characterSave.sqlite", "equipmentShopSave.sqlite"};

TEST(Damage, NoSavedFileCanCrashOrHangTheGameAndAnUnreadableDatabaseIsKeptAside) {
    const Playthrough& recorded = Playthrough::recorded();
    const Snapshot& played = recorded.activities.back().before;
    const TestFolders folders;
    for (const auto& [file, sound] : played.files)
        for (const Garble& damage : kGarbles) {
            SCOPED_TRACE(fmt::format("{} {}", file, damage.name));
            Snapshot damaged = played;
            damaged.files[file] = damage.apply(sound);
            damaged.restore(folders);
            const ChildEnding ending = startOnce(folders, played.now, 60s);
            ASSERT_NE(ending.kind, ChildEnding::Kind::Broke) << "The game " << ending.description;
            damaged.restore(folders);
            expectPlayable(folders, played.now + 1h, [&, &file = file](TestGame& game) {
                const auto& troubles = game.services().databases.troubles();
                const auto told = std::ranges::find(troubles, file, &zm::SaveTrouble::name);
                std::optional<std::string> kept;
                for (const auto& entry : std::filesystem::directory_iterator(folders.documents.path()))
                    if (entry.path().filename().string().starts_with(file + ".damaged"))
                        kept = folders.documents.read(entry.path().filename());
                if (kept) {
                    EXPECT_TRUE(*kept == damaged.files[file])
                        << "the save that was set aside is not as it was";
                    EXPECT_TRUE(!kProgress.contains(file) || told != troubles.end())
                        << "the player was not told";
                }
                if (told != troubles.end()) {
                    EXPECT_TRUE(kept) << "the player was told of a save set aside that is not there";
                }
            });
        }
}

} // namespace
} // namespace mw::test::soak
