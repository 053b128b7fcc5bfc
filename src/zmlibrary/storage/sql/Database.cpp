#include "zmlibrary/storage/sql/Database.h"

#include "base/Console.h"
#include "base/Text.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>

namespace mw::zm {
namespace {

/// The game has a few dozen statements; this only bounds callers that write numbers into their texts.
constexpr std::size_t kMostPreparedStatements = 256;

constexpr std::array<std::string_view, 29> kResultTexts{
    "Successful result",
    "SQL error or missing database",
    "Internal logic error in SQLite",
    "Access permission denied",
    "Callback routine requested an abort",
    "The database file is locked",
    "A table in the database is locked",
    "A malloc() failed",
    "Attempt to write a readonly database",
    "Operation terminated by sqlite3_interrupt(",
    "Some kind of disk I/O error occurred",
    "The database disk image is malformed",
    "Unknown opcode in sqlite3_file_control()",
    "Insertion failed because database is full",
    "Unable to open the database file",
    "Database lock protocol error",
    "Database is empty",
    "The database schema changed",
    "String or BLOB exceeds size limit",
    "Abort due to constraint violation",
    "Data type mismatch",
    "Library used incorrectly",
    "Uses OS features not supported on host",
    "Authorization denied",
    "Auxiliary database format error",
    "2nd parameter to sqlite3_bind out of range",
    "File opened that is not a database file",
    "Notifications from sqlite3_log()",
    "Warnings from sqlite3_log()",
};

std::string_view resultText(int code) {
    if (code == SQLITE_ROW)
        return "sqlite3_step() has another row ready";
    if (code == SQLITE_DONE)
        return "sqlite3_step() has finished executing";
    return kResultTexts.at(static_cast<std::size_t>(code));
}

int bindValue(sqlite3_stmt* statement, int position, const SqlValue& value) {
    if (const auto* whole = std::get_if<std::int64_t>(&value.stored()))
        return sqlite3_bind_int64(statement, position, *whole);
    if (const auto text = value.as<std::string>())
        return sqlite3_bind_text64(statement, position, text->data(), text->size(), SQLITE_TRANSIENT,
                                   SQLITE_UTF8);
    return sqlite3_bind_null(statement, position);
}

int bindAll(sqlite3_stmt* statement, const std::vector<SqlValue>& values) {
    if (std::ssize(values) != sqlite3_bind_parameter_count(statement))
        return SQLITE_RANGE;
    int position = 0;
    for (const SqlValue& value : values)
        if (const int code = bindValue(statement, ++position, value); code != SQLITE_OK)
            return code;
    return SQLITE_OK;
}

SqlValue columnValue(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        return nullValue;
    case SQLITE_INTEGER:
        return sqlite3_column_int64(statement, column);
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, column);
    default:
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
        return std::string_view(bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
    }
}

int run(sqlite3* connection, const char* statements) {
    return sqlite3_exec(connection, statements, nullptr, nullptr, nullptr);
}

} // namespace

void Database::Closer::operator()(sqlite3* connection) const {
    sqlite3_close_v2(connection);
}

void Database::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

const SqlValue* Database::Record::find(std::string_view name) const {
    const auto found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? nullptr : &values[static_cast<std::size_t>(found - names.begin())];
}

Database::Database(std::filesystem::path path, Options options) : path_(std::move(path)), options_(options) {}

Database::~Database() = default;

Status Database::establishConnection() {
    if (isOpen())
        return {};
    // SQLite would take an empty name for a throw-away database, and every save for a success.
    if (path_.empty())
        return fail(SQLITE_CANTOPEN, "No connection for class without a database file");
    if (Status opened = open(path_.c_str()); !opened)
        return opened;

    // A commit is the deletion of the journal, which only "extra" syncs. A shipped file keeps its read lock,
    // and with it the page cache, between queries.
    const int code = run(connection_.get(),
                         options_.readOnly ? "pragma locking_mode=exclusive" : "pragma synchronous=extra");
    if (code == SQLITE_OK)
        return {};
    connection_.reset();
    return failedStatement(code);
}

Status Database::open(const char* name) {
    const int flags = options_.readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    sqlite3* opened = nullptr;
    const int code = sqlite3_open_v2(name, &opened, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    std::unique_ptr<sqlite3, Closer> connection(opened);
    if (code != SQLITE_OK)
        return fail(code, fmt::format("Failed to establish_connection: Code: {}, Message: {}", code,
                                      sqlite3_errmsg(opened)));
    if (options_.patience)
        sqlite3_busy_handler(
            opened,
            [](void* self, int tries) {
                const auto& database = *static_cast<const Database*>(self);
                return database.options_.patience->waitOnce(database.path_, tries) ? 1 : 0;
            },
            this);
    statements_.clear();
    connection_ = std::move(connection);
    return {};
}

bool Database::hasMoved() {
    int moved = 0;
    return connection_ && !inMemory_ &&
           sqlite3_file_control(connection_.get(), "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK &&
           moved != 0;
}

void Database::closeConnection() {
    if (inMemory_ || transactionDepth_ > 0)
        return;
    statements_.clear();
    connection_.reset();
}

Status Database::moveIntoMemory(std::string_view image) {
    if (Status opened = open(":memory:"); !opened)
        return opened;
    inMemory_ = true;
    auto* bytes = static_cast<char*>(sqlite3_malloc64(image.size()));
    if (!bytes)
        return image.empty() ? Status() : failedStatement(SQLITE_NOMEM);
    const auto size = static_cast<sqlite3_int64>(image.copy(bytes, image.size()));
    const int code =
        sqlite3_deserialize(connection_.get(), "main", reinterpret_cast<unsigned char*>(bytes), size, size,
                            SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE);
    return code == SQLITE_OK ? Status() : failedStatement(code);
}

std::optional<std::string> Database::image() {
    if (!establishConnection())
        return std::nullopt;
    sqlite3_int64 size = 0;
    std::unique_ptr<unsigned char, decltype(&sqlite3_free)> bytes(
        sqlite3_serialize(connection_.get(), "main", &size, 0), &sqlite3_free);
    if (!bytes)
        return std::nullopt;
    return std::string(reinterpret_cast<const char*>(bytes.get()), static_cast<std::size_t>(size));
}

Status Database::execute(const Sql& statement) {
    if (!statement.values.empty())
        return query(statement, [](const Record&) { return Status(); });
    if (Status ready = begin(statement); !ready)
        return ready;
    const int code = run(connection_.get(), statement.text.c_str());
    return code == SQLITE_OK ? Status() : failedStatement(code);
}

Status Database::query(const Sql& statement, const RecordReader& read) {
    if (Status ready = begin(statement); !ready)
        return ready;
    const auto prepared = prepare(statement.text);
    if (!prepared)
        return prepared.failure();

    sqlite3_stmt* handle = (*prepared)->statement.get();
    // However the query ends, the statement lets go of its lock.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> reset(handle, sqlite3_reset);
    const int code = bindAll(handle, statement.values);
    return code == SQLITE_OK ? step(**prepared, read) : failedStatement(code);
}

std::vector<Database::RowMap> Database::nrows(const Sql& statement) {
    std::vector<RowMap> rows;
    const Status status = query(statement, [&](const Record& record) {
        RowMap& row = rows.emplace_back();
        for (std::size_t column = 0; column < record.names.size(); ++column)
            row.emplace(record.names[column], record.values[column]);
        return Status();
    });
    if (!status)
        rows.clear();
    return rows;
}

Result<std::optional<std::string>> Database::readBytes(std::string_view table, std::string_view column,
                                                       std::int64_t rowid, std::size_t most) {
    if (Status ready = begin({fmt::format("read {}.{} of row {}", table, column, rowid)}); !ready)
        return ready.failure();
    sqlite3_blob* opened = nullptr;
    const int code = sqlite3_blob_open(connection_.get(), "main", std::string(table).c_str(),
                                       std::string(column).c_str(), rowid, 0, &opened);
    const std::unique_ptr<sqlite3_blob, decltype(&sqlite3_blob_close)> value(opened, sqlite3_blob_close);
    if (code != SQLITE_OK)
        return failedStatement(code);
    const int size = sqlite3_blob_bytes(opened);
    if (static_cast<std::size_t>(size) > most)
        return std::optional<std::string>();
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (const int read = sqlite3_blob_read(opened, bytes.data(), size, 0); read != SQLITE_OK)
        return failedStatement(read);
    return std::optional(std::move(bytes));
}

std::int64_t Database::lastInsertRowId() const {
    return isOpen() ? sqlite3_last_insert_rowid(connection_.get()) : 0;
}

bool Database::seemsDamaged() const {
    return lastErrorCode_ == SQLITE_CORRUPT || lastErrorCode_ == SQLITE_NOTADB ||
           lastErrorCode_ == SQLITE_ERROR || lastErrorCode_ == SQLITE_MISMATCH;
}

std::optional<std::uint32_t> Database::commitCount() {
    if (inMemory_ || !establishConnection())
        return std::nullopt;
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(connection_.get(), "main", SQLITE_FCNTL_FILE_POINTER,
                             static_cast<void*>(&file)) != SQLITE_OK ||
        !file || !file->pMethods)
        return std::nullopt;
    // The header's file change counter, big-endian, which every commit of a rollback journal moves.
    constexpr sqlite3_int64 kChangeCounterAt = 24;
    std::array<unsigned char, 4> bytes{};
    if (file->pMethods->xRead(file, bytes.data(), static_cast<int>(bytes.size()), kChangeCounterAt) !=
        SQLITE_OK)
        return std::nullopt;
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 |
           std::uint32_t{bytes[3]};
}

bool Database::committedSince(std::optional<std::uint32_t> count) {
    if (!count || transactionDepth_ > 0)
        return false;
    if (!query({"pragma schema_version"}, [](const Record&) { return Status(); }))
        return false;
    std::error_code error;
    const bool journal = std::filesystem::exists(path_.string() + "-journal", error);
    const std::optional<std::uint32_t> now = error || journal ? std::nullopt : commitCount();
    return now && *now != *count;
}

Failure Database::noteFailure(Failed what, std::string message) {
    return fail(what == Failed::Damaged ? SQLITE_CORRUPT : SQLITE_IOERR, std::move(message));
}

Status Database::begin(const Sql& statement) {
    // SQLite may have rolled back by itself, and would then commit every further write singly.
    if (!transactionStatus_)
        return transactionStatus_;
    if (trace)
        trace('#' + statement.text);
    return establishConnection();
}

Result<const Database::Prepared*> Database::prepare(const std::string& text) {
    if (const auto found = statements_.find(text); found != statements_.end())
        return &found->second;

    sqlite3_stmt* handle = nullptr;
    const char* rest = nullptr;
    const int code =
        sqlite3_prepare_v3(connection_.get(), text.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &handle, &rest);
    Prepared prepared{.statement{handle, Closer()}};
    if (code != SQLITE_OK)
        return failedStatement(code);
    if (!handle || !text::trimmed(rest).empty())
        return failedStatement(SQLITE_MISUSE);

    for (int column = 0; column < sqlite3_column_count(handle); ++column)
        prepared.names.emplace_back(sqlite3_column_name(handle, column));
    if (statements_.size() == kMostPreparedStatements)
        statements_.clear();
    return &statements_.emplace(text, std::move(prepared)).first->second;
}

Status Database::step(const Prepared& prepared, const RecordReader& read) {
    sqlite3_stmt* handle = prepared.statement.get();
    std::vector<SqlValue> values(prepared.names.size());
    int code = SQLITE_OK;
    while ((code = sqlite3_step(handle)) == SQLITE_ROW) {
        for (std::size_t column = 0; column < values.size(); ++column)
            values[column] = columnValue(handle, static_cast<int>(column));
        if (const Status taken = read({prepared.names, values}); !taken)
            return fail(SQLITE_MISMATCH, taken.error());
    }
    if (code != SQLITE_DONE)
        return failedStatement(code);
    if (options_.patience)
        options_.patience->noteReached(path_);
    return {};
}

Failure Database::fail(int code, std::string message) {
    lastErrorCode_ = code;
    if (options_.patience && ((code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED))
        options_.patience->noteRefused(path_);
    Failure failure{std::move(message)};
    if (transactionDepth_ > 0 && transactionStatus_)
        transactionStatus_ = failure;
    if (options_.diagnostics) {
        // SQLite's own words name the missing table or column.
        const bool hasDetail = code == SQLITE_ERROR && isOpen();
        options_.diagnostics->reportError(
            fmt::format("{}: {}{}", path_.filename().string(), failure.message,
                        hasDetail ? fmt::format(" ({})", sqlite3_errmsg(connection_.get())) : ""));
    }
    return failure;
}

Failure Database::failedStatement(int code) {
    return fail(code, fmt::format("exec failed: {} - {}", code, resultText(code)));
}

Transaction::Transaction(Database& database) : database_(database) {
    if (database_.transactionDepth_++ == 0)
        require(database_.execute({"begin"}));
}

Transaction::~Transaction() {
    if (ended_)
        return;
    require(Failure{"The transaction was given up"});
    static_cast<void>(commit());
}

void Transaction::require(const Status& step) {
    if (!ended_ && database_.transactionStatus_)
        database_.transactionStatus_ = step;
}

Status Transaction::commit() {
    if (std::exchange(ended_, true))
        throw Error("ERROR : Transaction : commit - the transaction has already ended");
    if (--database_.transactionDepth_ > 0)
        return database_.transactionStatus_;

    Status status = std::exchange(database_.transactionStatus_, {});
    if (status)
        status = database_.execute({"commit"});
    if (database_.isOpen() && sqlite3_get_autocommit(database_.connection_.get()) == 0)
        run(database_.connection_.get(), "rollback");
    return status;
}

void Transaction::rollBack() {
    if (std::exchange(ended_, true))
        throw Error("ERROR : Transaction : rollBack - the transaction has already ended");
    if (--database_.transactionDepth_ > 0) {
        if (database_.transactionStatus_)
            database_.transactionStatus_ = Failure{"An inner transaction was rolled back"};
        return;
    }
    database_.transactionStatus_ = {};
    if (database_.isOpen() && sqlite3_get_autocommit(database_.connection_.get()) == 0)
        run(database_.connection_.get(), "rollback");
}

} // namespace mw::zm
