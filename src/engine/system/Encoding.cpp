#include "engine/system/Encoding.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <charconv>

namespace mw::encoding {
namespace {

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* bufferOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

bool isUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

std::optional<char> escapedByte(std::string_view text) {
    if (text.size() < 3 || text.front() != '%')
        return std::nullopt;
    unsigned char byte = 0;
    const char* end = text.data() + 3;
    if (std::from_chars(text.data() + 1, end, byte, 16).ptr != end)
        return std::nullopt;
    return static_cast<char>(byte);
}

} // namespace

std::string toHex(std::string_view bytes) {
    return fmt::format("{:02x}", fmt::join(bytesOf(bytes), bytesOf(bytes) + bytes.size(), ""));
}

std::string toBase64(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(bufferOf(text), bytesOf(bytes), static_cast<int>(bytes.size()));
    return text;
}

std::optional<std::string> fromBase64(std::string_view text) {
    std::string bytes(text.size() / 4 * 3, '\0');
    if (text.size() % 4 != 0 ||
        EVP_DecodeBlock(bufferOf(bytes), bytesOf(text), static_cast<int>(text.size())) < 0)
        return std::nullopt;
    // The decoder turns padding into zero bytes, wherever it stands.
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    bytes.resize(bytes.size() - padding);
    if (toBase64(bytes) != text)
        return std::nullopt;
    return bytes;
}

std::string urlEscape(std::string_view text) {
    std::string escaped;
    for (const char c : text)
        if (isUnreserved(c))
            escaped += c;
        else
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    return escaped;
}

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
