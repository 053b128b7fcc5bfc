/// What the saved-table facade needs of a place that keeps documents.
#pragma once

#include "base/JsonFwd.h"
#include "engine/system/Files.h"

namespace mw::zm {

/// Names a document.
struct DocumentName {
    std::string filename = "data.txt";
    Directory directory = Directory::Documents;
};

/// A document is a JSON object or array, written and read whole. Every failure is reported to the diagnostics
/// and leaves the previous document in place, so a caller may simply go on.
class TableBackend {
public:
    virtual ~TableBackend() = default;

    /// Null when the document is missing or unreadable.
    [[nodiscard]] Json read(const std::string& filename, Directory directory = Directory::Documents);
    /// When the document is missing or unreadable, `fallback` is read and saved in its place.
    [[nodiscard]] Json read(const std::string& filename, Directory directory, const DocumentName& fallback);
    /// The document as an object, which is empty when there is nothing usable.
    [[nodiscard]] Json readRecord(const std::string& filename, Directory directory = Directory::Documents);

    /// True once the document is on the disk. Throws for the resource folder and for a null `table`.
    bool write(const Json& table, const std::string& filename, Directory directory = Directory::Documents);

protected:
    /// `name` stands in the messages.
    explicit TableBackend(std::string_view name) : name_(name) {}

    /// Null unless the text is a document.
    [[nodiscard]] static Json decode(std::string_view text);
    /// Copies the default document into the place of a missing one and gives it back.
    virtual Json restore(const DocumentName& document, const DocumentName& fallback);

private:
    virtual Json load(const DocumentName& document) = 0;
    virtual bool store(const Json& table, const DocumentName& document) = 0;

    std::string name_;
};

} // namespace mw::zm
