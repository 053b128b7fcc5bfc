#include "zmlibrary/storage/documents/ZMTableToDB.h"

#include "base/Console.h"
#include "base/Json.h"

#include <fmt/format.h>

namespace mw::zm {
namespace {

constexpr ZMTableToDiskCommon::Schema kSchema{
    .className = "TableToDB",
    .dbFilename = "tables.db",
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
    : TableBackend("ZMTableToDB"), diagnostics_(diagnostics), rows_(kSchema, databases, files, diagnostics) {}

Json ZMTableToDB::load(const DocumentName& document) {
    const auto content = rows_.read(document);
    if (!content)
        return nullptr;
    Json table = decode(*content);
    if (table.is_null())
        diagnostics_.reportError(
            fmt::format("ZMTableToDB: File '{}' is not a JSON file.", document.filename));
    return table;
}

bool ZMTableToDB::store(const Json& table, const DocumentName& document) {
    return rows_.write(document, toJsonText(table));
}

} // namespace mw::zm
