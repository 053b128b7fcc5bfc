#include "engine/render/Bitmap.h"

#include "engine/render/PngReader.h"
#include "engine/render/Surface.h"
#include "engine/system/SharedLibrary.h"

#include <SDL_image.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>

namespace mw {
namespace {

constexpr int kMaxSide = 16384;

/// The picture library reads what the engine's own reader doesn't, and writes PNG files. It is loaded
/// when first needed, since a start reads only plain pictures and the library brings a dozen more behind it.
struct PictureLibrary {
    SharedLibrary library;
    decltype(&::IMG_Load) load = nullptr;
    decltype(&::IMG_SavePNG_RW) savePng = nullptr;
};

constexpr const char* kPictureLibraryFile = "libSDL2_image-2.0.so.0";

Result<std::unique_ptr<const PictureLibrary>> loadPictureLibrary() {
    return loadFunctions<PictureLibrary>(
        kPictureLibraryFile,
        {.unloadable = "the picture library can't be loaded: ",
         .unusable = "the picture library can't be used: "},
        [](const SharedLibrary& found, PictureLibrary& pictures) -> std::vector<Status> {
            return {found.find(pictures.load, "IMG_Load"), found.find(pictures.savePng, "IMG_SavePNG_RW")};
        });
}

/// Loaded once, by whichever thread asks first.
const Result<std::unique_ptr<const PictureLibrary>>& pictureLibrary() {
    static const Result<std::unique_ptr<const PictureLibrary>> library = loadPictureLibrary();
    return library;
}

Failure unreadable(const std::filesystem::path& file, std::string_view reason) {
    return {"Cannot read the image " + file.string() + ": " + std::string(reason)};
}

unsigned readBigEndian(std::istream& stream, int byteCount) {
    unsigned value = 0;
    while (byteCount-- > 0)
        value = value << 8 | (stream.get() & 0xff);
    return value;
}

PixelSize measurePng(std::istream& stream) {
    constexpr int kSizeOffset = 16;
    stream.seekg(kSizeOffset);
    const auto width = static_cast<int>(readBigEndian(stream, 4));
    return {width, static_cast<int>(readBigEndian(stream, 4))};
}

/// Walks the segments up to the frame header.
PixelSize measureJpeg(std::istream& stream) {
    while (stream) {
        const unsigned marker = readBigEndian(stream, 2);
        const unsigned length = readBigEndian(stream, 2);
        if (marker >= 0xffc0 && marker <= 0xffc2) {
            stream.ignore(1);
            const auto height = static_cast<int>(readBigEndian(stream, 2));
            return {static_cast<int>(readBigEndian(stream, 2)), height};
        }
        if (length < 2)
            break;
        stream.ignore(length - 2);
    }
    return {};
}

/// The whole of a file that the game may replace or cut short while it runs, copied: a mapping of it would
/// fault as it shrank.
std::optional<std::vector<std::uint8_t>> readWhole(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    if (!stream)
        return std::nullopt;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(stream.tellg()));
    stream.seekg(0);
    if (!stream.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        return std::nullopt;
    return bytes;
}

/// The cut within the picture that it goes into.
PixelCut clipped(PixelCut cut, PixelSize to) {
    const auto clip = [](int& at, int& toAt, int& length, int toSide) {
        const int before = std::max(0, -toAt);
        at += before;
        toAt += before;
        length = std::max(0, std::min(length - before, toSide - toAt));
    };
    clip(cut.x, cut.toX, cut.size.width, to.width);
    clip(cut.y, cut.toY, cut.size.height, to.height);
    return cut;
}

/// The row or column of the source that one beyond its edges repeats.
int within(int at, int side) {
    return std::clamp(at, 0, side - 1);
}

/// Copies the rows of `band`, which are those of a source `width` pixels wide from `first` on, that each cut
/// takes. Beyond the source's edges, its nearest pixel is repeated, as drawing clamped to them repeats it.
void copyCuts(std::span<const PixelCut> cuts, PixelSize source, int first, std::span<const std::uint8_t> band,
              Bitmap& into) {
    const int count = static_cast<int>(band.size() / (std::size_t{4} * source.width));
    for (const PixelCut& cut : cuts)
        for (int row = 0; row < cut.size.height; ++row) {
            const int from = within(cut.y + row, source.height);
            if (from < first || from >= first + count)
                continue;
            const std::uint8_t* const line = band.data() + std::size_t{4} * (from - first) * source.width;
            std::uint8_t* const to =
                into.bytes.data() + std::size_t{4} * ((cut.toY + row) * into.size.width + cut.toX);
            for (int column = 0; column < cut.size.width; ++column)
                std::copy_n(line + std::size_t{4} * within(cut.x + column, source.width), 4, to + 4 * column);
        }
}

} // namespace

MappedFile::MappedFile(const std::filesystem::path& file) {
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    struct stat status {};
    if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0) {
        const auto size = static_cast<std::size_t>(status.st_size);
        if (void* const mapping = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0);
            mapping != MAP_FAILED) {
            mapping_ = mapping;
            size_ = size;
        }
    }
    ::close(descriptor);
}

MappedFile::~MappedFile() {
    if (mapping_)
        ::munmap(mapping_, size_);
}

Bitmap Bitmap::blank(PixelSize size) {
    return {size, std::vector<std::uint8_t>(std::size_t{4} * size.width * size.height)};
}

Result<Bitmap> Bitmap::load(const std::filesystem::path& file) {
    // Nearly every picture is one of the asset builder's plain PNGs, which are read without the picture
    // library.
    if (std::optional<std::vector<std::uint8_t>> bytes = readWhole(file))
        if (std::optional<Bitmap> bitmap = readPlainPng(*bytes))
            return *std::move(bitmap);
    return loadByLibrary(file);
}

Result<Bitmap> Bitmap::loadShipped(const std::filesystem::path& file) {
    if (const MappedFile mapped(file); !mapped.bytes().empty())
        if (std::optional<Bitmap> bitmap = readPlainPng(mapped.bytes()))
            return *std::move(bitmap);
    return loadByLibrary(file);
}

Result<Bitmap> Bitmap::loadByLibrary(const std::filesystem::path& file) {
    const auto& pictures = pictureLibrary();
    if (!pictures)
        return unreadable(file, pictures.error());
    const Surface decoded((*pictures)->load(file.c_str()));
    if (!decoded)
        return unreadable(file, IMG_GetError());
    Bitmap bitmap = blank({decoded->w, decoded->h});
    copyInto(bitmap, *decoded, 0, 0);
    bitmap.premultiply();
    return bitmap;
}

Result<Bitmap> Bitmap::loadParts(const std::filesystem::path& file, PixelSize size,
                                 std::span<const PixelCut> cuts) {
    Bitmap parts = blank(size);
    std::vector<PixelCut> kept;
    for (const PixelCut& cut : cuts)
        if (const PixelCut part = clipped(cut, size); part.size.width > 0 && part.size.height > 0)
            kept.push_back(part);
    // A band at a time, so that the whole picture is never in memory, and only as far as the cuts reach. The
    // bands are small, since a screen's figures read theirs side by side, each in a band of its own.
    if (const MappedFile mapped(file); !mapped.bytes().empty())
        if (std::optional<PngBands> bands = PngBands::open(mapped.bytes())) {
            const PixelSize source = bands->size();
            int last = 0;
            for (const PixelCut& cut : kept)
                last = std::max(last, within(cut.y + cut.size.height - 1, source.height) + 1);
            constexpr std::size_t kBandBytes = std::size_t{32} << 10;
            const int rows = std::max(1, static_cast<int>(kBandBytes / (std::size_t{4} * source.width)));
            std::vector<std::uint8_t> band;
            bool whole = true;
            while (whole && bands->rowsRead() < last) {
                const int first = bands->rowsRead();
                whole = bands->read(std::min(rows, last - first), band);
                if (whole)
                    copyCuts(kept, source, first, band, parts);
            }
            if (whole)
                return parts;
        }
    // Any other picture, and a damaged one, is read whole by the picture library, which reports what is
    // wrong.
    Result<Bitmap> picture = load(file);
    if (!picture)
        return picture.failure();
    copyCuts(kept, picture->size, 0, picture->bytes, parts);
    return parts;
}

Result<PixelSize> Bitmap::measure(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        return unreadable(file, "no such file");
    const unsigned signature = readBigEndian(stream, 2);
    const PixelSize size = signature == 0x8950   ? measurePng(stream)
                           : signature == 0xffd8 ? measureJpeg(stream)
                                                 : PixelSize{};
    if (!stream || std::min(size.width, size.height) <= 0 || std::max(size.width, size.height) > kMaxSide)
        return unreadable(file, "not a PNG or JPEG of a usable size");
    return size;
}

Result<std::string> Bitmap::encodePng() const {
    std::vector<std::uint8_t> straight = straightAlpha();
    const Surface surface = surfaceOver(straight.data(), size);

    std::string png;
    SDL_RWops sink{};
    sink.hidden.unknown.data1 = &png;
    sink.write = [](SDL_RWops* self, const void* data, std::size_t itemSize, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), itemSize * count);
        return count;
    };
    const auto& pictures = pictureLibrary();
    if (!pictures)
        return Failure{"Cannot encode the picture: " + pictures.error()};
    if (!surface || (*pictures)->savePng(surface.get(), &sink, 0) != 0)
        return Failure{std::string("Cannot encode the picture: ") + IMG_GetError()};
    return png;
}

Status Bitmap::savePng(const std::filesystem::path& file) const {
    const Result<std::string> png = encodePng();
    if (!png)
        return png.failure();
    std::ofstream stream(file, std::ios::binary);
    stream << *png;
    stream.close();
    if (!stream)
        return Failure{"Cannot write " + file.string()};
    return {};
}

Color Bitmap::pixel(int x, int y) const {
    const std::uint8_t* const at = &bytes[std::size_t{4} * (std::clamp(y, 0, size.height - 1) * size.width +
                                                            std::clamp(x, 0, size.width - 1))];
    const double alpha = at[3];
    return alpha == 0 ? kTransparent : Color{at[0] / alpha, at[1] / alpha, at[2] / alpha, alpha / 255};
}

std::vector<std::uint8_t> Bitmap::straightAlpha() const {
    std::vector<std::uint8_t> straight = bytes;
    for (std::size_t at = 0; at < straight.size(); at += 4)
        if (const unsigned alpha = straight[at + 3]; alpha != 0 && alpha != 255)
            for (std::size_t channel = at; channel < at + 3; ++channel)
                straight[channel] =
                    static_cast<std::uint8_t>(std::min(255U, straight[channel] * 255U / alpha));
    return straight;
}

void Bitmap::premultiply() {
    for (std::uint8_t *at = bytes.data(), *end = at + bytes.size(); at != end; at += 4)
        if (const unsigned alpha = at[3]; alpha != 255)
            for (int channel = 0; channel < 3; ++channel)
                at[channel] = static_cast<std::uint8_t>((at[channel] * alpha + 127) / 255);
}

} // namespace mw
