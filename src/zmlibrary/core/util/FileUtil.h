/// The library's short ways with files.
#pragma once

#include "engine/system/Files.h"

namespace mw {
class Console;
}

namespace mw::zm {

[[nodiscard]] inline bool doesFileExist(const Files& files, std::string_view name,
                                        Directory directory = Directory::Resource) {
    return files.exists(name, directory);
}

struct FileCopy {
    enum class Outcome { SourceMissing, TargetExists, Failed, Copied };

    std::string_view source;
    Directory sourceDirectory = Directory::Resource;
    std::string_view target;
    Directory targetDirectory = Directory::Documents;
    bool overwrite = false;
};

/// A copy that fails is printed, and leaves the target as it was.
[[nodiscard]] FileCopy::Outcome copyFile(Files& files, Console& console, const FileCopy& copy);

} // namespace mw::zm
