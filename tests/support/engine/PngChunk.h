/// Pictures made by hand, a chunk at a time, for the tests that read them.
#pragma once

#include <libdeflate.h>

#include <cstdint>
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

} // namespace mw::test
