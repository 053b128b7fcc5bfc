/*
 * Builds the public reads and writes of whole JSON documents on two private operations, load and
 * store, that each backend supplies. Reads given a StoredShape also pass through fitted, which
 * prunes the document, sets the old one aside and writes back what is left. Null means that there
 * is no usable document, and only the record reads turn it into an empty object. The decode
 * functions give backends one common test of size, syntax and shape.
 */
#include "zmlibrary/storage/documents/TableBackend.h"

#include "base/Console.h"
#include "base/Json.h"
#include "zmlibrary/storage/documents/StoredShape.h"

#include <fmt/format.h>

#include <utility>

namespace mw::zm {

Json TableBackend::read(const std::string& filename, Directory directory) {
    Found found{};
    return load({filename, directory}, Shape::Document, found);
}

Json TableBackend::read(const DocumentName& document, Shape shape, Found& found) {
    return load(document, shape, found);
}

Json TableBackend::read(const std::string& filename, Directory directory, const DocumentName& fallback) {
    Json table = read(filename, directory);
    return table.is_null() ? restore({filename, directory}, fallback) : table;
}

Json TableBackend::restore(const DocumentName& document, const DocumentName& fallback) {
    Json table = read(fallback.filename, fallback.directory);
    // The outcome of the write is not looked at: the caller gets the fallback's content even if it
    // couldn't be saved.
    if (!table.is_null())
        write(table, document.filename, document.directory);
    return table;
}

Json TableBackend::readRecord(const std::string& filename, Directory directory) {
    Found found{};
    Json table = read({filename, directory}, Shape::Record, found);
    return table.is_null() ? Json::object() : table;
}

Json TableBackend::readRecord(const std::string& filename, const StoredShape& shape) {
    // A missing document reaches the shape as an empty object. Null comes back only where the
    // shape refuses the whole, and becomes an empty object again.
    Json table = fitted(readRecord(filename), filename, shape);
    return table.is_null() ? Json::object() : table;
}

Json TableBackend::read(const std::string& filename, const StoredShape& shape) {
    Json table = read(filename);
    return table.is_null() ? table : fitted(std::move(table), filename, shape);
}

Json TableBackend::fitted(Json table, const std::string& filename, const StoredShape& shape) {
    std::vector<std::string> refused;
    const bool fits = shape.prune(table, refused);
    // When the whole doesn't fit, prune takes nothing out, so this entry is what keeps the check
    // below from returning the unfit table.
    if (!fits)
        refused = {"all of it"};
    if (refused.empty())
        return table;
    for (const std::string& value : refused)
        diagnostics_.reportError(
            fmt::format("{}: '{}' holds a value that can't be used, {}", name_, filename, value));
    // This must come before the write, which would otherwise replace the document that still holds
    // the refused values.
    setAside({filename, Directory::Documents});
    if (!fits)
        return nullptr;
    write(table, filename);
    return table;
}

bool TableBackend::write(const Json& table, const std::string& filename, Directory directory) {
    if (!table.is_structured())
        throw Error(fmt::format("ERROR : {} : write - table to write is nil!", name_));
    if (directory == Directory::Resource)
        throw Error("Can't write to ResourceDirectory");
    if (!store(table, {filename, directory}))
        return false;
    // A listener may write in its turn and come back here. The flag is then already true, so the
    // inner write is stored but not announced, and the listeners can't call each other without
    // end.
    if (!std::exchange(announcing_, true)) {
        onWritten.emit();
        announcing_ = false;
    }
    return true;
}

Json TableBackend::decode(std::string_view text) {
    if (text.size() > kMaxDocumentSize)
        return nullptr;
    Result<Json> table = parseJson(text);
    // A bare value such as 42 parses well but is no document, so it gives null just as broken text
    // does.
    return table && table->is_structured() ? *std::move(table) : Json();
}

Json TableBackend::decode(std::string_view text, Shape shape, std::string_view& fault) {
    Json table = decode(text);
    // Size is asked first because decode gives null for a large text without parsing it. For "[1]"
    // read as a Record the table isn't null, and the fault is that it is no object.
    if (text.size() > kMaxDocumentSize)
        fault = kTooLarge;
    else if (table.is_null())
        fault = "is not a JSON file.";
    else if (shape == Shape::Record && !table.is_object())
        fault = "is not a JSON object.";
    else
        return table;
    return nullptr;
}

} // namespace mw::zm
