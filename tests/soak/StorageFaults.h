/// Stands between this process and the disk of one folder, to kill the game or fill the disk at a chosen
/// write.
#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace mw::test {

/// Every change that this process makes to a file in the watched folder, counted where it meets the system:
/// a write, a truncation, a sync, a rename or a removal, by the game's own files and by SQLite alike.
///
/// It works by standing in for those system calls in the program that links it, so only the soak links it.
/// At most one lives at a time.
class StorageFaults {
public:
    enum class Fault {
        /// Counts and lets everything through.
        None,
        /// The process dies with SIGKILL before the chosen write, as after a crash or a swipe from the app
        /// list.
        Kill,
        /// From the chosen write on, every write that would make a file longer fails for want of space, as on
        /// a full disk. Overwriting, syncs, renames and removals still work.
        FullDisk,
    };

    explicit StorageFaults(const std::filesystem::path& folder);
    StorageFaults(const StorageFaults&) = delete;
    StorageFaults& operator=(const StorageFaults&) = delete;
    ~StorageFaults();

    /// The writes are numbered from 1, counting from now.
    void arm(Fault fault, long atWrite);
    /// How many writes there have been since the last arm().
    [[nodiscard]] long writes() const;
    /// The write that was armed; 0 for none.
    [[nodiscard]] long faultAt() const;
    /// The names in the folder that were changed since the last arm().
    [[nodiscard]] std::set<std::string> changedFiles() const;
};

} // namespace mw::test
