#include "zmlibrary/storage/documents/TableBackend.h"

#include "base/Json.h"

#include <fmt/format.h>

namespace mw::zm {

Json TableBackend::read(const std::string& filename, Directory directory) {
    return load({filename, directory});
}

Json TableBackend::read(const std::string& filename, Directory directory, const DocumentName& fallback) {
    Json table = read(filename, directory);
    return table.is_null() ? restore({filename, directory}, fallback) : table;
}

Json TableBackend::restore(const DocumentName& document, const DocumentName& fallback) {
    Json table = load(fallback);
    if (!table.is_null())
        write(table, document.filename, document.directory);
    return table;
}

Json TableBackend::readRecord(const std::string& filename, Directory directory) {
    Json table = read(filename, directory);
    if (!table.is_object())
        table = Json::object();
    return table;
}

bool TableBackend::write(const Json& table, const std::string& filename, Directory directory) {
    if (!table.is_structured())
        throw Error(fmt::format("ERROR : {} : write - table to write is nil!", name_));
    if (directory == Directory::Resource)
        throw Error("Can't write to ResourceDirectory");
    return store(table, {filename, directory});
}

Json TableBackend::decode(std::string_view text) {
    Result<Json> table = parseJson(text);
    return table && table->is_structured() ? *std::move(table) : Json();
}

} // namespace mw::zm
