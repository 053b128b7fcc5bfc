/*
 * Puts wrappers in front of the C library's calls for writing, syncing, opening, renaming and
 * removing, and uses them to break storage at a chosen moment. A counted call in the watched
 * folder first passes allow(), which numbers it and may refuse it or end the process; then the
 * real call runs, and its effect is noted in a Disk. That model separates what was synced from
 * what was merely written, so a power cut can rebuild the folder as a disk might hold it before
 * the process is killed. The state hangs on one global Watch behind a recursive mutex, which a
 * StorageFaults object creates and removes. arm() comes before the calls to be counted.
 */
#include "soak/StorageFaults.h"

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

namespace mw::test {
namespace {

namespace fs = std::filesystem;
using Fault = StorageFaults::Fault;

// RTLD_NEXT finds the definition that comes after this program's own. A plain lookup could find
// the wrapper again and recurse without end. A missing call aborts, since nothing sensible could
// be passed on.
template <class Function>
Function* real(const char* name) {
    auto* found = reinterpret_cast<Function*>(::dlsym(RTLD_NEXT, name));
    if (!found)
        std::abort();
    return found;
}

// The model opens its own descriptors through here, past the wrappers, so they are not taken for
// the game's doing.
int realOpenAt(int folder, const char* path, int flags) {
    static auto* const next = real<int(int, const char*, int, ...)>("openat");
    return next(folder, path, flags, 0);
}

/// What the disk holds of one file or folder, found by its inode number.
struct Node {
    /// An O_PATH descriptor, which keeps the number from being given to another file while the model knows
    /// it, and, unlike other descriptors, releases none of SQLite's locks when it is closed.
    int hold = -1;
    // Chooses which half of the node counts: `names` for a folder, `synced` and `unsynced` for a
    // file.
    bool isFolder = false;
    /// A file's bytes as of its last sync.
    std::string synced;
    /// Since then: a write of `bytes` at `at`, or a truncation to `at` where `truncation`.
    struct Change {
        off64_t at = 0;
        std::string bytes;
        bool truncation = false;
    };
    // In the order in which they happened, which restoring relies on: a truncation and a later
    // write give another result when swapped.
    std::vector<Change> unsynced;
    /// A folder's names as of its last sync.
    std::map<std::string, ino_t> names;
};

/// A change of names in one folder, which the disk stores whole or not at all: 0 for a name that goes.
struct Renaming {
    // Moving "a.part" to "a" within one folder is a single entry, {"a.part", 0} and {"a", its
    // number}. After a power cut either both hold or neither does, so the file can't lose both
    // names.
    ino_t folder = 0;
    std::vector<std::pair<std::string, ino_t>> names;
};

/// What a disk would still hold if the power went now.
class Disk {
public:
    // Whatever the folder holds at this moment counts as synced. The root's device number is kept
    // too, and files on other devices stay out of the model.
    explicit Disk(const std::string& root) {
        struct stat facts {};
        if (::stat(root.c_str(), &facts) != 0 || !S_ISDIR(facts.st_mode))
            throw std::runtime_error("The watched folder is not there: " + root);
        device_ = facts.st_dev;
        root_ = facts.st_ino;
        Node& folder = nodes_[root_];
        folder.isFolder = true;
        folder.hold = realOpenAt(AT_FDCWD, root.c_str(), O_PATH | O_CLOEXEC);
        readSynced(folder.hold, folder);
    }

    // The destructor closes the descriptors, so a copy would close them twice. This rules out
    // moving as well, which is why a Watch builds its Disk in place.
    Disk(const Disk&) = delete;
    Disk& operator=(const Disk&) = delete;

    ~Disk() {
        for (auto& [number, node] : nodes_)
            ::close(node.hold);
    }

    // `count` is what the call reported as written, which can be less than was asked for.
    void wrote(int file, off64_t at, const void* bytes, ssize_t count) {
        if (Node* node = nodeOf(file); node && count > 0)
            node->unsynced.push_back(
                {.at = at,
                 .bytes = std::string(static_cast<const char*>(bytes), static_cast<std::size_t>(count))});
    }

    void truncated(int file, off64_t length) {
        if (Node* node = nodeOf(file))
            node->unsynced.push_back({.at = length, .truncation = true});
    }

    // Syncing a file makes its bytes durable but not its name. A new file whose folder was never
    // synced can therefore still vanish in a power cut.
    void synced(int file) {
        Node* node = nodeOf(file);
        if (!node)
            return;
        if (node->isFolder) {
            const int listing = realOpenAt(file, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (listing < 0)
                return;
            // Reads the folder as it stands instead of applying the pending renamings, so names
            // made in ways the wrappers don't see become durable too.
            node->names = listNames(listing);
            ::close(listing);
            const ino_t folder = number(file);
            // These renamings are contained in the new listing. Left in place, they would be
            // applied a second time over newer names.
            std::erase_if(renamings_,
                          [folder](const Renaming& renaming) { return renaming.folder == folder; });
            // A removed file may just have lost its last durable name.
            forgetUnreachable();
        } else {
            // The content is read back whole, so the changes that led to it are no longer needed.
            node->unsynced.clear();
            node->synced = contentOf(file);
        }
    }

    /// After a name was given to `number`, or taken away where `number` is 0.
    void named(const fs::path& path, ino_t number) {
        // A path whose folder is missing or on another device is ignored.
        const auto folder = folderOf(path);
        if (folder)
            renamings_.push_back({.folder = *folder, .names = {{path.filename().string(), number}}});
    }

    void renamed(const fs::path& from, const fs::path& to, ino_t number) {
        const auto source = folderOf(from);
        const auto target = folderOf(to);
        // Between two folders the move becomes two independent entries. A power cut that keeps
        // just one of them leaves the file under both names or under neither.
        if (source && source == target) {
            renamings_.push_back(
                {.folder = *source,
                 .names = {{from.filename().string(), 0}, {to.filename().string(), number}}});
            return;
        }
        named(from, 0);
        named(to, number);
    }

    /// Knows the file or folder at `path`, which the caller has just made; answers its number.
    std::optional<ino_t> made(const fs::path& path) {
        // lstat, so that a symbolic link is known as itself and not as what it points to.
        struct stat facts {};
        if (::lstat(path.c_str(), &facts) != 0 || facts.st_dev != device_)
            return std::nullopt;
        // A known node keeps its synced bytes and pending changes. That matters after a rename:
        // the new name leads to the same content, synced or not.
        if (!nodes_.contains(facts.st_ino)) {
            Node& node = nodes_[facts.st_ino];
            node.hold = realOpenAt(AT_FDCWD, path.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
            node.isFolder = S_ISDIR(facts.st_mode);
        }
        return facts.st_ino;
    }

    /// Puts the folder at `root` back as the disk holds it: as last synced, and with none of the later
    /// changes, or with each kept by the toss of a coin where `random` is given.
    void restore(const fs::path& root, std::mt19937_64* random) const {
        // Works on copies, as the nodes themselves stay as they are.
        std::map<ino_t, std::map<std::string, ino_t>> names;
        for (const auto& [number, node] : nodes_)
            if (node.isFolder)
                names[number] = node.names;
        // Without `random` this is false each time, which drops whatever wasn't synced. Otherwise
        // each change gets a toss of its own, so a later one can survive an earlier one that is
        // lost, as when a disk reorders its writes.
        const auto kept = [random] { return random && std::bernoulli_distribution(0.5)(*random); };
        for (const Renaming& renaming : renamings_)
            if (kept()) {
                for (const auto& [name, number] : renaming.names)
                    if (number == 0)
                        names[renaming.folder].erase(name);
                    else
                        names[renaming.folder][name] = number;
            }

        std::error_code ignored;
        // The real files can go now, because the nodes hold in memory the bytes that will be put
        // back.
        for (const auto& entry : fs::directory_iterator(root, ignored))
            fs::remove_all(entry.path(), ignored);
        std::set<ino_t> built;
        build(root, root_, names, built, kept);
    }

private:
    // Finds the node by device and inode number instead of by path, so a file that was renamed or
    // removed while open is still recognised.
    Node* nodeOf(int file) {
        struct stat facts {};
        if (::fstat(file, &facts) != 0 || facts.st_dev != device_)
            return nullptr;
        auto found = nodes_.find(facts.st_ino);
        if (found == nodes_.end()) {
            // Made in a way that the stand-ins don't see, so it has not been synced.
            found = nodes_.emplace(facts.st_ino, Node{}).first;
            found->second.hold = reopen(file, O_PATH);
            found->second.isFolder = S_ISDIR(facts.st_mode);
        }
        return &found->second;
    }

    // Answers 0 on failure.
    static ino_t number(int file) {
        struct stat facts {};
        return ::fstat(file, &facts) == 0 ? facts.st_ino : 0;
    }

    // Opening the link in /proc gives a separate descriptor for the same file, even if its path
    // has changed since.
    static int reopen(int file, int flags) {
        const std::string link = "/proc/self/fd/" + std::to_string(file);
        return realOpenAt(AT_FDCWD, link.c_str(), flags | O_CLOEXEC);
    }

    // A bare file name has no parent path and belongs to the current folder. stat follows links,
    // so the folder's own number is found even when the path leads through one.
    std::optional<ino_t> folderOf(const fs::path& path) {
        struct stat facts {};
        const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
        if (::stat(folder.c_str(), &facts) != 0 || facts.st_dev != device_)
            return std::nullopt;
        if (!nodes_.contains(facts.st_ino))
            made(folder);
        return facts.st_ino;
    }

    static std::string contentOf(int file) {
        std::string bytes;
        std::array<char, 65536> chunk;
        int reader = file;
        // A file opened only for writing is read through a descriptor of its own.
        if (const int mode = ::fcntl(file, F_GETFL); mode >= 0 && (mode & O_ACCMODE) == O_WRONLY)
            reader = reopen(file, O_RDONLY);
        // pread64 takes the position as an argument, so the game's own place in the file doesn't
        // move. The end of the file and a real error both end the loop with what was read so far.
        for (off64_t at = 0;;) {
            const ssize_t count = ::pread64(reader, chunk.data(), chunk.size(), at);
            if (count < 0 && errno == EINTR)
                continue;
            if (count <= 0)
                break;
            bytes.append(chunk.data(), static_cast<std::size_t>(count));
            at += count;
        }
        if (reader != file)
            ::close(reader);
        return bytes;
    }

    /// The names in the open folder `listing`, and everything below it that the disk did not know.
    std::map<std::string, ino_t> listNames(int listing) {
        std::map<std::string, ino_t> names;
        // closedir() closes the descriptor it was given, so it gets a duplicate and `listing`
        // stays usable for the caller.
        DIR* entries = ::fdopendir(::dup(listing));
        if (!entries)
            return names;
        while (const dirent* entry = ::readdir(entries)) {
            const std::string_view name = entry->d_name;
            if (name == "." || name == "..")
                continue;
            struct stat facts {};
            if (::fstatat(listing, entry->d_name, &facts, AT_SYMLINK_NOFOLLOW) != 0 ||
                facts.st_dev != device_)
                continue;
            names[std::string(name)] = facts.st_ino;
            if (nodes_.contains(facts.st_ino))
                continue;
            Node& node = nodes_[facts.st_ino];
            node.hold = realOpenAt(listing, entry->d_name, O_PATH | O_NOFOLLOW | O_CLOEXEC);
            node.isFolder = S_ISDIR(facts.st_mode);
        }
        ::closedir(entries);
        return names;
    }

    /// Takes all that is in the folder as synced, as when the watch begins.
    void readSynced(int hold, Node& folder) {
        const int listing = realOpenAt(hold, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (listing < 0)
            return;
        folder.names = listNames(listing);
        for (const auto& [name, number] : folder.names) {
            Node& node = nodes_[number];
            if (node.isFolder) {
                readSynced(node.hold, node);
            } else if (const int file =
                           realOpenAt(listing, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
                       file >= 0) {
                // Overrides the empty content that listNames() assumes, because files from before
                // the watch count as synced.
                node.synced = contentOf(file);
                ::close(file);
            }
        }
        ::close(listing);
    }

    /// Lets go of the files that are gone and that no name on the disk, synced or not, can bring back.
    void forgetUnreachable() {
        // Collects the numbers that a restore could still give a name. A deleted journal, for
        // example, stays in its folder's synced names until that folder is synced, and a power cut
        // before then must bring it back with its bytes.
        std::set<ino_t> named;
        for (const auto& [number, node] : nodes_)
            for (const auto& [name, target] : node.names)
                named.insert(target);
        for (const Renaming& renaming : renamings_)
            for (const auto& [name, target] : renaming.names)
                named.insert(target);
        std::erase_if(nodes_, [&](auto& entry) {
            struct stat facts {};
            // The root has no name in the model and is kept explicitly. A node goes once no
            // recorded name leads to it and the file system has no link to it either.
            const bool gone = entry.first != root_ && !named.contains(entry.first) &&
                              (::fstat(entry.second.hold, &facts) != 0 || facts.st_nlink == 0);
            // Closing lets the system give the inode number to a new file, so the node has to
            // leave the map at the same time.
            if (gone)
                ::close(entry.second.hold);
            return gone;
        });
    }

    template <class Toss>
    void build(const fs::path& path, ino_t folder, const std::map<ino_t, std::map<std::string, ino_t>>& names,
               std::set<ino_t>& built, const Toss& kept) const {
        // A folder moved with just half of its move kept can appear under two names, or even
        // beneath itself. It is filled once, which also ends such a circle.
        if (!built.insert(folder).second)
            return;
        const auto listed = names.find(folder);
        if (listed == names.end())
            return;
        for (const auto& [name, number] : listed->second) {
            const auto node = nodes_.find(number);
            if (node == nodes_.end())
                continue;
            const fs::path target = path / name;
            if (node->second.isFolder) {
                std::error_code ignored;
                fs::create_directory(target, ignored);
                build(target, number, names, built, kept);
                continue;
            }
            std::string bytes = node->second.synced;
            // Replays the changes over the synced bytes in their order, each one kept or dropped
            // by `kept`.
            for (const Node::Change& change : node->second.unsynced) {
                if (!kept())
                    continue;
                const auto at = static_cast<std::size_t>(change.at);
                if (change.truncation) {
                    // Also serves a truncation that lengthens the file: the new bytes are zeros,
                    // as ftruncate promises.
                    bytes.resize(at);
                } else {
                    // A write beyond the end leaves zeros in the gap. With 100 bytes present, a
                    // kept write of 50 at 200 makes 250 bytes, of which 100 to 199 are zero. This
                    // also happens when the write that would have filled the gap was dropped.
                    if (bytes.size() < at + change.bytes.size())
                        bytes.resize(at + change.bytes.size());
                    bytes.replace(at, change.bytes.size(), change.bytes);
                }
            }
            const int file = realOpenAt(AT_FDCWD, target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC);
            static auto* const write = real<ssize_t(int, const void*, size_t)>("write");
            // A write may take fewer bytes than offered, so the rest is offered again. An
            // interrupted one counts as 0 bytes and is retried, and any other error gives up on
            // this file.
            for (std::string_view left = bytes; file >= 0 && !left.empty();) {
                const ssize_t count = write(file, left.data(), left.size());
                if (count < 0 && errno != EINTR)
                    break;
                left.remove_prefix(static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
            }
            ::close(file);
        }
    }

    dev_t device_ = 0;
    ino_t root_ = 0;
    std::map<ino_t, Node> nodes_;
    std::vector<Renaming> renamings_;
};

/// The system calls stand for the whole process, so what they consult is the process's too.
struct Watch {
    // The canonical path, without a slash at its end. watchedName() compares paths with it
    // character by character.
    std::string folder;
    Disk disk;
    Fault fault = Fault::None;
    // The number of the write that meets the fault, counted from 1 after arm().
    long faultAt = 0;
    std::uint64_t seed = 0;
    long writes = 0;
    // Holds names of files, without the empty name that stands for the folder itself.
    std::set<std::string> changed;
    std::map<std::string, long> lastWrites;
    // One entry for each counted call, the folder's included as an empty name, so write number n
    // is at index n - 1.
    std::vector<std::string> written;
    std::function<void(long)> beforeEach;
    /// A name in the folder was removed or renamed since the folder's last sync.
    bool namesChanged = false;
    // The numbers of those syncs of the watched folder that followed a removal or a renaming. With
    // SQLite's rollback journal, deleting the journal is what commits, and this sync makes it
    // last.
    std::vector<long> commitSyncs;
};
// Null while nothing is watched, and the wrappers then pass calls through.
Watch* watch = nullptr;
/// A thread of the game may write while another does.
std::recursive_mutex watching;
/// While the power goes, the thread that puts the folder back passes unseen, and the others wait for the end.
thread_local bool cutting = false;

/// The name within the watched folder, empty for the folder itself, or nothing for a file elsewhere.
std::optional<std::string> watchedName(std::string_view path) {
    if (!watch || cutting || !path.starts_with(watch->folder))
        return std::nullopt;
    if (path.size() == watch->folder.size())
        return std::string();
    // Keeps out neighbours that share the beginning: with "/tmp/saves" watched, "/tmp/saves2/x"
    // has a "2" where the slash must be.
    if (path[watch->folder.size()] != '/')
        return std::nullopt;
    std::string name(path.substr(watch->folder.size() + 1));
    // A file's helpers count under its own name. The order matters, since /proc puts " (deleted)"
    // after the rest: "x.sqlite-journal (deleted)" first becomes "x.sqlite-journal" and then
    // "x.sqlite".
    for (const std::string_view staging : {" (deleted)", "-journal", ".part"})
        if (name.ends_with(staging))
            name.resize(name.size() - staging.size());
    return name;
}

// Asks /proc for the path behind the descriptor. Pipes and sockets have link texts that don't
// begin with the folder, so they count as elsewhere.
std::optional<std::string> watchedName(int file) {
    if (!watch)
        return std::nullopt;
    std::array<char, 4096> target{};
    const std::string link = "/proc/self/fd/" + std::to_string(file);
    const ssize_t length = ::readlink(link.c_str(), target.data(), target.size() - 1);
    return length > 0 ? watchedName(std::string_view(target.data(), static_cast<std::size_t>(length)))
                      : std::nullopt;
}

// Does not resolve links. On an error the path is empty, which watchedName() takes for a file
// elsewhere.
fs::path absolute(const char* path) {
    std::error_code ignored;
    return fs::absolute(path, ignored);
}

// The folder itself counts as well: its name is empty but present.
bool isWatched(const fs::path& path) {
    return watchedName(path.native()).has_value();
}

/// Whether writing up to `end` makes the file longer, which on a full disk fails.
bool grows(int file, off64_t end) {
    // If the size can't be found, the write is taken to need space.
    struct stat facts {};
    return ::fstat(file, &facts) != 0 || end > facts.st_size;
}

// Where the next plain write will land: at the end for a descriptor in append mode, otherwise at
// its current position. It is -1 for something without a position, such as a pipe.
off64_t here(int file) {
    if (const int mode = ::fcntl(file, F_GETFL); mode >= 0 && (mode & O_APPEND)) {
        struct stat facts {};
        return ::fstat(file, &facts) == 0 ? facts.st_size : -1;
    }
    return ::lseek64(file, 0, SEEK_CUR);
}

/// Runs with the watch locked, so no other thread writes again.
[[noreturn]] void cutThePower() {
    // The same seed over the same recorded changes gives the same tosses, so a failure can be
    // repeated.
    std::mt19937_64 random(watch->seed);
    // Has to be set before the restore, whose own deletions and new folders pass through the
    // wrappers too and would otherwise be counted as the game's writes.
    cutting = true;
    watch->disk.restore(watch->folder, watch->fault == Fault::PowerCutKeepingSome ? &random : nullptr);
    // SIGKILL can't be caught, so no destructor or exit handler gets to tidy up the files.
    std::raise(SIGKILL);
    std::abort();
}

/// Ends the program as a kill or a power cut would, with the watch locked; a full disk, or no fault, goes on.
void endAsTheFaultWould() {
    switch (watch->fault) {
    case Fault::Kill:
        // The kernel outlives the process, so what was written stays readable even if unsynced.
        // That is the difference from a power cut, where the folder is rebuilt first.
        std::raise(SIGKILL);
        break;
    case Fault::PowerCut:
    case Fault::PowerCutKeepingSome:
        cutThePower();
    case Fault::FullDisk:
    case Fault::FailedSync:
    case Fault::None:
        break;
    }
}

/// Whether the call may go ahead. A write that dies never returns.
bool allow(const std::optional<std::string>& name, bool takesSpace) {
    if (!name)
        return true;
    // The callback below may change errno, and a call that goes ahead should find it as it was.
    const int saved = errno;
    ++watch->writes;
    // Runs on the writing thread with the lock held. The mutex is recursive, so the callback may
    // use the methods of StorageFaults.
    if (watch->beforeEach)
        watch->beforeEach(watch->writes);
    watch->written.push_back(*name);
    if (!name->empty()) {
        watch->changed.insert(*name);
        watch->lastWrites[*name] = watch->writes;
    }
    // The comparison is >= so that a full disk stays full: from that write on, each one that needs
    // space fails. Removals, syncs and writes over existing bytes still succeed.
    if (watch->writes >= watch->faultAt) {
        endAsTheFaultWould();
        if (watch->fault == Fault::FullDisk && takesSpace) {
            errno = ENOSPC;
            return false;
        }
    }
    errno = saved;
    return true;
}

/// Runs the write `call` at `at` in `file`, and remembers what it wrote.
template <class Call>
ssize_t writeAt(int file, off64_t at, const void* bytes, size_t count, const Call& call) {
    const std::lock_guard lock(watching);
    const auto name = watchedName(file);
    // Judged by the whole requested length: 10 bytes at 95 in a file of 100 would grow it, so on a
    // full disk the call fails entirely and writes no part.
    if (!allow(name, at < 0 || grows(file, at + static_cast<off64_t>(count))))
        return -1;
    const ssize_t written = call();
    // Recorded after the real call, with the number of bytes it accepted. Asking the model makes
    // system calls of its own, so errno is put back for the caller.
    if (name && written > 0 && at >= 0) {
        const int saved = errno;
        watch->disk.wrote(file, at, bytes, written);
        errno = saved;
    }
    return written;
}

// Shortening needs no space and works on a full disk, while lengthening fails there like a write.
int truncate(int file, off64_t length, int (*next)(int, off64_t)) {
    const std::lock_guard lock(watching);
    const auto name = watchedName(file);
    if (!allow(name, grows(file, length)))
        return -1;
    const int result = next(file, length);
    if (name && result == 0)
        watch->disk.truncated(file, length);
    return result;
}

int sync(int file, int (*next)(int)) {
    const std::lock_guard lock(watching);
    const auto name = watchedName(file);
    if (!allow(name, false))
        return -1;
    // The flag is tested last, so a file's sync leaves it set and the next sync of the folder
    // itself is the one noted. That sync clears it, and a second one without new changes isn't
    // listed.
    if (name && name->empty() && std::exchange(watch->namesChanged, false))
        watch->commitSyncs.push_back(watch->writes);
    // Compares with ==, unlike the full disk, so one sync fails and later ones work again. If the
    // write of that number isn't a sync, nothing fails. The real sync is skipped and the model
    // told nothing, so the changes remain open to a later power cut.
    if (name && watch->fault == Fault::FailedSync && watch->writes == watch->faultAt) {
        errno = EIO;
        return -1;
    }
    const int result = next(file);
    if (name && result == 0) {
        const int saved = errno;
        watch->disk.synced(file);
        errno = saved;
    }
    return result;
}

/// Runs `call`, which opens `path` with `flags`, and remembers a file that it made or emptied.
template <class Call>
int open(int folder, const char* path, int flags, const Call& call) {
    // Without these flags an open changes neither names nor content, so it needs no lock and no
    // record.
    if (!(flags & (O_CREAT | O_TRUNC)) || !path)
        return call();
    const std::lock_guard lock(watching);
    struct stat facts {};
    // Must be asked before the call, as afterwards a file that was just created looks like one
    // that was there. The lock is held across both.
    const bool existed = ::fstatat(folder, path, &facts, 0) == 0;
    // Opening isn't numbered as a write and meets no fault, even when it creates or empties a
    // file.
    const int file = call();
    if (file < 0 || !watch)
        return file;
    const int saved = errno;
    std::array<char, 4096> target{};
    const std::string link = "/proc/self/fd/" + std::to_string(file);
    // /proc gives the full path of what was really opened, whether `path` was relative to `folder`
    // or led through links.
    if (const ssize_t length = ::readlink(link.c_str(), target.data(), target.size() - 1); length > 0) {
        const fs::path opened(std::string(target.data(), static_cast<std::size_t>(length)));
        if (isWatched(opened)) {
            // The new name is pending until its folder is synced, and so is the content until the
            // file is.
            if (!existed) {
                if (const auto number = watch->disk.made(opened))
                    watch->disk.named(opened, *number);
            } else if ((flags & O_TRUNC) && S_ISREG(facts.st_mode) && facts.st_size > 0) {
                // An empty file is left out, since emptying it changes nothing.
                watch->disk.truncated(file, 0);
            }
        }
    }
    errno = saved;
    return file;
}

/// Runs `call`, which takes the name `path` away, counting it as a write.
template <class Call>
int removal(const char* path, const Call& call) {
    const std::lock_guard lock(watching);
    // Worked out before the call, along with the name to count it under.
    const fs::path removed = absolute(path);
    const auto name = watchedName(removed.native());
    if (!allow(name, false))
        return -1;
    const int result = call();
    if (name && result == 0 && watch) {
        // The node itself stays, because until the folder is synced a power cut can bring the file
        // back.
        watch->disk.named(removed, 0);
        watch->namesChanged = true;
    }
    return result;
}

mode_t modeOf(int flags, va_list arguments) {
    return (flags & (O_CREAT | O_TMPFILE)) ? static_cast<mode_t>(va_arg(arguments, int)) : 0;
}

} // namespace

// The folder must exist. Its canonical form is needed to match the paths that /proc reports. The
// existing files are read while `watch` is still null, so the reading isn't watched.
StorageFaults::StorageFaults(const fs::path& folder) {
    const std::lock_guard lock(watching);
    if (watch)
        throw std::logic_error("Only one folder can be watched at a time");
    const std::string root = fs::weakly_canonical(folder).string();
    watch = new Watch{.folder = root, .disk = Disk(root)};
}

// `watch` is null before the old object is destroyed, and the lock keeps other threads from using
// it meanwhile.
StorageFaults::~StorageFaults() {
    const std::lock_guard lock(watching);
    delete std::exchange(watch, nullptr);
}

// Starts the count again from 0 and drops the callback, so beforeEach() has to be called after
// this. The Disk is kept: changes still unsynced from before remain at risk in the next power cut.
void StorageFaults::arm(Fault fault, long atWrite, std::uint64_t seed) {
    const std::lock_guard lock(watching);
    watch->fault = fault;
    watch->faultAt = atWrite;
    watch->seed = seed;
    watch->writes = 0;
    watch->changed.clear();
    watch->lastWrites.clear();
    watch->written.clear();
    watch->beforeEach = {};
    watch->namesChanged = false;
    watch->commitSyncs.clear();
}

// Brings the fault about now, without waiting for a numbered write. It returns for a full disk, a
// failed sync or no fault.
void StorageFaults::strike() {
    const std::lock_guard lock(watching);
    endAsTheFaultWould();
}

// Replaces an earlier callback. The next arm() removes it.
void StorageFaults::beforeEach(std::function<void(long write)> then) {
    const std::lock_guard lock(watching);
    watch->beforeEach = std::move(then);
}

long StorageFaults::writes() const {
    const std::lock_guard lock(watching);
    return watch->writes;
}

// Answers 0 when no fault is set, whatever number arm() was given.
long StorageFaults::faultAt() const {
    const std::lock_guard lock(watching);
    return watch->fault == Fault::None ? 0 : watch->faultAt;
}

std::set<std::string> StorageFaults::changedFiles() const {
    const std::lock_guard lock(watching);
    return watch->changed;
}

// Answers 0 for a file not written since arm(), which can't be mistaken for a write, as those
// begin at 1.
long StorageFaults::lastWriteTo(const std::string& name) const {
    const std::lock_guard lock(watching);
    const auto found = watch->lastWrites.find(name);
    return found == watch->lastWrites.end() ? 0 : found->second;
}

std::vector<std::string> StorageFaults::writtenFiles() const {
    const std::lock_guard lock(watching);
    return watch->written;
}

std::vector<long> StorageFaults::commitSyncs() const {
    const std::lock_guard lock(watching);
    return watch->commitSyncs;
}

} // namespace mw::test

// The stand-ins. The linker exports them, since the system libraries call these names too.
extern "C" {

ssize_t write(int file, const void* bytes, size_t count) {
    static auto* const next = mw::test::real<ssize_t(int, const void*, size_t)>("write");
    if (!mw::test::watch)
        return next(file, bytes, count);
    // The position is asked before the real write moves it.
    return mw::test::writeAt(file, mw::test::here(file), bytes, count,
                             [&] { return next(file, bytes, count); });
}

ssize_t pwrite(int file, const void* bytes, size_t count, off_t offset) {
    static auto* const next = mw::test::real<ssize_t(int, const void*, size_t, off_t)>("pwrite");
    if (!mw::test::watch)
        return next(file, bytes, count, offset);
    // The offset comes with the call, and the descriptor's own position plays no part.
    return mw::test::writeAt(file, offset, bytes, count, [&] { return next(file, bytes, count, offset); });
}

ssize_t pwrite64(int file, const void* bytes, size_t count, off64_t offset) {
    static auto* const next = mw::test::real<ssize_t(int, const void*, size_t, off64_t)>("pwrite64");
    if (!mw::test::watch)
        return next(file, bytes, count, offset);
    return mw::test::writeAt(file, offset, bytes, count, [&] { return next(file, bytes, count, offset); });
}

int ftruncate(int file, off_t length) {
    static auto* const next = mw::test::real<int(int, off_t)>("ftruncate");
    return mw::test::truncate(file, length, next);
}

int ftruncate64(int file, off64_t length) {
    static auto* const next = mw::test::real<int(int, off64_t)>("ftruncate64");
    return mw::test::truncate(file, length, next);
}

int fsync(int file) {
    static auto* const next = mw::test::real<int(int)>("fsync");
    return mw::test::sync(file, next);
}

int fdatasync(int file) {
    static auto* const next = mw::test::real<int(int)>("fdatasync");
    // Handled like fsync: the model takes the file's whole content as durable.
    return mw::test::sync(file, next);
}

int open(const char* path, int flags, ...) {
    static auto* const next = mw::test::real<int(const char*, int, ...)>("open");
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = mw::test::modeOf(flags, arguments);
    va_end(arguments);
    // A path that isn't absolute is resolved against the current folder, which AT_FDCWD stands
    // for.
    return mw::test::open(AT_FDCWD, path, flags, [&] { return next(path, flags, mode); });
}

int open64(const char* path, int flags, ...) {
    static auto* const next = mw::test::real<int(const char*, int, ...)>("open64");
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = mw::test::modeOf(flags, arguments);
    va_end(arguments);
    return mw::test::open(AT_FDCWD, path, flags, [&] { return next(path, flags, mode); });
}

int openat(int folder, const char* path, int flags, ...) {
    static auto* const next = mw::test::real<int(int, const char*, int, ...)>("openat");
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = mw::test::modeOf(flags, arguments);
    va_end(arguments);
    return mw::test::open(folder, path, flags, [&] { return next(folder, path, flags, mode); });
}

int openat64(int folder, const char* path, int flags, ...) {
    static auto* const next = mw::test::real<int(int, const char*, int, ...)>("openat64");
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = mw::test::modeOf(flags, arguments);
    va_end(arguments);
    return mw::test::open(folder, path, flags, [&] { return next(folder, path, flags, mode); });
}

// Not numbered as a write, so no fault strikes here. The new name is still recorded, and a power
// cut before the parent folder's sync can take the folder away again.
int mkdir(const char* path, mode_t mode) {
    static auto* const next = mw::test::real<int(const char*, mode_t)>("mkdir");
    const int result = next(path, mode);
    const std::lock_guard lock(mw::test::watching);
    if (result == 0 && mw::test::watch) {
        const int saved = errno;
        const auto made = mw::test::absolute(path);
        if (mw::test::isWatched(made))
            if (const auto number = mw::test::watch->disk.made(made))
                mw::test::watch->disk.named(made, *number);
        errno = saved;
    }
    return result;
}

int rename(const char* from, const char* to) {
    static auto* const next = mw::test::real<int(const char*, const char*)>("rename");
    const std::lock_guard lock(mw::test::watching);
    const auto source = mw::test::absolute(from);
    const auto target = mw::test::absolute(to);
    // The target's name comes first, so a finished ".part" file moved into place counts as a write
    // to the final file. The source's name serves for a move out of the folder.
    auto name = mw::test::watchedName(target.native());
    if (!name)
        name = mw::test::watchedName(source.native());
    struct stat facts {};
    // The inode number has to be read now, because the old name is gone after the call.
    const bool known = ::lstat(from, &facts) == 0;
    if (!mw::test::allow(name, false))
        return -1;
    const int result = next(from, to);
    if (name && result == 0 && known && mw::test::watch) {
        const int saved = errno;
        // Makes sure that the model has a node for the file before a name points to it, as for one
        // moved in from outside. Its content counts as unsynced until a sync, so a durable name
        // can lead to an empty file.
        mw::test::watch->disk.made(target);
        mw::test::watch->disk.renamed(source, target, facts.st_ino);
        mw::test::watch->namesChanged = true;
        errno = saved;
    }
    return result;
}

int unlink(const char* path) {
    static auto* const next = mw::test::real<int(const char*)>("unlink");
    return mw::test::removal(path, [&] { return next(path); });
}

int rmdir(const char* path) {
    static auto* const next = mw::test::real<int(const char*)>("rmdir");
    return mw::test::removal(path, [&] { return next(path); });
}

int remove(const char* path) {
    static auto* const next = mw::test::real<int(const char*)>("remove");
    return mw::test::removal(path, [&] { return next(path); });
}

} // extern "C"
