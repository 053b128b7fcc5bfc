/*
 * Keeps each document as a row of one SQLite table, with its name in one column and its JSON text
 * in the other. The row store does the database work, and this class adds the decoding and decides
 * what happens to a row that is no document. Setting aside concerns the whole database file of a
 * folder, not the one document named.
 */
#include "zmlibrary/storage/documents/ZMTableToDB.h"

#include "base/Console.h"
#include "base/Json.h"

#include <fmt/format.h>

namespace mw::zm {
namespace {

constexpr ZMTableToDiskCommon::Schema kSchema{
    .className = "TableToDB",
    .dbFilename = ZMTableToDB::kFilename,
    .sql_create = "CREATE TABLE IF NOT EXISTS tabletodb "
                  "(id INTEGER PRIMARY KEY, file CHAR UNIQUE NOT NULL, content CHAR)",
    .table = "tabletodb",
    .nameColumn = "file",
    .textColumn = "content",
    .readFailure = "ZMTableToDB: Error searching for file",
    .writeFailure = "ZMTableToDB: Failed to write to",
    .holdsProgress = true,
};

} // namespace

ZMTableToDB::ZMTableToDB(Databases& databases, Files& files, Diagnostics& diagnostics)
    : TableBackend("ZMTableToDB", diagnostics), rows_(kSchema, databases, files, diagnostics) {}

bool ZMTableToDB::setAside(const DocumentName& document) {
    return rows_.setAside(document.directory);
}

bool ZMTableToDB::setAsideMissing(const DocumentName& document) {
    return rows_.setAsideMissing(document.directory);
}

bool ZMTableToDB::holdsNoDocument(Directory directory) {
    return rows_.holdsNoRow(directory) && !rows_.isSetAside(directory);
}

void ZMTableToDB::setAsideLost(Directory directory) {
    rows_.setAsideLost(directory);
}

Json ZMTableToDB::load(const DocumentName& document, Shape shape, Found& found) {
    const auto [content, tooLarge] = rows_.read(document, found);
    // There is no row with a text, or the file can't be reached; the row store has already put
    // which into `found`.
    if (!content && !tooLarge)
        return nullptr;
    // Set beforehand because a row that is too large comes without content and never reaches
    // decode.
    std::string_view fault = kTooLarge;
    Json table = content ? decode(*content, shape, fault) : nullptr;
    if (table.is_null()) {
        diagnostics_.reportError(fmt::format("ZMTableToDB: File '{}' {}", document.filename, fault));
        found = setAside(document) ? Found::SetAside : Found::OutOfReach;
        // Setting the file aside carries its readable rows over to the new one, this bad row among
        // them, so it has to be removed afterwards or the next read would meet it again.
        if (found == Found::SetAside)
            static_cast<void>(rows_.remove(document));
    }
    return table;
}

bool ZMTableToDB::store(const Json& table, const DocumentName& document) {
    return rows_.write(document, toJsonText(table));
}

} // namespace mw::zm
