#pragma once

#include <filesystem>

namespace mw {

/// The pictures folder that "user-dirs.dirs" in `configFolder` names, else "Pictures" at home.
[[nodiscard]] std::filesystem::path picturesFolderOf(const std::filesystem::path& home,
                                                     const std::filesystem::path& configFolder);

} // namespace mw
