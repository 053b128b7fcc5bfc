/// Pictures made by hand, a chunk at a time, for the tests that read them.
#pragma once

#include <libdeflate.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mw::test {

/// One chunk of a PNG file: its length, its type and data, and the checksum of both.
inline std::string pngChunk(std::string_view type, std::string_view data) {
    std::string bytes;
    const auto bigEndian = [&bytes](std::uint32_t value) {
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.push_back(static_cast<char>(value >> shift));
    };
    bigEndian(static_cast<std::uint32_t>(data.size()));
    bytes.append(type).append(data);
    bigEndian(libdeflate_crc32(0, bytes.data() + 4, bytes.size() - 4));
    return bytes;
}

/// The rows of a PNG whose pixels lie in one chunk of stored blocks, each row's filter byte first, as the
/// compressor took them; nothing where they are compressed, split among chunks or cut short.
inline std::optional<std::string> storedRows(std::string_view file) {
    const auto byte = [&file](std::size_t at) { return static_cast<std::uint8_t>(file[at]); };
    const auto bigEndian = [&](std::size_t at) {
        return std::uint32_t{byte(at)} << 24 | std::uint32_t{byte(at + 1)} << 16 |
               std::uint32_t{byte(at + 2)} << 8 | byte(at + 3);
    };
    std::optional<std::string_view> pixels;
    for (std::size_t at = 8; at + 12 <= file.size();) {
        const std::uint32_t length = bigEndian(at);
        if (file.size() - at - 12 < length)
            return std::nullopt;
        if (file.substr(at + 4, 4) == "IDAT") {
            if (pixels)
                return std::nullopt;
            pixels = file.substr(at + 8, length);
        }
        at += std::size_t{length} + 12;
    }
    if (!pixels || pixels->size() < 2)
        return std::nullopt;
    file = *pixels;
    std::string rows;
    // After the two bytes of the stream's header, blocks that each begin on a byte: their kind in the
    // first, zero for stored, and then their length, its complement and the bytes themselves.
    for (std::size_t at = 2;;) {
        if (file.size() - at < 5 || (byte(at) & 0x6) != 0)
            return std::nullopt;
        const bool last = (byte(at) & 1) != 0;
        const std::size_t length = byte(at + 1) | std::size_t{byte(at + 2)} << 8;
        if ((length ^ (byte(at + 3) | std::size_t{byte(at + 4)} << 8)) != 0xffff ||
            file.size() - at - 5 < length)
            return std::nullopt;
        rows.append(file.substr(at + 5, length));
        at += 5 + length;
        if (last)
            return rows;
    }
}

} // namespace mw::test
