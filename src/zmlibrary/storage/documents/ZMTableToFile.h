/// Documents as plain JSON files.
#pragma once

#include "zmlibrary/storage/documents/TableBackend.h"

namespace mw {
class Diagnostics;
}

namespace mw::zm {

class Databases;

/// A file is only ever replaced by a copy that has been synced, read back and decoded. Outside the resource
/// folder, a file that can't be read as its document, or a folder or a pipe in its place, is set aside as
/// the databases are.
class ZMTableToFile final : public TableBackend {
public:
    static constexpr std::string_view kModulePath = "zmlibrary.ZMTableToFile";

    ZMTableToFile(Databases& databases, Files& files, Diagnostics& diagnostics);

    /// A file that doesn't open is absent, and no failure.
    [[nodiscard]] std::optional<std::string> readContentsOfFile(const std::string& filename,
                                                                Directory directory = Directory::Documents);

    bool setAside(const DocumentName& document) override;

private:
    Json load(const DocumentName& document, Shape shape, Found& found) override;
    bool store(const Json& table, const DocumentName& document) override;
    Json restore(const DocumentName& document, const DocumentName& fallback) override;

    std::optional<std::string> readContentsOfFile(const std::string& filename, Directory directory,
                                                  FileStatus& status);
    /// Whether a read that failed so found no file there.
    [[nodiscard]] bool isMissing(const DocumentName& document, const FileStatus& status) const;
    /// Whether a copy that was just written decodes; a copy that doesn't is not damage, only a failed write.
    bool readsBack(const DocumentName& copy);
    bool writeText(const DocumentName& file, std::string_view text);
    void report(std::string_view what);
    void report(std::string_view what, const FileStatus& status);

    Databases& databases_;
    Files& files_;
};

} // namespace mw::zm
