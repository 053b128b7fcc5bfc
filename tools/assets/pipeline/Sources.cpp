/*
 * Reads and writes whole files as bytes, lists folders in a stable order and words the messages of
 * faults. Reading and writing report failure as a `SourceError`, while listing treats a missing
 * folder as an empty one.
 */
#include "assets/pipeline/Sources.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace mw::tools {

SourceError::SourceError(const fs::path& file, std::string_view reason)
    : std::runtime_error(fmt::format("{}: {}", file.string(), reason)) {}

SourceError::SourceError(const fs::path& file, int line, std::string_view reason)
    : std::runtime_error(fmt::format("{}:{}: {}", file.string(), line, reason)) {}

std::string readSource(const fs::path& file) {
    const std::ifstream in(file, std::ios::binary);
    // On Linux a stream can open a folder without complaint, so that case is tested apart.
    if (!in || fs::is_directory(file)) {
        throw SourceError(file, "cannot be read");
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void writeOutput(const fs::path& file, std::string_view bytes) {
    // Made absolute first, because a bare "a.ogg" has no parent path to create.
    fs::create_directories(fs::absolute(file).parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a full disk is noticed by the test below.
    out.close();
    if (!out) {
        throw SourceError(file, "cannot be written");
    }
}

std::vector<fs::path> filesBelow(const fs::path& folder) {
    std::vector<fs::path> files;
    if (fs::is_directory(folder)) {
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) {
                files.push_back(entry.path());
            }
        }
    }
    std::ranges::sort(files);
    return files;
}

std::vector<fs::path> filesIn(const fs::path& folder, std::string_view extension) {
    auto files = filesBelow(folder);
    std::erase_if(files, [&](const fs::path& file) {
        // Joining the folder and the bare name gives back the same path just for direct children:
        // "art/x/a.svg" would become "art/a.svg", so it is dropped.
        return file.extension() != extension || folder / file.filename() != file;
    });
    return files;
}

int lineAt(std::string_view text, std::size_t offset) {
    return 1 + static_cast<int>(std::ranges::count(text.substr(0, offset), '\n'));
}

} // namespace mw::tools
