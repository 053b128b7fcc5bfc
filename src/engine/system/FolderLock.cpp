#include "engine/system/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>

namespace mw {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);

    // Locking the folder itself needs no file, so it also works on a full disk.
    folder_ = Descriptor{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (!folder_ || ::access(folder.c_str(), W_OK | X_OK) != 0)
        return;
    // A file system without locks is no reason to keep the player out.
    const bool taken = ::flock(folder_.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    status_ = taken ? Status::InUse : Status::Held;
}

} // namespace mw
