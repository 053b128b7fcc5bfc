/*
 * Converts between C++ types and the four kinds that a value is stored as: NULL, whole number,
 * fraction and text. Each reader checks the stored kind, converts where nothing but a large
 * number's last digits can be lost, and otherwise refuses.
 */
#include "zmlibrary/storage/sql/SqlValue.h"

#include "base/Json.h"
#include "base/Text.h"

#include <cmath>
#include <utility>

namespace mw::zm {

// A JSON null becomes SQL NULL, not the text "null".
SqlValue::Stored SqlValue::encode(const Json& document) {
    return document.is_null() ? Stored() : Stored(toJsonText(document));
}

bool SqlValue::readInto(int& target) const {
    std::int64_t whole = 0;
    // A number beyond int is refused rather than cut: 3000000000 gives false.
    if (!readInto(whole) || !std::in_range<int>(whole))
        return false;
    target = static_cast<int>(whole);
    return true;
}

bool SqlValue::readInto(std::int64_t& target) const {
    // Up to 2^53 a double holds each whole number exactly. So 3.0 reads as 3, while 3.5, NaN and
    // infinity are refused.
    constexpr double kLargestExact = 0x1p53;
    const auto* real = std::get_if<double>(&stored_);
    if (const auto* whole = std::get_if<std::int64_t>(&stored_))
        target = *whole;
    else if (real && *real == std::trunc(*real) && std::abs(*real) <= kLargestExact)
        target = static_cast<std::int64_t>(*real);
    else
        return false;
    return true;
}

bool SqlValue::readInto(double& target) const {
    if (const auto* whole = std::get_if<std::int64_t>(&stored_))
        target = static_cast<double>(*whole);
    else if (const auto* real = std::get_if<double>(&stored_))
        target = *real;
    else
        return false;
    return true;
}

bool SqlValue::readInto(bool& target) const {
    const auto* word = std::get_if<std::string>(&stored_);
    if (word)
        target = text::lowered(*word) == "true";
    // A number is no boolean here, so a stored 1 is refused, not taken as true.
    return word != nullptr;
}

bool SqlValue::readInto(std::string& target) const {
    // A numeric column turns a text such as "3" into a number, which must still read back as that text.
    if (const auto* words = std::get_if<std::string>(&stored_))
        target = *words;
    else if (const auto* whole = std::get_if<std::int64_t>(&stored_))
        target = std::to_string(*whole);
    else if (const auto* real = std::get_if<double>(&stored_))
        target = text::fromNumber(*real);
    return !isNull();
}

bool SqlValue::readInto(Json& target) const {
    const auto* source = std::get_if<std::string>(&stored_);
    if (!source)
        return false;
    // A text such as "3" is valid JSON too, but only an object or an array counts as a document.
    Result<Json> document = parseJson(*source);
    if (!document || !document->is_structured())
        return false;
    target = *std::move(document);
    return true;
}

} // namespace mw::zm
