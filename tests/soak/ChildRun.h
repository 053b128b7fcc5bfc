/// A run of the game in a child process, with a fault at one write.
#pragma once

#include "soak/StorageFaults.h"
#include "support/engine/TestEngine.h"

#include <functional>
#include <string>

namespace mw::test::soak {

/// How a child's run went, as the parent saw it.
struct ChildEnding {
    enum class Kind {
        /// It reached the write: it was killed there, or it lived on through a full disk.
        Faulted,
        /// Its work was done before that write came.
        Finished,
        /// It crashed, hung, or failed a check of its own; `description` says which.
        Broke,
    };

    Kind kind;
    std::string description{};
    /// What the child sent back on its line before it ended.
    std::string told{};
    /// How many writes a child that lived to the end made after its last arm().
    long writes = 0;
    /// The file of each of them, in order (`StorageFaults::writtenFiles`).
    std::vector<std::string> written{};
};

/// Runs `play` in a child on the folders' saves. It arms the faults itself once it is ready, and may write
/// news to the file descriptor that it is given. A child that runs longer than `limit` counts as hung.
[[nodiscard]] ChildEnding runInChild(const TestFolders& folders,
                                     const std::function<void(StorageFaults& faults, int news)>& play,
                                     Seconds limit = 300s);

} // namespace mw::test::soak
