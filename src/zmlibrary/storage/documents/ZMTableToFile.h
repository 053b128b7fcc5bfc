/// Documents as plain JSON files.
#pragma once

#include "zmlibrary/storage/documents/TableBackend.h"

namespace mw {
class Diagnostics;
}

namespace mw::zm {

/// A file is only ever replaced by a copy that has been synced, read back and decoded.
class ZMTableToFile final : public TableBackend {
public:
    static constexpr std::string_view kModulePath = "zmlibrary.ZMTableToFile";

    ZMTableToFile(Files& files, Diagnostics& diagnostics);

    /// A file that doesn't open is absent, and no failure.
    [[nodiscard]] std::optional<std::string> readContentsOfFile(const std::string& filename,
                                                                Directory directory = Directory::Documents);

private:
    Json load(const DocumentName& document) override;
    bool store(const Json& table, const DocumentName& document) override;
    Json restore(const DocumentName& document, const DocumentName& fallback) override;

    bool writeText(const DocumentName& file, std::string_view text);
    void report(std::string_view what);
    void report(std::string_view what, const FileStatus& status);

    Files& files_;
    Diagnostics& diagnostics_;
};

} // namespace mw::zm
