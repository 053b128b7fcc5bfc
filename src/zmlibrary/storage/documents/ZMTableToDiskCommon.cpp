/*
 * Keeps named texts as rows of one SQLite table in each folder, laid out by a schema, and saves
 * what it can from a damaged file. Reads, writes and removals are jobs run by withDatabase, which
 * checks an existing file at its first use and calls attempt to open it and do the work. Damage
 * leads to startAfresh, which collects the readable rows, sets the file aside and fills a new one.
 * Sets of folders remember for the run what was missing, checked or set aside, so lookIn must come
 * before a write makes the file.
 */
#include "zmlibrary/storage/documents/ZMTableToDiskCommon.h"

#include "base/Console.h"
#include "zmlibrary/storage/sql/Databases.h"

#include <fmt/format.h>

namespace mw::zm {

ZMTableToDiskCommon::ZMTableToDiskCommon(const Schema& schema, Databases& databases, Files& files,
                                         Diagnostics& diagnostics)
    : schema_(schema), databases_(databases), files_(files), diagnostics_(diagnostics) {}

void ZMTableToDiskCommon::lookIn(Directory directory) {
    // Only the first look in a folder counts, since the file may be there later just because this
    // run wrote it. Something under the name that is no regular file doesn't count as missing.
    if (looked_.insert(directory).second && !files_.exists(schema_.dbFilename, directory) &&
        !files_.holdsOther(schema_.dbFilename, directory))
        missing_.insert(directory);
}

ZMTableToDiskCommon::Row ZMTableToDiskCommon::read(const DocumentName& document, Found& found) {
    lookIn(document.directory);
    Row text;
    found = Found::Nothing;
    // With no file the answer is Nothing, and no database is opened. Something other than a
    // regular file goes on, so that withDatabase can set it aside, except in the resource folder,
    // which is never changed.
    if (!files_.exists(schema_.dbFilename, document.directory) &&
        !(document.directory != Directory::Resource &&
          files_.holdsOther(schema_.dbFilename, document.directory)))
        return text;
    const bool reached = withDatabase(
        document, schema_.readFailure,
        [&](Database& database) -> Status {
            // A file of no bytes, or one whose table is gone, holds no rows; creating the table now would
            // change the file before it could be kept.
            const auto hasTable = holdsTable(database);
            // No table is a success without a row, and so ends as Nothing. A failed look passes
            // its failure on instead, which ends as OutOfReach unless a second try goes well.
            if (!hasTable || !*hasTable)
                return hasTable ? Status() : hasTable.failure();
            const auto row = find(database, document.filename);
            text = row.valueOr({});
            return row ? Status() : row.failure();
        },
        false);
    // A text that is too large counts as a found document although `text` is empty, so callers
    // have to look at both members.
    found = text.text || text.tooLarge ? Found::Document : reached ? Found::Nothing : Found::OutOfReach;
    // What the file holds is played from its defaults then, and what is played now will not be kept, as for a
    // story that can't be read.
    if (found == Found::OutOfReach)
        noteNotSaving(document.directory, SaveTrouble::Kind::NotReading);
    return text;
}

bool ZMTableToDiskCommon::holdsNoRow(Directory directory) {
    lookIn(directory);
    if (!files_.exists(schema_.dbFilename, directory))
        return !files_.holdsOther(schema_.dbFilename, directory);
    bool holdsRow = false;
    const bool reached = withDatabase(
        {.filename = "", .directory = directory}, schema_.readFailure,
        [&](Database& database) -> Status {
            const auto hasTable = holdsTable(database);
            if (!hasTable || !*hasTable)
                return hasTable ? Status() : hasTable.failure();
            // One row of any name settles the question, so the query stops there.
            return database.query(SqlBuilder::select("1", schema_.table, {}, "limit 1"),
                                  [&](const Database::Record&) {
                                      holdsRow = true;
                                      return Status();
                                  });
        },
        false);
    // A file that couldn't be read counts as holding rows, so that a passing failure is not taken
    // for the loss of every document.
    return reached && !holdsRow;
}

void ZMTableToDiskCommon::setAsideLost(Directory directory) {
    // Setting a file with progress aside tells the player already, so noteLost is for the case
    // where there was nothing to keep.
    if (!setAside(directory) && schema_.holdsProgress && directory == Directory::Documents)
        databases_.noteLost(schema_.dbFilename);
}

bool ZMTableToDiskCommon::write(const DocumentName& document, const std::string& text) {
    // Has to come before the job, which makes the file: a later first look would find it and never
    // know that it had been missing.
    lookIn(document.directory);
    const bool written = withDatabase(document, schema_.writeFailure, [&](Database& database) -> Status {
        const auto found = find(database, document.filename);
        if (!found)
            return found.failure();
        // An unchanged text is a success without a write. A row that has no text differs even from
        // an empty string, and is written.
        return found->text == text ? Status() : put(database, document.filename, text);
    });
    if (!written)
        noteIfUnwritable(document.directory);
    return written;
}

bool ZMTableToDiskCommon::remove(const DocumentName& document) {
    return withDatabase(document, schema_.writeFailure, [&](Database& database) {
        return database.execute(SqlBuilder::deleteFrom(
            schema_.table, SqlBuilder::AND({{schema_.nameColumn, document.filename}})));
    });
}

bool ZMTableToDiskCommon::setAside(Directory directory) {
    if (directory == Directory::Resource)
        return false;
    // After the first time, the file holds what was rescued and what this run wrote, so it is not
    // set aside again, and the answer stays true.
    if (setAside_.contains(directory))
        return true;
    if (!files_.exists(schema_.dbFilename, directory) && !files_.holdsOther(schema_.dbFilename, directory))
        return false;
    Database database(files_.writablePath(schema_.dbFilename, directory).value_or(""),
                      {.patience = &databases_.patience()});
    return startAfresh(database, directory);
}

bool ZMTableToDiskCommon::setAsideMissing(Directory directory) {
    lookIn(directory);
    // A file that was there at the first look is set aside in the usual way, with all it holds.
    if (!missing_.contains(directory))
        return setAside(directory);
    // What the file holds now is the game's own, written in this run; what it held is gone.
    if (schema_.holdsProgress && directory == Directory::Documents && !std::exchange(toldLost_, true))
        databases_.noteLost(schema_.dbFilename);
    // True although nothing was moved, so that the caller takes the loss as dealt with and can
    // forget its record of the document.
    return true;
}

void ZMTableToDiskCommon::noteIfUnwritable(Directory directory) {
    // A full disk may have room again at the next save, and the caller makes up for it then.
    const auto path = files_.writablePath(schema_.dbFilename, directory);
    if (!path || !Databases::isWritable(*path))
        noteNotSaving(directory);
}

void ZMTableToDiskCommon::noteNotSaving(Directory directory, SaveTrouble::Kind kind) {
    // One notice per object is enough: after the first, trouble of another kind is not told
    // either.
    if (!schema_.holdsProgress || directory != Directory::Documents || toldNotSaving_)
        return;
    toldNotSaving_ = true;
    databases_.note({.kind = kind, .name = std::string(schema_.dbFilename)});
}

// Brings the file into a usable state and then runs the job, giving true if the job succeeded.
// Damage may show only while the job runs; the file is then started afresh and the job run again.
// A job can therefore run twice, and must set its results rather than add to them.
bool ZMTableToDiskCommon::withDatabase(const DocumentName& document, std::string_view failure,
                                       const Work& work, bool creates) {
    const auto path = document.directory == Directory::Resource
                          ? files_.path(schema_.dbFilename)
                          : files_.writablePath(schema_.dbFilename, document.directory);
    Database database(path.value_or(""), {.readOnly = document.directory == Directory::Resource,
                                          .patience = &databases_.patience()});
    if (document.directory != Directory::Resource &&
        files_.holdsOther(schema_.dbFilename, document.directory)) {
        diagnostics_.reportError(
            fmt::format("{}: '{}' is not a regular file", schema_.className, database.path().string()));
        static_cast<void>(startAfresh(database, document.directory));
    }
    // The folder is marked before the file is looked for. A file that was there at the first use
    // is checked once, and one that this run makes later is not checked at all.
    const bool mayBeDamaged = document.directory != Directory::Resource &&
                              checked_.insert(document.directory).second &&
                              files_.exists(schema_.dbFilename, document.directory);
    // This call and dropUnplayed below enclose both the check and the fresh start that may follow
    // it, and should stay around the two.
    if (mayBeDamaged)
        databases_.keepUnplayed(schema_.dbFilename, document.directory);
    // A failed check is not enough to replace the file: the database must also seem damaged. Any
    // other failure is left for the attempt below to meet and report.
    if (const Status sound = mayBeDamaged ? checkIntegrity(database) : Status();
        !sound && database.seemsDamaged()) {
        diagnostics_.reportError(fmt::format("{}: integrity check of '{}' failed: {}", schema_.className,
                                             database.path().string(), sound.error()));
        static_cast<void>(startAfresh(database, document.directory));
    }
    if (mayBeDamaged)
        databases_.dropUnplayed(schema_.dbFilename, document.directory);
    if (attempt(database, document, failure, work, creates))
        return true;
    // The second try needs both signs of damage and a file that was set aside. Any other failure
    // ends here and leaves the file as it is.
    return database.seemsDamaged() && startAfresh(database, document.directory) &&
           attempt(database, document, failure, work, creates);
}

// Makes one try at a job: connect, create the table if asked, then work. It stops at the first
// step that fails and reports it.
bool ZMTableToDiskCommon::attempt(Database& database, const DocumentName& document, std::string_view failure,
                                  const Work& work, bool creates) {
    const auto succeeds = [&](const Status& status, std::string_view step) {
        if (!status)
            diagnostics_.reportError(fmt::format("{}: {} to '{}' failed: {}", schema_.className, step,
                                                 database.path().empty() ? "nil" : database.path().string(),
                                                 status.error()));
        return status.ok();
    };
    // Reading jobs pass false for `creates` and so leave a file without the table unchanged. For
    // the others the statement does nothing once the table is there, so it can run before each
    // job.
    if (!succeeds(database.establishConnection(), "establish_connection") ||
        (creates && !succeeds(database.execute({std::string(schema_.sql_create)}), "execute sql_create")))
        return false;

    const Status status = work(database);
    if (!status)
        diagnostics_.reportError(fmt::format("{} '{}': {}", failure, document.filename, status.error()));
    return status.ok();
}

// Replaces the file with a new one that holds the rows still readable. True means that the old
// file was set aside, whether or not the new one could then be filled.
bool ZMTableToDiskCommon::startAfresh(Database& database, Directory directory) {
    struct Listed {
        std::string name;
        bool isText = false;
    };
    // Keyed by rowid so that the two passes merge. With rows 1 to 9 and damage at 5, the first
    // pass gives 1 to 4, the second 9 down to 6, and only row 5 is lost.
    std::map<std::int64_t, Listed> rows;
    const auto list = [&](const Database::Record& record) {
        const auto rowid = record.values[0].as<std::int64_t>();
        auto name = record.values[1].as<std::string>();
        if (rowid && name)
            rows.emplace(*rowid, Listed{*std::move(name), record.values[2].as<std::int64_t>() == 1});
        return Status();
    };
    // Reading stops at the damage, so the table is read from both ends. Only a regular file is opened.
    const std::string columns =
        fmt::format("rowid, {}, typeof({}) in ('text', 'blob')", SqlBuilder::quoted(schema_.nameColumn),
                    SqlBuilder::quoted(schema_.textColumn));
    if (files_.exists(schema_.dbFilename, directory))
        for (const std::string_view order : {"order by rowid", "order by rowid desc"})
            static_cast<void>(database.query(SqlBuilder::select(columns, schema_.table, {}, order), list));
    // A text too large to be a document stays in the copy alone.
    std::map<std::string, std::string> rescued;
    // Each text is read by itself, so an unreadable one costs only its own row. Should damage have
    // left two rows of one name, the lower rowid wins, as emplace keeps the first.
    for (const auto& [rowid, row] : rows)
        if (const auto text = textAt(database, rowid, row.isText); text && text->text)
            rescued.emplace(row.name, *text->text);

    // Closed before the file is set aside, so that the work below goes to the new file and not to
    // the old one through an open connection.
    database.closeConnection();
    const auto keptAs = databases_.setAside(schema_.dbFilename, directory,
                                            schema_.holdsProgress ? Databases::Telling::ToThePlayer
                                                                  : Databases::Telling::Quietly);
    // Without a kept copy nothing new is written, and the rescued rows are dropped with this call.
    if (!keptAs)
        return false;
    setAside_.insert(directory);

    // One transaction, so that the new file gets all the rescued rows or none of them.
    Transaction transaction(database);
    transaction.require(database.execute({std::string(schema_.sql_create)}));
    for (const auto& [name, text] : rescued)
        transaction.require(put(database, name, text));
    static_cast<void>(transaction.commit());
    return true;
}

// Keeps three outcomes apart: the table is there, it is not, or the file couldn't be asked. SQLite
// has sqlite_master even in a database without tables, so a missing table is no failure. The
// comparison minds case, so the schema must spell the table as its create statement does.
Result<bool> ZMTableToDiskCommon::holdsTable(Database& database) const {
    bool found = false;
    const Status looked = database.query(
        {"select 1 from sqlite_master where type = 'table' and name = ?", {std::string(schema_.table)}},
        [&](const Database::Record&) {
            found = true;
            return Status();
        });
    if (!looked)
        return looked.failure();
    return found;
}

Result<ZMTableToDiskCommon::Row> ZMTableToDiskCommon::find(Database& database,
                                                           const std::string& name) const {
    // The text is judged by its size before it is read, so that refusing a huge one costs next to nothing;
    // the size and the text are of the same row, in one read.
    Transaction reading(database);
    // Stays empty when no row has the name. The name column is unique, so at most one row sets it.
    std::optional<std::int64_t> rowid;
    bool isText = false;
    const Sql statement = SqlBuilder::select(
        fmt::format("rowid, typeof({}) in ('text', 'blob')", SqlBuilder::quoted(schema_.textColumn)),
        schema_.table, SqlBuilder::AND({{schema_.nameColumn, name}}));
    reading.require(database.query(statement, [&](const Database::Record& record) {
        rowid = record.values[0].as<std::int64_t>();
        isText = record.values[1].as<std::int64_t>() == 1;
        return Status();
    }));
    // No row is a success too, with neither a text nor the mark for too large.
    Result<Row> row = rowid ? textAt(database, *rowid, isText) : Row{};
    if (!row)
        reading.require(row.failure());
    if (const Status read = reading.commit(); !read)
        return read.failure();
    return row;
}

Result<ZMTableToDiskCommon::Row> ZMTableToDiskCommon::textAt(Database& database, std::int64_t rowid,
                                                             bool isText) const {
    // Texts and blobs can be of any length, so they are read as bytes under a limit of 4 << 20, or
    // 4,194,304.
    if (isText) {
        auto bytes =
            database.readBytes(schema_.table, schema_.textColumn, rowid, TableBackend::kMaxDocumentSize);
        if (!bytes)
            return bytes.failure();
        // A good read without bytes means that the text is over the limit. This is taken down
        // before the bytes are moved out in the next line.
        const bool tooLarge = !bytes->has_value();
        return Row{.text = *std::move(bytes), .tooLarge = tooLarge};
    }
    // A number, read as its text, or nothing.
    Row row;
    const Status status =
        database.query(SqlBuilder::select(SqlBuilder::quoted(schema_.textColumn), schema_.table,
                                          SqlBuilder::AND({{"rowid", rowid}})),
                       [&](const Database::Record& record) {
                           row.text = record.values.front().as<std::string>();
                           return Status();
                       });
    if (!status)
        return status.failure();
    return row;
}

// Inserts the row, or replaces the text of the one that has the name already, which then keeps its
// rowid. Writing "data.txt" twice leaves one row with the second text. The conflict clause needs a
// unique name column, as both schemas declare.
Status ZMTableToDiskCommon::put(Database& database, const std::string& name, const std::string& text) const {
    Sql statement =
        SqlBuilder::insert(schema_.table, {{schema_.nameColumn, name}, {schema_.textColumn, text}});
    statement.text +=
        fmt::format(" on conflict({0}) do update set {1}=excluded.{1}",
                    SqlBuilder::quoted(schema_.nameColumn), SqlBuilder::quoted(schema_.textColumn));
    return database.execute(statement);
}

} // namespace mw::zm
