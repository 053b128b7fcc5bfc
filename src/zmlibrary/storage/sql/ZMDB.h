/// The library's own database in the documents folder.
#pragma once

#include "zmlibrary/core/util/FileUtil.h"

namespace mw::zm::ZMDB {

inline constexpr std::string_view fileName = "data.db";

[[nodiscard]] inline std::filesystem::path path(const Files& files) {
    return files.folder(Directory::Documents) / fileName;
}

/// Replaces the database, which must be closed, by a shipped one.
[[nodiscard]] inline FileCopy::Outcome copyDefaultDB(Files& files, Console& console, Directory srcFolder,
                                                     std::string_view srcFile) {
    return copyFile(files, console,
                    {.source = srcFile, .sourceDirectory = srcFolder, .target = fileName, .overwrite = true});
}

} // namespace mw::zm::ZMDB
