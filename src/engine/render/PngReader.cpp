#include "engine/render/PngReader.h"

#include <libdeflate.h>
// The stream then takes its input as the pointer to constant bytes that it only reads.
#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

namespace mw {
namespace {

constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::uint32_t kMaxSide = 16384;
constexpr std::uint32_t kMaxChunkLength = 0x7fffffff;

enum class Filter : std::uint8_t { None, Sub, Up, Average, Paeth };

std::uint32_t readBigEndian(const std::uint8_t* at) {
    return std::uint32_t{at[0]} << 24 | std::uint32_t{at[1]} << 16 | std::uint32_t{at[2]} << 8 | at[3];
}

struct DecompressorDeleter {
    void operator()(libdeflate_decompressor* decompressor) const {
        libdeflate_free_decompressor(decompressor);
    }
};

std::uint8_t paeth(int left, int above, int aboveLeft) {
    const int estimate = left + above - aboveLeft;
    const int toLeft = std::abs(estimate - left);
    const int toAbove = std::abs(estimate - above);
    const int toAboveLeft = std::abs(estimate - aboveLeft);
    if (toLeft <= toAbove && toLeft <= toAboveLeft)
        return static_cast<std::uint8_t>(left);
    return static_cast<std::uint8_t>(toAbove <= toAboveLeft ? above : aboveLeft);
}

/// The common filter, with the last pixel kept in registers rather than read back from the row.
template <std::size_t kPixelBytes>
void undoSub(std::span<std::uint8_t> row) {
    std::array<std::uint8_t, kPixelBytes> last{};
    for (std::size_t at = 0; at < row.size(); at += kPixelBytes)
        for (std::size_t channel = 0; channel < kPixelBytes; ++channel)
            row[at + channel] = last[channel] = static_cast<std::uint8_t>(row[at + channel] + last[channel]);
}

/// Undoes a row's filter in place. `above` is the row before it, already undone, or zeros for the first.
void unfilter(Filter filter, std::span<std::uint8_t> row, std::span<const std::uint8_t> above,
              std::size_t pixelBytes) {
    const std::size_t length = row.size();
    switch (filter) {
    case Filter::None:
        return;
    case Filter::Sub:
        return pixelBytes == 4 ? undoSub<4>(row) : undoSub<3>(row);
    case Filter::Up:
        for (std::size_t at = 0; at < length; ++at)
            row[at] = static_cast<std::uint8_t>(row[at] + above[at]);
        return;
    case Filter::Average:
        for (std::size_t at = 0; at < length; ++at) {
            const unsigned left = at >= pixelBytes ? row[at - pixelBytes] : 0;
            row[at] = static_cast<std::uint8_t>(row[at] + (left + above[at]) / 2);
        }
        return;
    case Filter::Paeth:
        for (std::size_t at = 0; at < length; ++at) {
            const bool first = at < pixelBytes;
            row[at] = static_cast<std::uint8_t>(row[at] + paeth(first ? 0 : row[at - pixelBytes], above[at],
                                                                first ? 0 : above[at - pixelBytes]));
        }
        return;
    }
}

struct Header {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::size_t pixelBytes = 0;
};

/// Only the plain forms: anything that the picture library would transform is left to it.
std::optional<Header> plainHeader(const std::uint8_t* data) {
    constexpr std::uint8_t kRgb = 2;
    constexpr std::uint8_t kRgba = 6;
    const Header header{readBigEndian(data), readBigEndian(data + 4), data[9] == kRgba ? 4U : 3U};
    const bool plain = data[8] == 8 && (data[9] == kRgb || data[9] == kRgba) && data[10] == 0 &&
                       data[11] == 0 && data[12] == 0;
    if (!plain || header.width == 0 || header.height == 0 || header.width > kMaxSide ||
        header.height > kMaxSide)
        return std::nullopt;
    return header;
}

/// The header of a plain PNG and its compressed pixels, each chunk checked against its checksum; nothing for
/// any other file.
struct PlainFile {
    Header header;
    std::vector<std::span<const std::uint8_t>> pixelChunks;
};

std::optional<PlainFile> readChunks(std::span<const std::uint8_t> file) {
    if (file.size() < kSignature.size() || !std::equal(kSignature.begin(), kSignature.end(), file.begin()))
        return std::nullopt;

    // The compressed pixels may be split among several chunks.
    std::optional<Header> header;
    std::vector<std::span<const std::uint8_t>> pixelChunks;
    bool ended = false;
    for (std::size_t at = kSignature.size(); !ended;) {
        if (file.size() - at < 12)
            return std::nullopt;
        const std::uint32_t length = readBigEndian(&file[at]);
        if (length > kMaxChunkLength || file.size() - at - 12 < length)
            return std::nullopt;
        const std::string_view type(reinterpret_cast<const char*>(&file[at + 4]), 4);
        const std::uint8_t* const data = &file[at + 8];
        if (libdeflate_crc32(0, &file[at + 4], std::size_t{length} + 4) != readBigEndian(data + length))
            return std::nullopt;
        at += std::size_t{length} + 12;

        const bool critical = (type[0] & 0x20) == 0;
        if (!header) {
            if (type != "IHDR" || length != 13 || !(header = plainHeader(data)))
                return std::nullopt;
        } else if (type == "IDAT") {
            pixelChunks.emplace_back(data, length);
        } else if (type == "IEND") {
            ended = true;
        } else if (type == "tRNS" || (critical && type != "PLTE")) {
            // A transparent colour makes the picture library key pixels out, and a critical chunk that this
            // reader doesn't know may change what the pixels mean.
            return std::nullopt;
        }
    }
    if (pixelChunks.empty())
        return std::nullopt;
    return PlainFile{*header, std::move(pixelChunks)};
}

/// `unpack` for pixels of red, green and blue, which are all opaque: on a little-endian processor eight at a
/// time, 24 bytes read as three words and written as four with their alpha, since a picture that covers the
/// screen, such as the launch image, has a million of them.
std::uint8_t* unpackOpaque(std::span<const std::uint8_t> row, std::uint8_t* pixel) {
    std::size_t x = 0;
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t kAlpha = 0xff000000'ff000000;
        constexpr std::uint64_t kLow = 0xffffff;
        constexpr std::uint64_t kHigh = kLow << 32;
        const auto word = [](const std::uint8_t* bytes) {
            std::uint64_t value = 0;
            std::memcpy(&value, bytes, 8);
            return value;
        };
        const auto write = [&pixel](std::uint64_t two) {
            two |= kAlpha;
            std::memcpy(pixel, &two, 8);
            pixel += 8;
        };
        for (; x + 24 <= row.size(); x += 24) {
            const std::uint64_t a = word(&row[x]);
            const std::uint64_t b = word(&row[x + 8]);
            const std::uint64_t c = word(&row[x + 16]);
            write((a & kLow) | (a << 8 & kHigh));
            write(a >> 48 | (b << 16 & 0xff0000) | (b << 24 & kHigh));
            write((b >> 32 & kLow) | (b >> 24 & 0xff'00000000) | (c << 40 & 0xffff00'00000000));
            write((c >> 16 & kLow) | (c >> 8 & kHigh));
        }
    }
    for (; x < row.size(); x += 3, pixel += 4) {
        std::memcpy(pixel, &row[x], 3);
        pixel[3] = 255;
    }
    return pixel;
}

/// Takes a row whose filter has been undone to four bytes a pixel, alpha premultiplied, and answers where the
/// next row's pixels go.
std::uint8_t* unpack(std::span<const std::uint8_t> row, std::size_t pixelBytes, std::uint8_t* pixel) {
    if (pixelBytes == 3)
        return unpackOpaque(row, pixel);
    // Most pixels of drawn art are clear or opaque, which need no arithmetic.
    for (std::size_t x = 0; x < row.size(); x += pixelBytes, pixel += 4) {
        const unsigned alpha = pixelBytes == 4 ? row[x + 3] : 255;
        if (alpha == 0) {
            std::memset(pixel, 0, 4);
            continue;
        }
        std::memcpy(pixel, &row[x], 3);
        pixel[3] = static_cast<std::uint8_t>(alpha);
        if (alpha != 255)
            for (std::size_t channel = 0; channel < 3; ++channel)
                pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * alpha + 127) / 255);
    }
    return pixel;
}

/// The blocks of a zlib stream that keeps its bytes as they are, once their checksum and their length of
/// `length` bytes are found right; nothing for any other stream, which is left to inflating.
std::optional<std::vector<std::span<const std::uint8_t>>> storedBlocks(std::span<const std::uint8_t> stream,
                                                                       std::size_t length) {
    if (stream.size() < 2 || (stream[0] & 0x0f) != 8 || (stream[0] >> 4) > 7 || (stream[1] & 0x20) != 0 ||
        (stream[0] * 256U + stream[1]) % 31 != 0)
        return std::nullopt;
    std::vector<std::span<const std::uint8_t>> blocks;
    std::uint32_t adler = 1;
    std::size_t total = 0;
    std::size_t at = 2;
    for (bool last = false; !last;) {
        // Each begins on a byte: the last one's mark and its kind, 0 for stored, in the first three bits,
        // then its length and that length's complement.
        if (stream.size() - at < 5 || (stream[at] & 0x6) != 0)
            return std::nullopt;
        last = (stream[at] & 1) != 0;
        const std::size_t size = stream[at + 1] | std::size_t{stream[at + 2]} << 8;
        if ((size ^ (stream[at + 3] | std::size_t{stream[at + 4]} << 8)) != 0xffff ||
            stream.size() - at - 5 < size)
            return std::nullopt;
        blocks.push_back(stream.subspan(at + 5, size));
        adler = libdeflate_adler32(adler, &stream[at + 5], size);
        total += size;
        at += 5 + size;
    }
    if (total != length || stream.size() - at != 4 || readBigEndian(&stream[at]) != adler)
        return std::nullopt;
    return blocks;
}

/// Unpacks unfiltered rows from the stored blocks where they lie, copying only a row that two blocks share;
/// false at a row with a filter, which inflating then undoes.
bool unpackStored(std::span<const std::span<const std::uint8_t>> blocks, const Header& header,
                  std::uint8_t* pixel) {
    std::size_t block = 0;
    std::size_t at = 0;
    std::vector<std::uint8_t> shared;
    // The next `count` bytes, of which the blocks hold at least as many.
    const auto take = [&](std::size_t count) -> std::span<const std::uint8_t> {
        for (; blocks[block].size() == at; ++block)
            at = 0;
        if (blocks[block].size() - at >= count) {
            at += count;
            return blocks[block].subspan(at - count, count);
        }
        shared.resize(count);
        for (std::size_t filled = 0; filled < count;) {
            for (; blocks[block].size() == at; ++block)
                at = 0;
            const std::size_t piece = std::min(count - filled, blocks[block].size() - at);
            std::memcpy(&shared[filled], &blocks[block][at], piece);
            filled += piece;
            at += piece;
        }
        return shared;
    };
    const std::size_t rowBytes = header.width * header.pixelBytes;
    for (std::size_t y = 0; y < header.height; ++y) {
        if (take(1)[0] != static_cast<std::uint8_t>(Filter::None))
            return false;
        pixel = unpack(take(rowBytes), header.pixelBytes, pixel);
    }
    return true;
}

} // namespace

std::optional<Bitmap> readPlainPng(std::span<const std::uint8_t> file) {
    const std::optional<PlainFile> plain = readChunks(file);
    if (!plain)
        return std::nullopt;
    const Header& header = plain->header;
    const std::vector<std::span<const std::uint8_t>>& pixelChunks = plain->pixelChunks;

    std::vector<std::uint8_t> joined;
    std::span<const std::uint8_t> compressed = pixelChunks.front();
    if (pixelChunks.size() > 1) {
        // In one allocation: growing step by step would leave the smaller steps in the thread's heap.
        std::size_t total = 0;
        for (const std::span<const std::uint8_t> chunk : pixelChunks)
            total += chunk.size();
        joined.reserve(total);
        for (const std::span<const std::uint8_t> chunk : pixelChunks)
            joined.insert(joined.end(), chunk.begin(), chunk.end());
        compressed = joined;
    }
    // The pixels are inflated into the end of the picture's own memory and unpacked row by row towards its
    // start, each row landing where the rows still packed have already been read: so a picture takes hardly
    // more memory while it is read than once it is.
    const std::size_t rowBytes = header.width * header.pixelBytes;
    const std::size_t filteredBytes = (rowBytes + 1) * header.height;
    const std::size_t pictureBytes = std::size_t{4} * header.width * header.height;
    std::vector<std::uint8_t> bytes(std::max(pictureBytes, filteredBytes));
    // Rows stored as they are need no more than unpacking, which the launch image, read before the first
    // frame, is shipped for.
    if (const auto blocks = storedBlocks(compressed, filteredBytes);
        blocks && unpackStored(*blocks, header, bytes.data())) {
        bytes.resize(pictureBytes);
        return Bitmap{{static_cast<int>(header.width), static_cast<int>(header.height)}, std::move(bytes)};
    }
    std::uint8_t* const filtered = bytes.data() + (bytes.size() - filteredBytes);
    const std::unique_ptr<libdeflate_decompressor, DecompressorDeleter> decompressor(
        libdeflate_alloc_decompressor());
    if (!decompressor || libdeflate_zlib_decompress(decompressor.get(), compressed.data(), compressed.size(),
                                                    filtered, filteredBytes, nullptr) != LIBDEFLATE_SUCCESS)
        return std::nullopt;

    // The row before, unfiltered, which its filter needs and which the unpacked row before may overwrite.
    std::vector<std::uint8_t> above(rowBytes);
    std::uint8_t* pixel = bytes.data();
    for (std::size_t y = 0; y < header.height; ++y) {
        std::uint8_t* const start = filtered + y * (rowBytes + 1);
        const std::span<std::uint8_t> row(start + 1, rowBytes);
        if (*start > static_cast<std::uint8_t>(Filter::Paeth))
            return std::nullopt;
        unfilter(static_cast<Filter>(*start), row, above, header.pixelBytes);
        std::memcpy(above.data(), row.data(), rowBytes);
        pixel = unpack(above, header.pixelBytes, pixel);
    }
    bytes.resize(pictureBytes);
    return Bitmap{{static_cast<int>(header.width), static_cast<int>(header.height)}, std::move(bytes)};
}

struct PngBands::State {
    explicit State(const PlainFile& plain)
        : file(plain), row(plain.header.width * plain.header.pixelBytes + 1), above(row.size() - 1) {}
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    ~State() { inflateEnd(&stream); }

    /// Inflates exactly `length` bytes, taking the compressed chunks one after another.
    bool inflateInto(std::uint8_t* out, std::size_t length) {
        stream.next_out = out;
        stream.avail_out = static_cast<uInt>(length);
        while (stream.avail_out > 0) {
            if (stream.avail_in == 0) {
                if (nextChunk == file.pixelChunks.size())
                    return false;
                const std::span<const std::uint8_t> chunk = file.pixelChunks[nextChunk++];
                stream.next_in = chunk.data();
                stream.avail_in = static_cast<uInt>(chunk.size());
                continue;
            }
            const int status = inflate(&stream, Z_NO_FLUSH);
            if (status == Z_STREAM_END) {
                ended = true;
                return stream.avail_out == 0;
            }
            if (status != Z_OK)
                return false;
        }
        return true;
    }

    /// Whether the compressed pixels end, their checksum right, with the last row: more would be damage.
    bool endsHere() {
        std::uint8_t beyond = 0;
        return ended || (!inflateInto(&beyond, 1) && ended && stream.avail_out == 1);
    }

    PlainFile file;
    z_stream stream{};
    std::size_t nextChunk = 0;
    /// The row being read, its filter first, and the one before it unfiltered.
    std::vector<std::uint8_t> row;
    std::vector<std::uint8_t> above;
    std::uint32_t rowsRead = 0;
    bool ended = false;
    bool failed = false;
};

std::optional<PngBands> PngBands::open(std::span<const std::uint8_t> file) {
    std::optional<PlainFile> plain = readChunks(file);
    if (!plain)
        return std::nullopt;
    auto state = std::make_unique<State>(*plain);
    if (inflateInit(&state->stream) != Z_OK)
        return std::nullopt;
    return PngBands(std::move(state));
}

PngBands::PngBands(std::unique_ptr<State> state) : state_(std::move(state)) {}
PngBands::PngBands(PngBands&&) noexcept = default;
PngBands& PngBands::operator=(PngBands&&) noexcept = default;
PngBands::~PngBands() = default;

PixelSize PngBands::size() const {
    const Header& header = state_->file.header;
    return {static_cast<int>(header.width), static_cast<int>(header.height)};
}

bool PngBands::hasAlpha() const {
    return state_->file.header.pixelBytes == 4;
}

int PngBands::rowsRead() const {
    return static_cast<int>(state_->rowsRead);
}

bool PngBands::read(int rows, std::vector<std::uint8_t>& pixels) {
    State& state = *state_;
    const Header& header = state.file.header;
    const auto count =
        std::min(static_cast<std::uint32_t>(std::max(rows, 0)), header.height - state.rowsRead);
    pixels.resize(std::size_t{4} * header.width * count);
    std::uint8_t* pixel = pixels.data();
    const std::span<std::uint8_t> row = std::span(state.row).subspan(1);
    for (std::uint32_t y = 0; y < count && !state.failed; ++y, ++state.rowsRead) {
        state.failed = !state.inflateInto(state.row.data(), state.row.size()) ||
                       state.row.front() > static_cast<std::uint8_t>(Filter::Paeth);
        if (state.failed)
            break;
        unfilter(static_cast<Filter>(state.row.front()), row, state.above, header.pixelBytes);
        pixel = unpack(row, header.pixelBytes, pixel);
        std::memcpy(state.above.data(), row.data(), row.size());
    }
    if (!state.failed && state.rowsRead == header.height)
        state.failed = !state.endsHere();
    return !state.failed;
}

} // namespace mw
