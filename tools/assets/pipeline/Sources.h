#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// Finding and reading the files under content/, and saying what is wrong with one.
namespace mw::tools {

namespace fs = std::filesystem;

/// A fault in a source file. The message starts with the file's path.
class SourceError : public std::runtime_error {
public:
    SourceError(const fs::path& file, std::string_view reason);
    SourceError(const fs::path& file, int line, std::string_view reason);
};

[[nodiscard]] std::string readSource(const fs::path& file);

/// Creates the file's folder when it is missing.
void writeOutput(const fs::path& file, std::string_view bytes);

/// Every file at any depth below the folder, sorted, leaving out hidden ones. None when the folder is
/// missing.
[[nodiscard]] std::vector<fs::path> filesBelow(const fs::path& folder);

/// The folder's own files with the extension (".svg"), sorted. None when the folder is missing.
[[nodiscard]] std::vector<fs::path> filesIn(const fs::path& folder, std::string_view extension);

/// The number, from 1, of the line that holds the byte at `offset`.
[[nodiscard]] int lineAt(std::string_view text, std::size_t offset);

} // namespace mw::tools
