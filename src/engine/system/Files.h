/// Reading and safely writing the game's files.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace mw {

/// The folders that a game may use. Resource is read only.
enum class Directory { Resource, Documents, Temporary, Caches };

/// How a file operation went. True on success.
struct [[nodiscard]] FileStatus {
    enum class Step { None, Open, Read, Write, Close, Rename, Remove };

    Step failedStep = Step::None;
    std::error_code error{};

    explicit operator bool() const { return failedStep == Step::None; }
};

/// The game's files, each named by a relative path and a folder.
///
/// A name that is empty or absolute, or that climbs out of its folder, names no file, so names
/// may come from outside. Whatever is reported as written has reached the disk.
class Files {
public:
    struct Folders {
        std::filesystem::path resources{};
        std::filesystem::path documents{};
        std::filesystem::path temporary{};
        std::filesystem::path caches{};
    };

    /// Touches nothing: a writable folder is made when it is first written to.
    explicit Files(Folders folders);

    [[nodiscard]] const std::filesystem::path& folder(Directory directory) const;

    /// Where the file is or would be.
    [[nodiscard]] std::optional<std::filesystem::path> path(std::string_view name,
                                                            Directory directory = Directory::Resource) const;

    /// Like path(), and makes the folders that lead to it. For files that a library writes.
    [[nodiscard]] std::optional<std::filesystem::path> writablePath(std::string_view name,
                                                                    Directory directory);

    /// Whether a regular file is there: only those are read and written.
    [[nodiscard]] bool exists(std::string_view name, Directory directory = Directory::Resource) const;
    /// Whether something else, such as a folder or a pipe, stands where the file would be.
    [[nodiscard]] bool holdsOther(std::string_view name, Directory directory) const;

    [[nodiscard]] std::optional<std::string> read(std::string_view name,
                                                  Directory directory = Directory::Resource) const;
    /// The form for callers that need to know why a read failed.
    FileStatus read(std::string_view name, Directory directory, std::string& bytes) const;

    /// Replaces the file in one step: after a failure or a power cut it is the old or the new one.
    FileStatus write(std::string_view name, Directory directory, std::string_view bytes);
    /// Writes straight into the file, for callers that stage and rename by themselves.
    FileStatus writeInPlace(std::string_view name, Directory directory, std::string_view bytes);
    FileStatus append(std::string_view name, Directory directory, std::string_view bytes);

    /// Replaces the target as write() does, so a failed copy leaves no truncated file.
    FileStatus copy(std::string_view source, Directory sourceDirectory, std::string_view target,
                    Directory targetDirectory);
    /// Replaces `to` if it exists.
    FileStatus rename(std::string_view from, std::string_view to, Directory directory);
    /// A file that is already gone counts as removed.
    FileStatus remove(std::string_view name, Directory directory);

private:
    FileStatus store(std::string_view name, Directory directory, std::string_view bytes, int mode);

    Folders folders_;
};

} // namespace mw
