/*
 * Edits, splits and converts strings, working on bytes except in the two functions that go between
 * UTF-8 and code points. Case changes share one helper and number parsing another, which trims
 * first. Split pieces and trimmed text are views into the caller's characters, which must outlive
 * them.
 */
#include "base/Text.h"

#include <fmt/core.h>
#include <utf8cpp/utf8/checked.h>

#include <charconv>
#include <cmath>

namespace mw::text {
namespace {

std::string shiftedLetters(std::string_view text, char first, char replacement) {
    std::string result(text);
    for (char& c : result)
        if (c >= first && c < first + 26)
            c = static_cast<char>(c - first + replacement);
    return result;
}

template <class Number>
std::optional<Number> parse(std::string_view text) {
    text = trimmed(text);
    Number number{};
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    // Leftover characters fail, so "12px" is no number and "3.5" no int. For doubles the
    // conversion accepts "inf" and "nan", which the last test turns away.
    if (error != std::errc() || end != last || !std::isfinite(number))
        return std::nullopt;
    return number;
}

} // namespace

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string lowered(std::string_view text) {
    return shiftedLetters(text, 'A', 'a');
}

std::string uppered(std::string_view text) {
    return shiftedLetters(text, 'a', 'A');
}

std::string replaced(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 forever, hence the first test. Inserted text is not
    // searched again: "aaa" with "aa" turned into "b" gives "ba".
    for (std::size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t at; (at = text.find(separator)) != std::string_view::npos;) {
        pieces.push_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    // The rest is a piece even when empty, so "a," gives two pieces and an empty text gives one.
    pieces.push_back(text);
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string result;
    for (const std::string& piece : pieces)
        result.append(&piece == pieces.data() ? "" : separator).append(piece);
    return result;
}

std::optional<double> toNumber(std::string_view text) {
    return parse<double>(text);
}

std::optional<int> toInt(std::string_view text) {
    return parse<int>(text);
}

std::string fromNumber(double number) {
    // Fourteen digits hide binary rounding, so 0.1 + 0.2 gives "0.3".
    return fmt::format("{:.14g}", number);
}

std::u32string toCodePoints(std::string_view text) {
    // The closing space turns a sequence that is cut short by the end into an ordinary malformed one.
    const std::string closed = std::string(text) + ' ';
    std::string valid;
    utf8::replace_invalid(closed.begin(), closed.end(), std::back_inserter(valid));
    std::u32string codePoints;
    // The closing space is a single byte and still the last, so stopping one byte early drops just
    // that.
    utf8::utf8to32(valid.begin(), valid.end() - 1, std::back_inserter(codePoints));
    return codePoints;
}

std::string fromCodePoints(std::u32string_view codePoints) {
    std::string text;
    utf8::utf32to8(codePoints.begin(), codePoints.end(), std::back_inserter(text));
    return text;
}

} // namespace mw::text
