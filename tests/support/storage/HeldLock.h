/// Another program holding a database file for a moment, as a backup, a sync or an indexer does.
#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

struct sqlite3;

namespace mw::test {

/// A connection of its own to the file, which takes its lock when it is made, on the calling thread, and
/// lets go on a thread of its own once `length` has passed.
class HeldLock {
public:
    enum class Kind {
        /// As a program that writes: nothing else reads or writes the file meanwhile.
        Exclusive,
        /// As a reader, a backup that copies the file: others read it, and a commit waits.
        Shared,
    };

    /// Throws when the lock can't be taken at once, as while the game itself writes the file.
    HeldLock(const std::filesystem::path& file, Kind kind, std::chrono::milliseconds length);
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;
    /// Waits until it has let go.
    ~HeldLock();

    [[nodiscard]] bool isHeld() const { return held_; }

private:
    sqlite3* connection_ = nullptr;
    std::atomic<bool> held_ = false;
    std::jthread letGo_;
};

} // namespace mw::test
