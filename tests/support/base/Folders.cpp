/*
 * Finds the source and build folders through paths set at build time, and gives each test a
 * scratch folder that is removed with its object.
 */
#include "support/base/Folders.h"

#include "base/Error.h"

#include <cstdlib>
#include <fstream>

namespace mw::test {

namespace fs = std::filesystem;

fs::path sourceFolder() {
    return SOURCE_FOLDER;
}

fs::path buildFolder() {
    return BUILD_FOLDER;
}

ScratchFolder::ScratchFolder() {
    // `mkdtemp` writes the name it made over the X's, so the string must be writable and is kept
    // as the path afterwards.
    std::string pattern = fs::temp_directory_path() / "moonwarden-test-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw Error("Cannot make the folder " + pattern);
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    // Taking the error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void ScratchFolder::write(const fs::path& name, std::string_view bytes) const {
    fs::create_directories((path_ / name).parent_path());
    fs::remove(path_ / name); // It may be a link to a file that other tests read.
    std::ofstream(path_ / name, std::ios::binary) << bytes;
}

std::string ScratchFolder::read(const fs::path& name) const {
    std::ifstream file(path_ / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

} // namespace mw::test
