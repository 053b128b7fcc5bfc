/// The folders that tests read and write.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace mw::test {

/// The root of the checkout.
[[nodiscard]] std::filesystem::path sourceFolder();
/// Holds bin/ and resources/.
[[nodiscard]] std::filesystem::path buildFolder();

/// A new, empty folder that goes away with this object.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }
    /// Writes a file, making the folders on its way.
    void write(const std::filesystem::path& name, std::string_view bytes) const;
    /// Empty when there is no such file.
    [[nodiscard]] std::string read(const std::filesystem::path& name) const;

private:
    std::filesystem::path path_;
};

} // namespace mw::test
