/*
 * Creates a uniquely named folder under the system's temporary path and deletes it with all its
 * contents on destruction.
 */
#pragma once

#include "base/Error.h"

#include <cstdlib>
#include <filesystem>

namespace mw {

/// A new, private folder that goes away with this object.
class TemporaryFolder {
public:
    explicit TemporaryFolder(const std::string& name)
        : path_(std::filesystem::temp_directory_path() / (name + "-XXXXXX")) {
        // mkdtemp() writes the letters it chose over the X's, so path_ then holds the real name.
        if (!mkdtemp(path_.data()))
            throw Error("Cannot make the temporary folder " + path_);
    }
    // A copy would delete the folder while the other object still uses it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    [[nodiscard]] std::filesystem::path path() const { return path_; }

private:
    std::string path_;
};

} // namespace mw
