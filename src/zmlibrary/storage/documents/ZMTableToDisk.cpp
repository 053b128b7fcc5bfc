#include "zmlibrary/storage/documents/ZMTableToDisk.h"

#include "base/Console.h"
#include "base/Json.h"
#include "zmlibrary/core/ZMRequire.h"

#include <fmt/format.h>

namespace mw::zm {
namespace {

constexpr ZMTableToDiskCommon::Schema kMetadata{
    .className = "ZMTableToDiskMetadata",
    .dbFilename = "ZMTableToDiskMetadata.db",
    .sql_create = "CREATE TABLE IF NOT EXISTS zmtabletodiskmetadata (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                  "filename TEXT NOT NULL UNIQUE, usedModulePath TEXT NOT NULL)",
    .table = "zmtabletodiskmetadata",
    .nameColumn = "filename",
    .textColumn = "usedModulePath",
    .readFailure = "ZMTableToDiskMetadata: Failed to read",
    .writeFailure = "ZMTableToDiskMetadata: Failed to write to",
};

} // namespace

ZMTableToDisk::ZMTableToDisk(const ZMTableToDiskConfig& config, ZMRequire& modules, Databases& databases,
                             Files& files, Diagnostics& diagnostics, ProgressBeside progressBeside)
    : TableBackend("ZMTableToDisk", diagnostics), modules_(modules), databases_(databases),
      metadata_(kMetadata, databases, files, diagnostics), primary_(loadBackend(config.primary)),
      progressBeside_(std::move(progressBeside)) {
    if (!primary_.module)
        throw Error("ZMTableToDisk: invalid primary module");
    for (const std::string& modulePath : config.fallback)
        if (Backend backend = loadBackend(modulePath); backend.module)
            fallbacks_.push_back(std::move(backend));
}

Json ZMTableToDisk::load(const DocumentName& document, Shape shape, Found& found) {
    if (const auto kept = inMemory_.find({document.directory, document.filename}); kept != inMemory_.end()) {
        found = kept->second.empty() ? Found::OutOfReach : Found::Document;
        return kept->second.empty() ? Json() : decode(kept->second);
    }
    lookForLoss(document.directory);
    // Without a record the document may still be there, and the caller's next write would replace it.
    const Backend recorded = recordedBackend(document);
    const Backend& first = recorded.module ? recorded : primary_;
    Json table = first.module->read(document, shape, found);
    bool triedPrimary = false;
    if (table.is_null() && recorded.module) {
        diagnostics_.reportError(fmt::format("ZMTableToDisk: read for '{}' failed with saved module '{}'",
                                             document.filename, recorded.modulePath));
        // A record that names another backend than the one which holds the document is wrong, and what is
        // there is read, and recorded, before anything could be written over it.
        if (found == Found::Nothing && recorded.module != primary_.module) {
            triedPrimary = true;
            Found there{};
            table = primary_.module->read(document, shape, there);
            if (!table.is_null() || there != Found::Nothing)
                found = there;
            if (!table.is_null())
                metadata_.write(document, primary_.modulePath);
        }
        if (found == Found::Nothing && first.module->setAsideMissing(document))
            found = Found::SetAside;
        // What was lost is kept where it was set aside, so the document now counts as new.
        if (found == Found::SetAside)
            static_cast<void>(metadata_.remove(document));
    }

    // A document out of reach is where it can't be read now, and any other copy of it is older.
    for (const Backend& fallback : fallbacks_)
        if (table.is_null() && found != Found::OutOfReach && fallback.module != first.module &&
            !(triedPrimary && fallback.module == primary_.module)) {
            Found there{};
            table = fallback.module->read(document, shape, there);
            if (found != Found::SetAside || there != Found::Nothing)
                found = there;
        }
    if (table.is_null() && found == Found::OutOfReach && document.directory != Directory::Resource)
        playInMemory(document, *(triedPrimary ? primary_ : first).module);
    return table;
}

void ZMTableToDisk::playInMemory(const DocumentName& document, const TableBackend& holder) {
    inMemory_.emplace(std::pair(document.directory, document.filename), std::string());
    diagnostics_.reportError(fmt::format(
        "ZMTableToDisk: '{}' can't be read, and is played in memory in this run", document.filename));
    // The file that holds it may have told of it already.
    const std::string file = holder.fileOf(document);
    if (document.directory == Directory::Documents && !databases_.isNotSaving(file))
        databases_.note({.kind = SaveTrouble::Kind::NotReading, .name = file});
}

bool ZMTableToDisk::setAside(const DocumentName& document) {
    lookForLoss(document.directory);
    const Backend recorded = recordedBackend(document);
    return (recorded.module ? recorded : primary_).module->setAside(document);
}

bool ZMTableToDisk::store(const Json& table, const DocumentName& document) {
    if (const auto kept = inMemory_.find({document.directory, document.filename}); kept != inMemory_.end()) {
        kept->second = toJsonText(table);
        return false;
    }
    lookForLoss(document.directory);
    // Recorded only once it is there: a record without its document is the sign of damage.
    if (!primary_.module->write(table, document.filename, document.directory))
        return false;
    metadata_.write(document, primary_.modulePath);
    return true;
}

void ZMTableToDisk::lookForLoss(Directory directory) {
    if (directory != Directory::Documents || std::exchange(lookedForLoss_, true) || !progressBeside_)
        return;
    // The first start writes documents before any progress can be made, so no kill leaves progress without
    // them.
    if (!primary_.module->holdsNoDocument(directory) || !metadata_.holdsNoRow(directory) ||
        !progressBeside_())
        return;
    diagnostics_.reportError(
        "ZMTableToDisk: the documents are lost, though the saves beside them hold progress");
    primary_.module->setAsideLost(directory);
    static_cast<void>(metadata_.setAside(directory));
}

ZMTableToDisk::Backend ZMTableToDisk::loadBackend(std::string modulePath) {
    auto module = modules_.require<TableBackend>(modulePath);
    return {std::move(modulePath), std::move(module)};
}

ZMTableToDisk::Backend ZMTableToDisk::recordedBackend(const DocumentName& document) {
    if (document.directory == Directory::Resource)
        return loadBackend(std::string(ZMTableToFile::kModulePath));
    Found found{};
    const auto modulePath = metadata_.read(document, found).text;
    if (!modulePath)
        return {};
    Backend backend = loadBackend(*modulePath);
    if (!backend.module)
        diagnostics_.reportError(fmt::format("ZMTableToDiskMetadata: Invalid module for '{}': {}",
                                             document.filename, *modulePath));
    return backend;
}

} // namespace mw::zm
