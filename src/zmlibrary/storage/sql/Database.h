/// The connection to one SQLite file, and transactions on it.
#pragma once

#include "base/Error.h"
#include "zmlibrary/storage/sql/Patience.h"
#include "zmlibrary/storage/sql/SqlBuilder.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <span>

struct sqlite3;
struct sqlite3_stmt;

namespace mw {
class Diagnostics;
}

namespace mw::zm {

/// Opens its file when it is first used and again after being closed. Statements stay prepared while it is
/// open. Whatever it reports as written survives a kill or a power cut.
class Database {
public:
    struct Options {
        /// For a shipped file, which is never created and never changes.
        bool readOnly = false;
        /// How long to wait out another connection's lock; not at all without it.
        Patience* patience = nullptr;
        /// Hears every failure, besides the caller.
        Diagnostics* diagnostics = nullptr;
    };

    /// One row of a result, valid during the call that it is handed to.
    struct Record {
        std::span<const std::string> names;
        std::span<const SqlValue> values;

        /// Null when the result has no such column.
        [[nodiscard]] const SqlValue* find(std::string_view name) const;
    };
    /// Must not use the database. A failure ends the query and becomes its outcome.
    using RecordReader = std::function<Status(const Record&)>;
    using RowMap = std::map<std::string, SqlValue, std::less<>>;

    Database(std::filesystem::path path, Options options);
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }
    [[nodiscard]] bool isOpen() const { return connection_ != nullptr; }
    /// After moveIntoMemory(): whatever it reports as written is gone at the end of the run.
    [[nodiscard]] bool isInMemory() const { return inMemory_; }

    Status establishConnection();
    /// Does nothing during a transaction or for a database in memory, where closing would lose work.
    void closeConnection();
    /// Leaves the file alone from now on, and works on `image`, the bytes of a database file, in memory.
    Status moveIntoMemory(std::string_view image);
    /// The bytes of a file that holds what the database holds now; none when it can't be read.
    [[nodiscard]] std::optional<std::string> image();

    /// Runs one statement, or several in turn when there are no values.
    Status execute(const Sql& statement);
    Status query(const Sql& statement, const RecordReader& read);
    /// The rows of any query, by column name; none when it fails.
    [[nodiscard]] std::vector<RowMap> nrows(const Sql& statement);
    /// A text or blob of one row, by its rowid, read through a handle on that value rather than by a query,
    /// so that one of more than `most` bytes is known by its size alone: it is left unread, and answers none.
    [[nodiscard]] Result<std::optional<std::string>>
    readBytes(std::string_view table, std::string_view column, std::int64_t rowid, std::size_t most);

    [[nodiscard]] std::int64_t lastInsertRowId() const;
    /// Whether the last failure lay in what the file holds rather than in getting at it.
    [[nodiscard]] bool seemsDamaged() const;
    /// Whether the open file has been renamed or removed since it was opened, as when another program puts
    /// a copy in its place: what is written to it then is lost. Closing the connection opens the file that
    /// is there now at the next use.
    [[nodiscard]] bool hasMoved();

    /// How many commits the file has had, as its header counts them; none in memory or where it can't be
    /// read. Read through the connection's own handle on the file, since closing any other would let go of
    /// the connection's locks.
    [[nodiscard]] std::optional<std::uint32_t> commitCount();
    /// Whether a commit has landed since the file counted `count`: a commit whose call failed may have
    /// failed past its commit point, as when the folder can't be synced once the journal is gone, and the
    /// file then holds it all the same. A journal that is still there is played back by this read first.
    [[nodiscard]] bool committedSince(std::optional<std::uint32_t> count);

    enum class Failed { Reading, Damaged };
    /// Makes a failure that the caller found in what it read the last, as seemsDamaged() tells it.
    Failure noteFailure(Failed what, std::string message);

    /// Hears "#" and the text of each statement before it runs.
    std::function<void(std::string_view)> trace;

private:
    friend class Transaction;

    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    struct Prepared {
        std::unique_ptr<sqlite3_stmt, Closer> statement;
        std::vector<std::string> names;
    };

    Status open(const char* name);
    Status begin(const Sql& statement);
    Result<const Prepared*> prepare(const std::string& text);
    Status step(const Prepared& prepared, const RecordReader& read);
    Failure fail(int code, std::string message);
    Failure failedStatement(int code);

    std::filesystem::path path_;
    Options options_;
    bool inMemory_ = false;
    std::unique_ptr<sqlite3, Closer> connection_;
    std::map<std::string, Prepared> statements_;
    int lastErrorCode_ = 0;
    int transactionDepth_ = 0;
    /// The first failure of the running transaction.
    Status transactionStatus_;
};

/// Makes everything done on a database during its life happen wholly or not at all.
///
/// After the first failure, of a read as much as of a write, every further statement is refused and commit()
/// gives that failure, so the steps need no checks of their own. Without a commit it rolls back. An inner
/// transaction joins the outer one. Rows in memory are not rolled back: read them again.
class Transaction {
public:
    explicit Transaction(Database& database);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    /// Makes the transaction depend on a step, which may also be work outside the database.
    void require(const Status& step);

    Status commit();
    /// Undoes everything done in it. An inner transaction that rolls back makes the outer one fail.
    void rollBack();

private:
    Database& database_;
    bool ended_ = false;
};

} // namespace mw::zm
