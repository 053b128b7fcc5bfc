/// Fails some early reads of one file, or the syncs that end its commits, as a disk does that answers with
/// an I/O error and then works.
#pragma once

#include <string>

namespace mw::test {

/// After the first `passing` reads, the next `count` reads of the file named `name`, in any folder, fail
/// from now on with an I/O error, and every read after them goes through: SQLite's reads of a database
/// (SQLITE_IOERR_READ, through a file layer that wraps its default one) and the system's read() of any other
/// file (EIO) alike. At most one lives at a time; the program that uses it takes these two calls over for its
/// whole life, and passes them on unchanged while none lives.
class FailingReads {
public:
    FailingReads(std::string name, int count, int passing = 0);
    FailingReads(const FailingReads&) = delete;
    FailingReads& operator=(const FailingReads&) = delete;
    ~FailingReads();

    /// How many reads have failed so far.
    [[nodiscard]] int failed() const;
};

/// From now on, the sync of the folder that ends each of the next `count` commits of the database named
/// `name`, in any folder, fails with an I/O error: the journal has been removed, which is the commit's point,
/// and the folder that would make that lasting can't be synced, which SQLite answers as
/// SQLITE_IOERR_DIR_FSYNC and its default file layer answers so for a failing fsync() there. It works through
/// the same file layer as FailingReads, and at most one lives at a time.
class FailingCommitSyncs {
public:
    FailingCommitSyncs(std::string name, int count);
    FailingCommitSyncs(const FailingCommitSyncs&) = delete;
    FailingCommitSyncs& operator=(const FailingCommitSyncs&) = delete;
    ~FailingCommitSyncs();

    /// How many syncs have failed so far.
    [[nodiscard]] int failed() const;
};

} // namespace mw::test
