/*
 * Walks a parsed JSON document by copyable cursors, each holding a pointer to a value and the path
 * that led there. Steps to members and items go through one helper that extends the path, and
 * readers check the kind of value first, so a mismatch throws with the path in its message. The
 * entry function parses the text, runs the caller's visitor and turns such a throw into a failed
 * status.
 */
#include "base/JsonCursor.h"

#include "base/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace mw {
namespace {

/// No length, time or factor of a file comes near this, and arithmetic on such numbers cannot overflow.
constexpr double kLargestNumber = 1e9;

} // namespace

JsonCursor::JsonCursor(const Json& document, std::string fileName)
    : value_(&document), place_(std::move(fileName) + ": ") {}

JsonCursor::operator bool() const {
    return !value_->is_null();
}

bool JsonCursor::isNumber() const {
    return value_->is_number();
}

bool JsonCursor::isText() const {
    return value_->is_string();
}

bool JsonCursor::isList() const {
    return value_->is_array();
}

JsonCursor JsonCursor::operator[](std::string_view key) const {
    // Null passes, so a chain of keys through a missing member stays missing and a fallback can
    // apply at its end; a number or a list throws here.
    expect(!*this || value_->is_object(), "an object");
    return child(member(*value_, key), std::string(key));
}

std::vector<JsonCursor> JsonCursor::members() const {
    expect(!*this || value_->is_object(), "an object");
    std::vector<JsonCursor> result;
    for (auto it = value_->begin(); it != value_->end(); ++it)
        result.push_back(child(it.value(), it.key()));
    return result;
}

std::vector<JsonCursor> JsonCursor::items() const {
    expect(!*this || isList(), "a list");
    std::vector<JsonCursor> result;
    // The size before each push is the item's index, so errors count items from 0. A null value
    // gives no turns.
    for (const Json& item : *value_)
        result.push_back(child(item, std::to_string(result.size())));
    return result;
}

std::vector<JsonCursor> JsonCursor::items(std::size_t least, std::size_t most) const {
    // A missing list fails here even when `least` is 0, unlike in the overload without bounds.
    if (!isList() || value_->size() < least || value_->size() > most)
        fail(least == most ? fmt::format("expected a list of {}", least)
                           : fmt::format("expected a list of {} to {}", least, most));
    return items();
}

void JsonCursor::allowOnly(std::initializer_list<std::string_view> keys) const {
    for (const JsonCursor& entry : members())
        if (entry.key() != "note" && std::ranges::find(keys, entry.key()) == keys.end())
            entry.fail("unknown key");
}

double JsonCursor::number() const {
    expect(isNumber(), "a number");
    const auto result = value_->get<double>();
    expect(std::abs(result) <= kLargestNumber, "a smaller number");
    return result;
}

bool JsonCursor::flag() const {
    expect(value_->is_boolean(), "true or false");
    return value_->get<bool>();
}

std::string JsonCursor::text() const {
    expect(isText(), "a text");
    return value_->get<std::string>();
}

Vec2 JsonCursor::pair() const {
    if (isNumber())
        return {number(), number()};
    const auto both = items(2, 2);
    return {both[0].number(), both[1].number()};
}

Color JsonCursor::color() const {
    constexpr std::string_view kForm = "a colour, #rrggbb or #rrggbbaa";
    std::string digits = text();
    // Seven characters lack an alpha, so full opacity is added: "#ff8000" is read as ff8000ff,
    // whose upper 24 bits are the colour and whose low byte gives 255 / 255 = 1.
    if (digits.size() == 7)
        digits += "ff";
    expect(digits.size() == 9 && digits[0] == '#', kForm);

    std::uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    // The end must be reached, since the conversion stops without an error at a later character
    // that is no hex digit.
    expect(std::from_chars(digits.data() + 1, end, rgba, 16).ptr == end, kForm);
    return Color::hex(rgba >> 8, (rgba & 0xff) / 255.0);
}

int JsonCursor::choice(std::initializer_list<std::string_view> names) const {
    if (!*this)
        return 0;
    const auto* found = std::ranges::find(names, text());
    if (found == names.end())
        fail(fmt::format("expected one of {}", fmt::join(names, ", ")));
    return static_cast<int>(found - names.begin());
}

void JsonCursor::fail(std::string_view problem) const {
    // The top's place already ends in a colon and a space; a deeper one gets them here, as in
    // "ui.json: /size/0: expected a number".
    throw Error(fmt::format("{}{}{}", place_, place_.ends_with(": ") ? "" : ": ", problem));
}

JsonCursor JsonCursor::child(const Json& value, std::string key) const {
    JsonCursor result = *this;
    result.value_ = &value;
    result.place_ += "/" + key;
    result.key_ = std::move(key);
    return result;
}

void JsonCursor::expect(bool holds, std::string_view what) const {
    if (!holds)
        fail(fmt::format("expected {}", what));
}

Status visitJsonText(std::string_view text, const std::string& fileName,
                     const std::function<void(const JsonCursor&)>& visit) {
    const auto document = parseJson(text);
    if (!document)
        return Failure{fileName + ": " + document.error()};
    try {
        // The document is local, so a cursor kept after the visit would dangle.
        visit(JsonCursor(*document, fileName));
        return {};
    } catch (const Error& error) {
        return Failure{error.what()};
    }
}

} // namespace mw
