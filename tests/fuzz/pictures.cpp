// The PNG files that the quick reader decodes before the picture library sees them.
#include "engine/render/PngReader.h"

#include <libdeflate.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

std::uint32_t readBigEndian(const std::uint8_t* at) {
    return std::uint32_t{at[0]} << 24 | std::uint32_t{at[1]} << 16 | std::uint32_t{at[2]} << 8 | at[3];
}

/// Gives each whole chunk its right checksum, so that changed bytes reach what lies behind the checksums.
void mendChecksums(std::vector<std::uint8_t>& file) {
    for (std::size_t at = 8; file.size() >= at + 12;) {
        const std::uint32_t length = readBigEndian(&file[at]);
        if (file.size() - at - 12 < length)
            return;
        const std::uint32_t checksum = libdeflate_crc32(0, &file[at + 4], std::size_t{length} + 4);
        for (int byte = 0; byte < 4; ++byte)
            file[at + 8 + length + byte] = static_cast<std::uint8_t>(checksum >> (24 - 8 * byte));
        at += std::size_t{length} + 12;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> file(data, data + size);
    mendChecksums(file);
    const std::optional<mw::Bitmap> whole = mw::readPlainPng(file);
    // Read a band at a time, a file that both readings take gives the same pixels.
    std::optional<mw::PngBands> bands = mw::PngBands::open(file);
    std::vector<std::uint8_t> pixels;
    std::vector<std::uint8_t> band;
    while (bands && bands->rowsRead() < bands->size().height)
        if (bands->read(3, band))
            pixels.insert(pixels.end(), band.begin(), band.end());
        else
            bands.reset();
    if (bands && whole && pixels != whole->bytes)
        std::abort();
    return 0;
}
