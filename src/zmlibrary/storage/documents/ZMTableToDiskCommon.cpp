#include "zmlibrary/storage/documents/ZMTableToDiskCommon.h"

#include "base/Console.h"
#include "base/Time.h"
#include "zmlibrary/storage/sql/Databases.h"

#include <fmt/format.h>

namespace mw::zm {
namespace {

constexpr auto kBusyTimeout = 250ms;

} // namespace

ZMTableToDiskCommon::ZMTableToDiskCommon(const Schema& schema, Databases& databases, Files& files,
                                         Diagnostics& diagnostics)
    : schema_(schema), databases_(databases), files_(files), diagnostics_(diagnostics) {}

std::optional<std::string> ZMTableToDiskCommon::read(const DocumentName& document) {
    std::optional<std::string> text;
    if (!files_.exists(schema_.dbFilename, document.directory))
        return text;
    withDatabase(document, schema_.readFailure, [&](Database& database) {
        const auto found = find(database, document.filename);
        text = found.valueOr(std::nullopt);
        return found ? Status() : found.failure();
    });
    return text;
}

bool ZMTableToDiskCommon::write(const DocumentName& document, const std::string& text) {
    const bool written = withDatabase(document, schema_.writeFailure, [&](Database& database) -> Status {
        const auto found = find(database, document.filename);
        if (!found)
            return found.failure();
        return *found == text ? Status() : put(database, document.filename, text);
    });
    if (!written)
        noteIfUnwritable(document.directory);
    return written;
}

void ZMTableToDiskCommon::noteIfUnwritable(Directory directory) {
    if (!schema_.holdsProgress || directory != Directory::Documents || toldNotSaving_)
        return;
    // A full disk may have room again at the next save, and the caller makes up for it then.
    const auto path = files_.writablePath(schema_.dbFilename, directory);
    if (path && Databases::isWritable(*path))
        return;
    toldNotSaving_ = true;
    databases_.note({.kind = SaveTrouble::Kind::NotSaving, .name = std::string(schema_.dbFilename)});
}

bool ZMTableToDiskCommon::withDatabase(const DocumentName& document, std::string_view failure,
                                       const Work& work) {
    const auto path = document.directory == Directory::Resource
                          ? files_.path(schema_.dbFilename)
                          : files_.writablePath(schema_.dbFilename, document.directory);
    Database database(path.value_or(""),
                      {.readOnly = document.directory == Directory::Resource, .busyTimeout = kBusyTimeout});
    const bool mayBeDamaged = document.directory != Directory::Resource &&
                              checked_.insert(document.directory).second &&
                              files_.exists(schema_.dbFilename, document.directory);
    if (mayBeDamaged)
        databases_.keepUnplayed(schema_.dbFilename, document.directory);
    if (const Status sound = mayBeDamaged ? checkIntegrity(database) : Status();
        !sound && database.seemsDamaged()) {
        diagnostics_.reportError(fmt::format("{}: integrity check of '{}' failed: {}", schema_.className,
                                             database.path().string(), sound.error()));
        static_cast<void>(startAfresh(database, document.directory));
    }
    if (mayBeDamaged)
        databases_.dropUnplayed(schema_.dbFilename, document.directory);
    if (attempt(database, document, failure, work))
        return true;
    return database.seemsDamaged() && startAfresh(database, document.directory) &&
           attempt(database, document, failure, work);
}

bool ZMTableToDiskCommon::attempt(Database& database, const DocumentName& document, std::string_view failure,
                                  const Work& work) {
    const auto succeeds = [&](const Status& status, std::string_view step) {
        if (!status)
            diagnostics_.reportError(fmt::format("{}: {} to '{}' failed: {}", schema_.className, step,
                                                 database.path().empty() ? "nil" : database.path().string(),
                                                 status.error()));
        return status.ok();
    };
    if (!succeeds(database.establishConnection(), "establish_connection") ||
        !succeeds(database.execute({std::string(schema_.sql_create)}), "execute sql_create"))
        return false;

    const Status status = work(database);
    if (!status)
        diagnostics_.reportError(fmt::format("{} '{}': {}", failure, document.filename, status.error()));
    return status.ok();
}

bool ZMTableToDiskCommon::startAfresh(Database& database, Directory directory) {
    std::map<std::string, std::string> rescued;
    const auto rescue = [&](const Database::Record& record) {
        const auto name = record.values[0].as<std::string>();
        const auto text = record.values[1].as<std::string>();
        if (name && text)
            rescued.emplace(*name, *text);
        return Status();
    };
    // Reading stops at the damage, so the table is read from both ends.
    const std::string columns =
        SqlBuilder::quoted(schema_.nameColumn) + ',' + SqlBuilder::quoted(schema_.textColumn);
    for (const std::string_view order : {"order by id", "order by id desc"})
        static_cast<void>(database.query(SqlBuilder::select(columns, schema_.table, {}, order), rescue));

    database.closeConnection();
    const auto keptAs = databases_.setAside(schema_.dbFilename, directory);
    if (!keptAs)
        return false;

    Transaction transaction(database);
    transaction.require(database.execute({std::string(schema_.sql_create)}));
    for (const auto& [name, text] : rescued)
        transaction.require(put(database, name, text));
    const bool started = transaction.commit().ok();
    if (schema_.holdsProgress && directory == Directory::Documents)
        databases_.note({.kind = SaveTrouble::Kind::SetAside,
                         .name = std::string(schema_.dbFilename),
                         .keptAs = *keptAs});
    return started;
}

Result<std::optional<std::string>> ZMTableToDiskCommon::find(Database& database,
                                                             const std::string& name) const {
    std::optional<std::string> text;
    const Sql statement = SqlBuilder::select(SqlBuilder::quoted(schema_.textColumn), schema_.table,
                                             SqlBuilder::AND({{schema_.nameColumn, name}}));
    const Status status = database.query(statement, [&](const Database::Record& record) {
        text = record.values.front().as<std::string>();
        return Status();
    });
    if (!status)
        return status.failure();
    return text;
}

Status ZMTableToDiskCommon::put(Database& database, const std::string& name, const std::string& text) const {
    Sql statement =
        SqlBuilder::insert(schema_.table, {{schema_.nameColumn, name}, {schema_.textColumn, text}});
    statement.text +=
        fmt::format(" on conflict({0}) do update set {1}=excluded.{1}",
                    SqlBuilder::quoted(schema_.nameColumn), SqlBuilder::quoted(schema_.textColumn));
    return database.execute(statement);
}

} // namespace mw::zm
