/*
 * Turns bytes into hexadecimal, base 64 and percent-escaped text, and reads the last two back. The
 * readers differ in how strict they are: fromBase64() rejects whatever toBase64() would not have
 * written, which it checks by encoding its result again, while urlUnescape() accepts any text and
 * leaves malformed escapes as they are.
 */
#include "engine/system/Encoding.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

namespace mw::encoding {
namespace {

// Plain char may be signed, and a byte such as 0xff must count as 255, not -1.
const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Real digits are 0 to 63, so this can't be mistaken for one.
constexpr std::uint8_t kNotADigit = 0xff;

/// The value of each character as a digit of base 64, or kNotADigit.
constexpr std::array<std::uint8_t, 256> kBase64Values = [] {
    std::array<std::uint8_t, 256> values{};
    values.fill(kNotADigit);
    for (std::size_t digit = 0; digit < kBase64Digits.size(); ++digit)
        values[static_cast<unsigned char>(kBase64Digits[digit])] = static_cast<std::uint8_t>(digit);
    return values;
}();

bool isUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

// Reads an escape at the very start of the text and ignores what follows it.
std::optional<char> escapedByte(std::string_view text) {
    if (text.size() < 3 || text.front() != '%')
        return std::nullopt;
    unsigned char byte = 0;
    const char* end = text.data() + 3;
    // Parsing must stop exactly at the end of both digits: "%4g" stops after the 4 and is no
    // escape.
    if (std::from_chars(text.data() + 1, end, byte, 16).ptr != end)
        return std::nullopt;
    return static_cast<char>(byte);
}

} // namespace

std::string toHex(std::string_view bytes) {
    return fmt::format("{:02x}", fmt::join(bytesOf(bytes), bytesOf(bytes) + bytes.size(), ""));
}

std::string toBase64(std::string_view bytes) {
    std::string text;
    // Rounds up to whole groups of three: 4 bytes need 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    const unsigned char* const data = bytesOf(bytes);
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - at);
        std::uint32_t group = std::uint32_t{data[at]} << 16;
        if (count > 1)
            group |= std::uint32_t{data[at + 1]} << 8;
        if (count > 2)
            group |= data[at + 2];
        // A group of n bytes fills n + 1 digits and pads the rest. The single byte 0x4d gives the
        // digits 19 and 16, so "TQ==".
        for (std::size_t digit = 0; digit < 4; ++digit)
            text += digit <= count ? kBase64Digits[group >> (18 - 6 * digit) & 0x3f] : '=';
    }
    return text;
}

std::optional<std::string> fromBase64(std::string_view text) {
    if (text.size() % 4 != 0)
        return std::nullopt;
    // Only "=" at the very end counts as padding. Anywhere else it is looked up as a digit and
    // fails.
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t at = 0; at < text.size(); at += 4) {
        const bool last = at + 4 == text.size();
        const std::size_t digits = last ? 4 - padding : 4;
        std::uint32_t group = 0;
        for (std::size_t digit = 0; digit < 4; ++digit) {
            // Padding adds zero bits, so a short group lines up like a full one.
            const std::uint8_t value =
                digit < digits ? kBase64Values[static_cast<unsigned char>(text[at + digit])] : 0;
            if (value == kNotADigit)
                return std::nullopt;
            group = group << 6 | value;
        }
        // Digits carry one byte fewer than their count: the two in "TQ==" give one byte.
        for (std::size_t byte = 0; byte + 1 < digits; ++byte)
            bytes += static_cast<char>(group >> (16 - 8 * byte) & 0xff);
    }
    // Only the form that toBase64() writes: no bits set beyond the last byte.
    if (toBase64(bytes) != text)
        return std::nullopt;
    return bytes;
}

// Works byte by byte, so a space becomes "%20" and a character of several bytes becomes several
// escapes.
std::string urlEscape(std::string_view text) {
    std::string escaped;
    for (const char c : text)
        if (isUnreserved(c))
            escaped += c;
        else
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    return escaped;
}

// Goes through the text once and never looks again at what it has decoded: "%2541" gives "%41",
// not "A".
std::string urlUnescape(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        const auto byte = escapedByte(text);
        plain += byte.value_or(text.front());
        text.remove_prefix(byte ? 3 : 1);
    }
    return plain;
}

} // namespace mw::encoding
