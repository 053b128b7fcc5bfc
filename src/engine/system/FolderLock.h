/// One running game for each data folder.
#pragma once

#include "engine/system/Descriptor.h"

#include <filesystem>

namespace mw {

/// Keeps a second copy of the game out of a data folder for as long as it lives. The system
/// releases the lock when the process dies, so a crash never leaves a folder locked.
class FolderLock {
public:
    enum class Status { Held, InUse, Unwritable };

    /// Makes the folder if it is missing. Never waits.
    explicit FolderLock(const std::filesystem::path& folder);

    [[nodiscard]] Status status() const { return status_; }

private:
    Descriptor folder_;
    Status status_ = Status::Unwritable;
};

} // namespace mw
