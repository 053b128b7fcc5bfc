/*
 * Reads, replaces, appends to, renames and removes regular files under four base folders, using
 * POSIX calls. Each operation first turns its name into a location through path(), or
 * writablePath() where it may have to create folders, and gives up if that yields nothing. write()
 * goes through writeInPlace() and store() into a staging file and then renames it over the target;
 * copy() is a full read() followed by write(). Failures travel as a FileStatus built from errno,
 * which has to be taken before another system call can overwrite it.
 */
#include "engine/system/Files.h"

#include "engine/system/Descriptor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <utility>

namespace mw {
namespace {

namespace fs = std::filesystem;
using Step = FileStatus::Step;

// Appended to the whole name, so the staging file sits in the target's own folder and the rename
// need not cross file systems, which ::rename() can't do: save/a.json is staged as
// save/a.json.part.
constexpr std::string_view kStagingSuffix = ".part";
constexpr mode_t kFilePermissions = 0644;

// The default argument is evaluated anew at each call, so it picks up the errno of the system call
// that has just failed.
FileStatus failure(Step step, int code = errno) {
    return {.failedStep = step, .error = {code, std::generic_category()}};
}

// Explains a missing location: EROFS for the resource folder, whatever the name, and EINVAL for a
// name that path() rejects or a folder that isn't set.
FileStatus refusal(Step step, Directory directory) {
    return failure(step, directory == Directory::Resource ? EROFS : EINVAL);
}

/// Opening does not wait for the other end of a pipe, and anything but a regular file is refused, since
/// reading a pipe or a device could wait for ever.
Descriptor openRegular(const fs::path& location, int flags, mode_t permissions = 0) {
    Descriptor file{::open(location.c_str(), flags | O_NONBLOCK | O_CLOEXEC, permissions)};
    if (struct stat facts{}; file && (::fstat(file.get(), &facts) != 0 || !S_ISREG(facts.st_mode))) {
        // The code is kept aside because closing the descriptor may change errno, which callers
        // read through failure(). If fstat() itself fails, the facts stay zeroed and the code is
        // EINVAL.
        const int code = S_ISDIR(facts.st_mode) ? EISDIR : EINVAL;
        file = Descriptor();
        errno = code;
    }
    return file;
}

// One write may take only part of the bytes or be interrupted by a signal, so the loop goes on
// with the rest. Empty input succeeds without a call; on false, errno holds the reason.
bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return false;
    }
    return true;
}

/// A rename only survives a power cut once its folder is synced. Some file systems refuse to sync
/// a folder; the rename has happened all the same, so that is no failure.
void syncFolderOf(const fs::path& file) {
    const Descriptor folder{::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (folder)
        ::fsync(folder.get());
}

} // namespace

Files::Files(Folders folders) : folders_(std::move(folders)) {}

const fs::path& Files::folder(Directory directory) const {
    switch (directory) {
    case Directory::Documents:
        return folders_.documents;
    case Directory::Temporary:
        return folders_.temporary;
    case Directory::Caches:
        return folders_.caches;
    case Directory::Resource:
        break;
    }
    return folders_.resources;
}

std::optional<fs::path> Files::path(std::string_view name, Directory directory) const {
    // A zero byte would end the name early for the system calls, and an unset folder would leave
    // the path relative to the working directory.
    if (name.empty() || name.find('\0') != std::string_view::npos || folder(directory).empty())
        return std::nullopt;
    // Normalizing first brings any climbing to the front, where one look finds it: a/../b becomes
    // b and passes, while a/../../b becomes ../b and is refused. A result of "." would be the
    // folder itself.
    const fs::path relative = fs::path(name).lexically_normal();
    if (relative.is_absolute() || relative == "." || *relative.begin() == "..")
        return std::nullopt;
    return folder(directory) / relative;
}

std::optional<fs::path> Files::writablePath(std::string_view name, Directory directory) {
    if (directory == Directory::Resource)
        return std::nullopt;
    auto file = path(name, directory);
    if (file) {
        // If this fails, opening the file tells why.
        std::error_code ignored;
        fs::create_directories(file->parent_path(), ignored);
    }
    return file;
}

bool Files::exists(std::string_view name, Directory directory) const {
    const auto file = path(name, directory);
    std::error_code ignored;
    return file && fs::is_regular_file(*file, ignored);
}

bool Files::holdsOther(std::string_view name, Directory directory) const {
    const auto file = path(name, directory);
    std::error_code ignored;
    // The first test looks at a link itself, the second at what it leads to. So a dangling link
    // counts as something else, and a link to a regular file does not.
    return file && fs::exists(fs::symlink_status(*file, ignored)) && !fs::is_regular_file(*file, ignored);
}

std::optional<std::string> Files::read(std::string_view name, Directory directory) const {
    std::string bytes;
    if (!read(name, directory, bytes))
        return std::nullopt;
    return bytes;
}

FileStatus Files::read(std::string_view name, Directory directory, std::string& bytes) const {
    bytes.clear();
    const auto location = path(name, directory);
    if (!location)
        return failure(Step::Open, EINVAL);
    Descriptor file = openRegular(*location, O_RDONLY);
    if (!file)
        return failure(Step::Open);
    // The size only saves reallocations; the loop below reads until the end, even if the file has
    // grown since.
    if (struct stat facts{}; ::fstat(file.get(), &facts) == 0)
        bytes.reserve(static_cast<std::size_t>(facts.st_size));

    std::array<char, 65536> chunk;
    // Zero means the end of the file. An interrupted read is tried again; after any other error
    // `bytes` keeps what was read so far.
    while (const ssize_t count = ::read(file.get(), chunk.data(), chunk.size()))
        if (count > 0)
            bytes.append(chunk.data(), static_cast<std::size_t>(count));
        else if (errno != EINTR)
            return failure(Step::Read);
    return file.close() ? FileStatus{} : failure(Step::Close);
}

FileStatus Files::write(std::string_view name, Directory directory, std::string_view bytes) {
    // The target is checked by itself because its staged name could pass where it doesn't: an
    // empty name would be staged as ".part", and ".." as "...part".
    if (!path(name, directory))
        return refusal(Step::Open, directory);
    const std::string staged = std::string(name).append(kStagingSuffix);
    FileStatus status = writeInPlace(staged, directory, bytes);
    if (status)
        status = rename(staged, name, directory);
    // The result of this clean-up is dropped, so the status still tells which step failed first.
    if (!status)
        static_cast<void>(remove(staged, directory));
    return status;
}

FileStatus Files::writeInPlace(std::string_view name, Directory directory, std::string_view bytes) {
    return store(name, directory, bytes, O_TRUNC);
}

FileStatus Files::append(std::string_view name, Directory directory, std::string_view bytes) {
    return store(name, directory, bytes, O_APPEND);
}

FileStatus Files::copy(std::string_view source, Directory sourceDirectory, std::string_view target,
                       Directory targetDirectory) {
    // The whole source is in memory before the target is touched, so both may name the same file.
    std::string bytes;
    // A source that can't be opened is reported as Read too, so a failure at Open points to the
    // target.
    if (const FileStatus status = read(source, sourceDirectory, bytes); !status)
        return {.failedStep = Step::Read, .error = status.error};
    return write(target, targetDirectory, bytes);
}

FileStatus Files::rename(std::string_view from, std::string_view to, Directory directory) {
    const auto source = path(from, directory);
    const auto target = writablePath(to, directory);
    if (!source || !target)
        return refusal(Step::Rename, directory);
    if (::rename(source->c_str(), target->c_str()) != 0)
        return failure(Step::Rename);
    syncFolderOf(*target);
    return {};
}

FileStatus Files::remove(std::string_view name, Directory directory) {
    const auto file = path(name, directory);
    if (!file || directory == Directory::Resource)
        return refusal(Step::Remove, directory);
    return ::unlink(file->c_str()) == 0 || errno == ENOENT ? FileStatus{} : failure(Step::Remove);
}

// `mode` is all that separates the two public forms: O_TRUNC empties an existing file, O_APPEND
// adds at its end.
FileStatus Files::store(std::string_view name, Directory directory, std::string_view bytes, int mode) {
    const auto location = writablePath(name, directory);
    if (!location)
        return refusal(Step::Open, directory);
    Descriptor file = openRegular(*location, O_WRONLY | O_CREAT | mode, kFilePermissions);
    if (!file)
        return failure(Step::Open);
    if (!writeAll(file.get(), bytes) || ::fsync(file.get()) != 0)
        return failure(Step::Write);
    // Some file systems report a late write error only on closing, so the result is checked here
    // rather than lost in the destructor.
    return file.close() ? FileStatus{} : failure(Step::Close);
}

} // namespace mw
