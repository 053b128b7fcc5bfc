/*
 * Makes chosen file operations fail from two places: a file layer registered as SQLite's default,
 * and a read() that stands before the C library's. Reads on both sides ask failsNow(), which
 * counts them against `watch`; the layer's removals ask syncFailsNow(), which counts against
 * `syncs`. The two classes at the end only put these counters in place and take them away. SQLite
 * picks its file layer when a database is opened, so a connection opened before the first of these
 * objects was made isn't affected.
 */
#include "support/storage/FailingReads.h"

#include <dlfcn.h>
#include <sqlite3.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace mw::test {
namespace {

// With `passing` 1 and `left` 2, the first matching call goes through, the next two fail and later
// ones go through again, with `failed` at 2. The syncs don't use `passing`.
struct Watch {
    std::string name;
    int passing = 0;
    int left = 0;
    int failed = 0;
};

// Guards both pointers and the counters behind them, as files may be read on several threads.
std::mutex watching;
Watch* watch = nullptr;
/// The syncs that end the commits of a database, by the database's name.
Watch* syncs = nullptr;
/// Read without the lock, so that a read of another file costs nothing while none is watched.
std::atomic<bool> armed = false;

/// Whether this read of the file at `path` is one that fails.
bool failsNow(std::string_view path) {
    // Relaxed order is enough, because the flag is only a hint: the decision is made below, under
    // the lock.
    if (!armed.load(std::memory_order_relaxed))
        return false;
    const std::lock_guard lock(watching);
    // Compares the whole last part of the path, so "save.db" matches in any folder but
    // "save.db-journal" doesn't.
    if (!watch || watch->left == 0 || std::filesystem::path(path).filename() != watch->name)
        return false;
    if (watch->passing > 0) {
        --watch->passing;
        return false;
    }
    --watch->left;
    ++watch->failed;
    return true;
}

/// Whether the sync of the folder after the removal of the file at `path` is one that fails.
bool syncFailsNow(std::string_view path) {
    const std::lock_guard lock(watching);
    // In SQLite's delete journal mode a commit ends by removing the journal, which for "save.db"
    // is "save.db-journal". A mode that keeps its journal, or WAL, doesn't pass here at a commit.
    if (!syncs || syncs->left == 0 || std::filesystem::path(path).filename() != syncs->name + "-journal")
        return false;
    --syncs->left;
    ++syncs->failed;
    return true;
}

// SQLite's side: a file layer over the default one that stands in for its reads and its removals alone.

sqlite3_vfs* below = nullptr;

/// The file of the layer beneath follows this one in the space that SQLite gives.
struct File {
    // Must stay the first member: SQLite only knows this part, and fileOf() casts its address back
    // to the whole File.
    sqlite3_file base;
    /// Lasts as long as the file is open.
    const char* path;

    // `this + 1` is the first byte after File, where the file beneath begins; `szOsFile` of the
    // layer reserves that room.
    [[nodiscard]] sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

File& fileOf(sqlite3_file* file) {
    return *reinterpret_cast<File*>(file);
}

const sqlite3_io_methods& realMethods(sqlite3_file* file) {
    return *fileOf(file).real()->pMethods;
}

/// Passes a method of the file on to the file beneath.
template <auto Method, class... Arguments>
int passOn(sqlite3_file* file, Arguments... arguments) {
    // The methods beneath expect their own file structure, so they get the inner file and never
    // the wrapper.
    return (realMethods(file).*Method)(fileOf(file).real(), arguments...);
}

constexpr sqlite3_io_methods kMethods{
    .iVersion = 3,
    .xClose = [](sqlite3_file* file) { return passOn<&sqlite3_io_methods::xClose>(file); },
    .xRead =
        [](sqlite3_file* file, void* bytes, int count, sqlite3_int64 at) {
            // `path` is null for anything but a main database, so reads of journals and temporary
            // files aren't counted. A failing read returns before it touches the buffer.
            if (fileOf(file).path && failsNow(fileOf(file).path))
                return SQLITE_IOERR_READ;
            return passOn<&sqlite3_io_methods::xRead>(file, bytes, count, at);
        },
    .xWrite = [](sqlite3_file* file, const void* bytes, int count,
                 sqlite3_int64 at) { return passOn<&sqlite3_io_methods::xWrite>(file, bytes, count, at); },
    .xTruncate = [](sqlite3_file* file,
                    sqlite3_int64 size) { return passOn<&sqlite3_io_methods::xTruncate>(file, size); },
    .xSync = [](sqlite3_file* file, int flags) { return passOn<&sqlite3_io_methods::xSync>(file, flags); },
    .xFileSize = [](sqlite3_file* file,
                    sqlite3_int64* size) { return passOn<&sqlite3_io_methods::xFileSize>(file, size); },
    .xLock = [](sqlite3_file* file, int level) { return passOn<&sqlite3_io_methods::xLock>(file, level); },
    .xUnlock = [](sqlite3_file* file,
                  int level) { return passOn<&sqlite3_io_methods::xUnlock>(file, level); },
    .xCheckReservedLock =
        [](sqlite3_file* file, int* held) {
            return passOn<&sqlite3_io_methods::xCheckReservedLock>(file, held);
        },
    .xFileControl =
        [](sqlite3_file* file, int operation, void* argument) {
            return passOn<&sqlite3_io_methods::xFileControl>(file, operation, argument);
        },
    .xSectorSize = [](sqlite3_file* file) { return passOn<&sqlite3_io_methods::xSectorSize>(file); },
    .xDeviceCharacteristics =
        [](sqlite3_file* file) { return passOn<&sqlite3_io_methods::xDeviceCharacteristics>(file); },
    .xShmMap =
        [](sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
            return passOn<&sqlite3_io_methods::xShmMap>(file, region, size, extend, memory);
        },
    .xShmLock = [](sqlite3_file* file, int offset, int count,
                   int flags) { return passOn<&sqlite3_io_methods::xShmLock>(file, offset, count, flags); },
    .xShmBarrier = [](sqlite3_file* file) { realMethods(file).xShmBarrier(fileOf(file).real()); },
    .xShmUnmap = [](sqlite3_file* file,
                    int remove) { return passOn<&sqlite3_io_methods::xShmUnmap>(file, remove); },
    // Every read goes through xRead, where it can fail.
    .xFetch =
        [](sqlite3_file*, sqlite3_int64, int, void** pages) {
            *pages = nullptr;
            // A null page with SQLITE_OK means that no mapping is to be had, and SQLite falls back
            // to xRead.
            return SQLITE_OK;
        },
    .xUnfetch = [](sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; },
};

int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    File& wrapped = fileOf(file);
    // Temporary files may come without a name; a main database has one.
    wrapped.path = (flags & SQLITE_OPEN_MAIN_DB) ? name : nullptr;
    const int code = below->xOpen(below, name, wrapped.real(), flags, outFlags);
    // SQLite calls xClose even after a failed open if the methods are set. They are therefore set
    // only when the layer beneath set its own, so that a close has something to pass on to.
    wrapped.base.pMethods = wrapped.real()->pMethods ? &kMethods : nullptr;
    return code;
}

/// The default file layer with its reads in our hands, made the default in its place.
void standInForSqlite() {
    // Static, because SQLite keeps the pointer to the layer. The initialiser runs once; if it
    // throws, the next call tries again.
    static sqlite3_vfs layer = [] {
        // Has to be looked up before the layer is registered, or `below` would be the layer itself
        // and its calls would never end.
        below = sqlite3_vfs_find(nullptr);
        // Version 3 brings the system call methods and version 2 the 64-bit time, which are passed
        // on below.
        if (!below || below->iVersion < 3)
            throw std::runtime_error("SQLite has no default file layer to stand in for");
        // SQLite allocates `szOsFile` bytes for each file: if File takes 16 and the layer beneath
        // wants 120, it gives 136, and real() finds the inner file at byte 16.
        return sqlite3_vfs{
            .iVersion = 3,
            .szOsFile = static_cast<int>(sizeof(File)) + below->szOsFile,
            .mxPathname = below->mxPathname,
            .zName = "failing-reads",
            .xOpen = open,
            .xDelete =
                [](sqlite3_vfs*, const char* name, int sync) {
                    // A removal without a sync has nothing to fail, and the order of the test
                    // keeps it from using up a count.
                    if (sync == 0 || !syncFailsNow(name))
                        return below->xDelete(below, name, sync);
                    // The journal really goes, without the sync, and only then is the error
                    // reported. If the removal itself fails, its own code is returned instead.
                    const int removed = below->xDelete(below, name, 0);
                    return removed == SQLITE_OK ? SQLITE_IOERR_DIR_FSYNC : removed;
                },
            .xAccess = [](sqlite3_vfs*, const char* name, int flags,
                          int* result) { return below->xAccess(below, name, flags, result); },
            .xFullPathname = [](sqlite3_vfs*, const char* name, int size,
                                char* full) { return below->xFullPathname(below, name, size, full); },
            .xDlOpen = [](sqlite3_vfs*, const char* name) { return below->xDlOpen(below, name); },
            .xDlError = [](sqlite3_vfs*, int size, char* message) { below->xDlError(below, size, message); },
            .xDlSym = [](sqlite3_vfs*, void* library,
                         const char* symbol) { return below->xDlSym(below, library, symbol); },
            .xDlClose = [](sqlite3_vfs*, void* library) { below->xDlClose(below, library); },
            .xRandomness = [](sqlite3_vfs*, int size,
                              char* bytes) { return below->xRandomness(below, size, bytes); },
            .xSleep = [](sqlite3_vfs*, int microseconds) { return below->xSleep(below, microseconds); },
            .xCurrentTime = [](sqlite3_vfs*, double* now) { return below->xCurrentTime(below, now); },
            .xGetLastError = [](sqlite3_vfs*, int size,
                                char* message) { return below->xGetLastError(below, size, message); },
            .xCurrentTimeInt64 = [](sqlite3_vfs*,
                                    sqlite3_int64* now) { return below->xCurrentTimeInt64(below, now); },
            .xSetSystemCall =
                [](sqlite3_vfs*, const char* name, sqlite3_syscall_ptr call) {
                    return below->xSetSystemCall(below, name, call);
                },
            .xGetSystemCall = [](sqlite3_vfs*,
                                 const char* name) { return below->xGetSystemCall(below, name); },
            .xNextSystemCall = [](sqlite3_vfs*,
                                  const char* name) { return below->xNextSystemCall(below, name); },
        };
    }();
    // The 1 makes the layer the default, so databases opened without naming a layer go through it.
    static const int registered = sqlite3_vfs_register(&layer, 1);
    if (registered != SQLITE_OK)
        throw std::runtime_error("SQLite refused the file layer that fails reads");
}

} // namespace

FailingReads::FailingReads(std::string name, int count, int passing) {
    standInForSqlite();
    const std::lock_guard lock(watching);
    if (watch)
        throw std::logic_error("Only one file's reads can fail at a time");
    watch = new Watch{.name = std::move(name), .passing = passing, .left = count};
    // Set last, once the watch is in place.
    armed = true;
}

FailingReads::~FailingReads() {
    const std::lock_guard lock(watching);
    // A read that saw the flag just before this waits for the lock, then finds `watch` null and
    // goes through.
    armed = false;
    delete std::exchange(watch, nullptr);
}

int FailingReads::failed() const {
    const std::lock_guard lock(watching);
    // Not null here: the constructor either sets it or throws, and only the destructor clears it.
    return watch->failed;
}

FailingCommitSyncs::FailingCommitSyncs(std::string name, int count) {
    standInForSqlite();
    const std::lock_guard lock(watching);
    if (syncs)
        throw std::logic_error("Only one database's syncs can fail at a time");
    // `armed` stays as it is, since syncFailsNow() takes the lock each time without asking it.
    syncs = new Watch{.name = std::move(name), .left = count};
}

FailingCommitSyncs::~FailingCommitSyncs() {
    const std::lock_guard lock(watching);
    delete std::exchange(syncs, nullptr);
}

int FailingCommitSyncs::failed() const {
    const std::lock_guard lock(watching);
    return syncs->failed;
}

} // namespace mw::test

// The system's side. The linker exports it, since the system libraries call this name too.
extern "C" ssize_t read(int file, void* bytes, size_t count) {
    // RTLD_NEXT finds the definition after this one; calling read() by name would come back here.
    static auto* const next = reinterpret_cast<ssize_t (*)(int, void*, size_t)>(::dlsym(RTLD_NEXT, "read"));
    if (!next)
        std::abort();
    // The flag has a constant initialiser, so it is valid even for reads made before main(). While
    // it is false, the lookup of the path is spared.
    if (mw::test::armed.load(std::memory_order_relaxed)) {
        // readlink() adds no terminator, so the view below is bounded by the returned length. A
        // descriptor whose link can't be read gives -1 and is passed on.
        std::array<char, 4096> path{};
        const std::string link = "/proc/self/fd/" + std::to_string(file);
        if (const ssize_t length = ::readlink(link.c_str(), path.data(), path.size() - 1);
            length > 0 &&
            mw::test::failsNow(std::string_view(path.data(), static_cast<std::size_t>(length)))) {
            // Set after the checks, whose own calls might change errno.
            errno = EIO;
            return -1;
        }
    }
    return next(file, bytes, count);
}
