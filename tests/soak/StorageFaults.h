/// Stands between this process and the disk of one folder, to kill the game, fill the disk or cut the power
/// at a chosen write.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace mw::test {

/// Every change that this process makes to a file in the watched folder, counted where it meets the system:
/// a write, a truncation, a sync of a file or a folder, a rename or a removal, by the game's own files and by
/// SQLite alike.
///
/// It also keeps what a disk would still hold if the power went: each file as of its last sync, and each
/// folder's names as of the folder's last sync, with the writes, truncations, new names, renames and removals
/// since, in order. What the folder held when the watch began counts as synced.
///
/// It works by standing in for those system calls in the program that links it, so only the soak links it.
/// At most one lives at a time.
class StorageFaults {
public:
    enum class Fault {
        /// Counts and lets everything through.
        None,
        /// The process dies with SIGKILL before the chosen write, as after a crash or a swipe from the app
        /// list. All that it wrote before stays, since the system has it.
        Kill,
        /// From the chosen write on, every write that would make a file longer fails for want of space, as on
        /// a full disk. Overwriting, syncs, renames and removals still work.
        FullDisk,
        /// The power goes before the chosen write: the folder is put back as the disk last synced it, every
        /// later write and change of name lost, and the process dies with SIGKILL.
        PowerCut,
        /// As `PowerCut`, but the disk had already stored some of the later writes and changes of name: each
        /// is
        /// kept or lost by the toss of a coin, from the seed of arm().
        PowerCutKeepingSome,
        /// The chosen write, a sync, fails with an I/O error and syncs nothing, as on a disk that fails to
        /// flush; the process lives on, and every other write goes through.
        FailedSync,
    };

    explicit StorageFaults(const std::filesystem::path& folder);
    StorageFaults(const StorageFaults&) = delete;
    StorageFaults& operator=(const StorageFaults&) = delete;
    ~StorageFaults();

    /// The writes are numbered from 1, counting from now. `seed` picks what a `PowerCutKeepingSome` keeps.
    void arm(Fault fault, long atWrite, std::uint64_t seed = 0);
    /// Strikes with the armed fault now, as if its write had come: a kill or a power cut ends the process
    /// here.
    void strike();
    /// Runs `then` just before each write from now until the next arm(), with the write's number, for what
    /// another program does at that moment, such as taking or letting go of a lock. It may make no write.
    void beforeEach(std::function<void(long write)> then);
    /// How many writes there have been since the last arm().
    [[nodiscard]] long writes() const;
    /// The write that was armed; 0 for none.
    [[nodiscard]] long faultAt() const;
    /// The names in the folder that were changed since the last arm().
    [[nodiscard]] std::set<std::string> changedFiles() const;
    /// The number of the last write since arm() that changed this name, or 0.
    [[nodiscard]] long lastWriteTo(const std::string& name) const;
    /// The file of each write since the last arm(), in order; a journal's writes are its database's.
    [[nodiscard]] std::vector<std::string> writtenFiles() const;
    /// The numbers of the writes since the last arm() that make a commit lasting: each sync of the folder
    /// that follows a removal or a rename in it, such as that of a journal once its database has committed,
    /// or of a document put in its place.
    [[nodiscard]] std::vector<long> commitSyncs() const;
};

} // namespace mw::test
