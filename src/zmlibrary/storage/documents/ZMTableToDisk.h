/// Saved tables: the one way in for every small piece of saved state. The operations are in TableBackend.h.
#pragma once

#include "zmlibrary/storage/documents/ZMTableToDiskCommon.h"
#include "zmlibrary/storage/documents/ZMTableToFile.h"

#include <map>
#include <memory>
#include <vector>

namespace mw::zm {

class ZMRequire;

/// Backends are named by their module paths and provided to the loader as `TableBackend`.
struct ZMTableToDiskConfig {
    std::string primary;
    std::vector<std::string> fallback{std::string(ZMTableToFile::kModulePath)};
};

/// Writes through the primary backend and records that it did, once the document is there. Reads through the
/// recorded backend, or the primary where nothing is recorded, and then through the fallbacks. So a recorded
/// document that its backend no longer holds was lost to damage: what holds it is set aside, and the record
/// forgotten. And where the documents are lost with their records, the saves beside them may still show that
/// there were documents: what is there of them is set aside then, before the first is read or written.
class ZMTableToDisk final : public TableBackend {
public:
    /// Whether other saves of the documents folder hold progress, which would be lost without its documents.
    /// Asked only where the documents and their records are all missing.
    using ProgressBeside = std::function<bool()>;

    /// Throws when the primary backend can't be loaded.
    ZMTableToDisk(const ZMTableToDiskConfig& config, ZMRequire& modules, Databases& databases, Files& files,
                  Diagnostics& diagnostics, ProgressBeside progressBeside = {});

    bool setAside(const DocumentName& document) override;
    /// Where the document is written.
    [[nodiscard]] std::string fileOf(const DocumentName& document) const override {
        return primary_.module->fileOf(document);
    }

private:
    struct Backend {
        std::string modulePath;
        std::shared_ptr<TableBackend> module;
    };

    Json load(const DocumentName& document, Shape shape, Found& found) override;
    bool store(const Json& table, const DocumentName& document) override;

    [[nodiscard]] Backend loadBackend(std::string modulePath);
    [[nodiscard]] Backend recordedBackend(const DocumentName& document);
    /// At the first use of the documents folder, sets aside documents lost with their records.
    void lookForLoss(Directory directory);

    /// For a document whose read found it out of reach, and that is in memory from now on.
    void playInMemory(const DocumentName& document, const TableBackend& holder);

    ZMRequire& modules_;
    Databases& databases_;
    ZMTableToDiskCommon metadata_;
    Backend primary_;
    std::vector<Backend> fallbacks_;
    ProgressBeside progressBeside_;
    bool lookedForLoss_ = false;
    /// The documents played in memory, by folder and name, with the text last written of each; empty before
    /// the first write.
    std::map<std::pair<Directory, std::string>, std::string> inMemory_;
};

} // namespace mw::zm
