#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace mw::tools {

/// A fingerprint of everything that a job's result depends on. It goes by content, never by date or by
/// absolute path, so two checkouts with the same sources agree on it.
class Digest {
public:
    void add(std::string_view bytes);

    /// Adds the file's name and content.
    void addFile(const std::filesystem::path& file);

    [[nodiscard]] const std::string& hex() const { return hex_; }

private:
    std::string hex_;
};

} // namespace mw::tools
