/*
 * Scans the settings line by line and returns the first absolute pictures folder; a file that
 * can't be opened yields no lines, leaving the default.
 */
#include "engine/desktop/UserFolders.h"

#include "base/Text.h"

#include <fstream>

namespace mw {

std::filesystem::path picturesFolderOf(const std::filesystem::path& home,
                                       const std::filesystem::path& configFolder) {
    constexpr std::string_view kSetting = "XDG_PICTURES_DIR=\"";
    std::ifstream settings(configFolder / "user-dirs.dirs");
    for (std::string line; std::getline(settings, line);) {
        if (!line.starts_with(kSetting))
            continue;
        // For `XDG_PICTURES_DIR="$HOME/Photos"` the closing quote is at 30 and the prefix takes
        // 18, leaving 12 characters.
        const std::string value = line.substr(kSetting.size(), line.rfind('"') - kSetting.size());
        if (std::filesystem::path folder = text::replaced(value, "$HOME", home.string());
            folder.is_absolute())
            return folder;
    }
    return home / "Pictures";
}

} // namespace mw
