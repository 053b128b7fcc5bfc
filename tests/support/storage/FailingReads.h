/// Fails the first reads of one file, as a disk does that answers with an I/O error and then reads well.
#pragma once

#include <string>

namespace mw::test {

/// The first `count` reads of the file named `name`, in any folder, fail from now on with an I/O error, and
/// every read after them goes through: SQLite's reads of a database (SQLITE_IOERR_READ, through a file layer
/// that wraps its default one) and the system's read() of any other file (EIO) alike. At most one lives at
/// a time; the program that uses it takes these two calls over for its whole life, and passes them on
/// unchanged while none lives.
class FailingReads {
public:
    FailingReads(std::string name, int count);
    FailingReads(const FailingReads&) = delete;
    FailingReads& operator=(const FailingReads&) = delete;
    ~FailingReads();

    /// How many reads have failed so far.
    [[nodiscard]] int failed() const;
};

} // namespace mw::test
