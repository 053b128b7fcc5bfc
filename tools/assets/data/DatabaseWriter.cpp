/*
 * Opens a SQLite file through a handle that closes itself and feeds it scripts statement by
 * statement, turning SQLite's failures into a SourceError.
 */
#include "assets/data/DatabaseWriter.h"

#include <sqlite3.h>

namespace mw::tools {

DatabaseWriter::DatabaseWriter(const fs::path& file) : database_(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(file.c_str(), &opened);
    // SQLite can hand back a handle even when opening fails, so it is owned before the status is
    // checked.
    database_.reset(opened);
    if (status != SQLITE_OK) {
        throw SourceError(file, sqlite3_errstr(status));
    }
    // A half-written file is thrown away, so there is nothing for a journal to protect.
    run("PRAGMA journal_mode = MEMORY; PRAGMA synchronous = OFF; PRAGMA foreign_keys = ON;", file);
}

void DatabaseWriter::run(const std::string& script, const fs::path& source) {
    const char* rest = script.c_str();
    while (*rest != '\0') {
        // Taken before `rest` moves on, so that an error names the line where the statement starts
        // and not the blank lines before it.
        const auto start =
            script.find_first_not_of(" \t\r\n", static_cast<std::size_t>(rest - script.c_str()));
        sqlite3_stmt* statement = nullptr;
        int status = sqlite3_prepare_v2(handle(), rest, -1, &statement, &rest);
        if (statement != nullptr) {
            while (sqlite3_step(statement) == SQLITE_ROW) {
            }
            // Finalizing returns the error of the last step, if it failed.
            status = sqlite3_finalize(statement);
        }
        if (status != SQLITE_OK) {
            throw SourceError(source, lineAt(script, start), sqlite3_errmsg(handle()));
        }
    }
    if (sqlite3_get_autocommit(handle()) == 0) {
        throw SourceError(source, "leaves a transaction open");
    }
}

} // namespace mw::tools
