/// A picture file of raw pixels, which is sent to the graphics card as it lies, with nothing to unpack: the
/// launch image, which is shown before anything else is ready. It begins with "MWPX" and the width and
/// height, four bytes each with the least significant first, and then holds the rows from the top, four bytes
/// a pixel: red, green and blue multiplied by alpha, then alpha.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace mw::pixelfile {

inline constexpr std::size_t kHeaderBytes = 12;
inline constexpr std::array<std::uint8_t, 4> kSignature{'M', 'W', 'P', 'X'};

struct Size {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

[[nodiscard]] inline std::array<std::uint8_t, kHeaderBytes> header(Size size) {
    std::array<std::uint8_t, kHeaderBytes> bytes{kSignature[0], kSignature[1], kSignature[2], kSignature[3]};
    for (std::size_t at = 0; at < 4; ++at) {
        bytes[4 + at] = static_cast<std::uint8_t>(size.width >> (8 * at));
        bytes[8 + at] = static_cast<std::uint8_t>(size.height >> (8 * at));
    }
    return bytes;
}

/// The size that a file's first bytes give, or none where they are not such a header.
[[nodiscard]] inline std::optional<Size> readHeader(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kHeaderBytes || !std::equal(kSignature.begin(), kSignature.end(), bytes.begin()))
        return std::nullopt;
    Size size;
    for (std::size_t at = 0; at < 4; ++at) {
        size.width |= std::uint32_t{bytes[4 + at]} << (8 * at);
        size.height |= std::uint32_t{bytes[8 + at]} << (8 * at);
    }
    return size;
}

} // namespace mw::pixelfile
