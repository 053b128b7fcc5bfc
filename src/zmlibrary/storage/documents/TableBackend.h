/// What the saved-table facade needs of a place that keeps documents.
#pragma once

#include "base/JsonFwd.h"
#include "base/Signal.h"
#include "engine/system/Files.h"

namespace mw {
class Diagnostics;
}

namespace mw::zm {

class StoredShape;

/// Names a document.
struct DocumentName {
    std::string filename = "data.txt";
    Directory directory = Directory::Documents;
};

/// What a reader takes for its document: any document, or only an object.
enum class Shape { Document, Record };

/// What a read found.
enum class Found {
    Document,
    /// The place was read and holds no such document.
    Nothing,
    /// What was there could not be read as the document. It has been set aside untouched, under a name of its
    /// own, and the player told; the next write starts the document afresh.
    SetAside,
    /// The place can't be reached now, and is left alone: it may be fine at the next start.
    OutOfReach,
};

/// A document is a JSON object or array, written and read whole. Every failure is reported to the diagnostics
/// and leaves the previous document in place, so a caller may simply go on. What can't be read is never
/// overwritten: it is set aside first.
class TableBackend {
public:
    /// No document of the game comes near it, and reading one much larger would hold up the start.
    static constexpr std::size_t kMaxDocumentSize = 4 << 20;

    virtual ~TableBackend() = default;

    /// Null when the document is missing or unreadable.
    [[nodiscard]] Json read(const std::string& filename, Directory directory = Directory::Documents);
    /// When the document is missing or unreadable, `fallback` is read and saved in its place.
    [[nodiscard]] Json read(const std::string& filename, Directory directory, const DocumentName& fallback);
    /// The document as an object, which is empty when there is nothing usable. Anything else is damage.
    [[nodiscard]] Json readRecord(const std::string& filename, Directory directory = Directory::Documents);
    /// The same, less whatever doesn't fit `shape`, as `read` with a shape.
    [[nodiscard]] Json readRecord(const std::string& filename, const StoredShape& shape);
    /// The document less whatever doesn't fit `shape`, or null where it doesn't fit at all. What doesn't fit
    /// is damage too: it is reported, the document as it was is set aside and the player told, and what is
    /// left is written in its place at once, so that it doesn't depend on the copy.
    [[nodiscard]] Json read(const std::string& filename, const StoredShape& shape);
    /// Null unless a document of that shape is there; `found` says what was.
    [[nodiscard]] Json read(const DocumentName& document, Shape shape, Found& found);

    /// True once the document is on the disk. Throws for the resource folder and for a null `table`.
    bool write(const Json& table, const std::string& filename, Directory directory = Directory::Documents);
    /// Hears each write that reaches the disk, though not those that its listeners make: a sign that a write
    /// which failed before may go well now.
    Signal<> onWritten;

    /// For a document that reads well but holds values that can't be used: keeps what holds it now under a
    /// name of its own and tells the player, before the caller writes it again. False when nothing could be
    /// kept.
    virtual bool setAside(const DocumentName& document) = 0;

    /// For a document that the folder was known to hold and that is gone: keeps what holds it now, as
    /// setAside() does. Where the place that held it was missing, what holds it now is new, and only the loss
    /// is told.
    virtual bool setAsideMissing(const DocumentName& document) { return setAside(document); }

    /// The file in its folder that holds the document, as the player is told of it.
    [[nodiscard]] virtual std::string fileOf(const DocumentName& document) const { return document.filename; }

    /// Whether the folder is known to hold none of these documents; false where that can't be told.
    [[nodiscard]] virtual bool holdsNoDocument(Directory /*directory*/) { return false; }
    /// For a folder that has lost every document: keeps what is there of them under a name of its own, and
    /// tells the player, also where there is nothing to keep.
    virtual void setAsideLost(Directory /*directory*/) {}

protected:
    /// `name` stands in the messages.
    TableBackend(std::string_view name, Diagnostics& diagnostics) : diagnostics_(diagnostics), name_(name) {}

    /// What is wrong with a text larger than a document can be.
    static constexpr std::string_view kTooLarge = "is too large to be a document.";

    /// Null unless the text is a document, and no larger than a document can be.
    [[nodiscard]] static Json decode(std::string_view text);
    /// Null unless the text is a document of that shape; `fault` then says what is wrong with it.
    [[nodiscard]] static Json decode(std::string_view text, Shape shape, std::string_view& fault);
    /// Copies the default document into the place of a missing one and gives it back.
    virtual Json restore(const DocumentName& document, const DocumentName& fallback);

    Diagnostics& diagnostics_;

private:
    [[nodiscard]] Json fitted(Json table, const std::string& filename, const StoredShape& shape);

    virtual Json load(const DocumentName& document, Shape shape, Found& found) = 0;
    virtual bool store(const Json& table, const DocumentName& document) = 0;

    std::string name_;
    bool announcing_ = false;
};

} // namespace mw::zm
