#pragma once

#include "base/Color.h"
#include "base/Error.h"
#include "base/Geometry.h"
#include "base/JsonFwd.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace mw {

/// A place in a hand-written JSON file. Reading anything but what stands there throws an `Error` that names
/// the file and the place, so a reader needs no checks of its own. The document must outlive its cursors.
class JsonCursor {
public:
    JsonCursor(const Json& document, std::string fileName);

    /// False for a member that is missing or null.
    explicit operator bool() const;
    [[nodiscard]] bool isNumber() const;
    [[nodiscard]] bool isText() const;
    [[nodiscard]] bool isList() const;

    /// The member of an object. A missing object has only missing members, and no items.
    [[nodiscard]] JsonCursor operator[](std::string_view key) const;
    /// The members of an object, in the order of their keys.
    [[nodiscard]] std::vector<JsonCursor> members() const;
    /// The key of a cursor that is a member.
    [[nodiscard]] const std::string& key() const { return key_; }
    [[nodiscard]] std::vector<JsonCursor> items() const;
    /// The items of a list that must have from `least` to `most` of them.
    [[nodiscard]] std::vector<JsonCursor> items(std::size_t least, std::size_t most) const;
    /// Rejects any member but these and "note", which is there for comments.
    void allowOnly(std::initializer_list<std::string_view> keys) const;

    [[nodiscard]] double number() const;
    [[nodiscard]] bool flag() const;
    [[nodiscard]] std::string text() const;
    /// `[x, y]`, or one number for both.
    [[nodiscard]] Vec2 pair() const;
    /// "#rrggbb" or "#rrggbbaa".
    [[nodiscard]] Color color() const;

    [[nodiscard]] double numberOr(double fallback) const { return *this ? number() : fallback; }
    [[nodiscard]] bool flagOr(bool fallback) const { return *this ? flag() : fallback; }
    [[nodiscard]] std::string textOr(const std::string& fallback) const { return *this ? text() : fallback; }
    [[nodiscard]] Vec2 pairOr(Vec2 fallback) const { return *this ? pair() : fallback; }
    [[nodiscard]] Color colorOr(Color fallback) const { return *this ? color() : fallback; }
    /// The position of the text among `names`; a missing one is the first.
    [[nodiscard]] int choice(std::initializer_list<std::string_view> names) const;

    [[noreturn]] void fail(std::string_view problem) const;

private:
    [[nodiscard]] JsonCursor child(const Json& value, std::string key) const;
    void expect(bool holds, std::string_view what) const;

    const Json* value_;
    std::string place_;
    std::string key_;
};

/// Parses a file's text and hands its top to `visit`. Whatever fails, in the text or in `visit`, is the
/// result.
Status visitJsonText(std::string_view text, const std::string& fileName,
                     const std::function<void(const JsonCursor&)>& visit);

/// The same for a reader that yields a value.
template <class T, class Reader>
[[nodiscard]] Result<T> readJsonText(std::string_view text, const std::string& fileName, Reader reader) {
    std::optional<T> value;
    const Status status =
        visitJsonText(text, fileName, [&](const JsonCursor& file) { value = reader(file); });
    return status ? Result<T>(std::move(*value)) : status.failure();
}

} // namespace mw
