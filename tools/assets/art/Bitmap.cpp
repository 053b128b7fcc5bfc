#include "assets/art/Bitmap.h"

#include "assets/pipeline/Sources.h"

#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace mw::tools {
namespace {

/// The faint tail of a blur is not worth room on a sheet.
constexpr std::uint32_t kLeastInkAlpha = 8;
constexpr int kJpegQuality = 90;
constexpr int kPngLevel = 9;

constexpr std::uint32_t alphaOf(std::uint32_t pixel) {
    return pixel >> 24;
}

/// Writes a premultiplied pixel as the straight red, green, blue (and alpha) that a PNG holds, rounding as
/// the drawing library does, and returns where the next pixel goes.
unsigned char* straightBytes(std::uint32_t pixel, unsigned char* out, int channels) {
    const std::uint32_t alpha = alphaOf(pixel);
    for (const int shift : {16, 8, 0}) {
        const std::uint32_t value = (pixel >> shift) & 0xff;
        *out++ = static_cast<unsigned char>(alpha == 0 ? 0 : (value * 255 + alpha / 2) / alpha);
    }
    if (channels == 4)
        *out++ = static_cast<unsigned char>(alpha);
    return out;
}

/// Straight red, green, blue (and alpha) bytes, row after row.
struct PngImage {
    int width = 0;
    int height = 0;
    int channels = 4;
    bool uncompressed = false;
    std::vector<unsigned char> bytes;
};

void appendToString(png_structp writer, png_bytep bytes, png_size_t count) {
    static_cast<std::string*>(png_get_io_ptr(writer))->append(reinterpret_cast<const char*>(bytes), count);
}

/// libpng reports an error by jumping back to where this was called, which answers false then. It keeps
/// nothing of its own across the jump, so nothing can be left half done.
bool writeRows(png_structp writer, png_infop info, const PngImage& image, std::string& png) {
    if (setjmp(png_jmpbuf(writer)))
        return false;
    png_set_write_fn(writer, &png, appendToString, nullptr);
    png_set_IHDR(writer, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height),
                 8, image.channels == 3 ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    const auto stride = static_cast<std::size_t>(image.width) * image.channels;
    if (image.uncompressed) {
        // Stored blocks, with five bytes before each, all in one chunk, so that the reader neither joins
        // chunks nor undoes a filter. The compressor's blocks are far longer than the 1 KiB that this room
        // allows for.
        const std::size_t rows = (stride + 1) * static_cast<std::size_t>(image.height);
        png_set_compression_buffer_size(writer, rows + rows / 200 + 1024);
        png_set_filter(writer, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
        png_set_compression_level(writer, 0);
    } else {
        // One filter for every row decodes two to three times faster than the adaptive choice, whose rows
        // of the costliest filter are what slows a large sheet's first frame, for files of the same size.
        png_set_filter(writer, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
        png_set_compression_level(writer, kPngLevel);
    }
    png_write_info(writer, info);
    for (int y = 0; y < image.height; ++y)
        png_write_row(writer, &image.bytes[y * stride]);
    png_write_end(writer, nullptr);
    return true;
}

std::string writePng(const PngImage& image) {
    png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = writer ? png_create_info_struct(writer) : nullptr;
    std::string png;
    const bool written = info && writeRows(writer, info, image, png);
    png_destroy_write_struct(&writer, &info);
    if (!written)
        throw std::runtime_error("Cannot encode a PNG");
    return png;
}

} // namespace

Bitmap::Bitmap(PixelSize size) : size_(size), pixels_(index(0, size.height)) {}

Bitmap::Painter Bitmap::painter() {
    return {cairo_create(surface().get()), cairo_destroy};
}

Bitmap::Surface Bitmap::surface(cairo_format_t format) const {
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(pixels_.data()));
    return {cairo_image_surface_create_for_data(bytes, format, size_.width, size_.height, size_.width * 4),
            cairo_surface_destroy};
}

std::optional<PixelBox> Bitmap::ink() const {
    PixelPoint least{size_.width, size_.height};
    PixelPoint most{-1, -1};
    for (int y = 0; y < size_.height; ++y) {
        for (int x = 0; x < size_.width; ++x) {
            if (alphaOf(at(x, y)) >= kLeastInkAlpha) {
                least = {std::min(least.x, x), std::min(least.y, y)};
                most = {std::max(most.x, x), y};
            }
        }
    }
    if (most.x < 0) {
        return std::nullopt;
    }
    return PixelBox{least, {most.x - least.x + 1, most.y - least.y + 1}};
}

void Bitmap::copy(const Bitmap& other, PixelBox part, PixelPoint to) {
    const int width = std::min(part.right(), other.size_.width) - part.at.x;
    const int height = std::min(part.bottom(), other.size_.height) - part.at.y;
    for (int y = 0; y < height && width > 0; ++y) {
        std::copy_n(&other.pixels_[other.index(part.at.x, part.at.y + y)], width, &at(to.x, to.y + y));
    }
}

void Bitmap::extendEdges(PixelBox box, int margin) {
    for (int y = box.at.y - margin; y < box.bottom() + margin; ++y) {
        const int edgeY = std::clamp(y, box.at.y, box.bottom() - 1);
        for (int x = box.at.x - margin; x < box.right() + margin; ++x) {
            at(x, y) = at(std::clamp(x, box.at.x, box.right() - 1), edgeY);
        }
    }
}

Bitmap Bitmap::reduced(int divisor) const {
    Bitmap result({size_.width / divisor, size_.height / divisor});
    const auto area = static_cast<std::uint32_t>(divisor * divisor);
    for (int y = 0; y < result.size_.height; ++y) {
        for (int x = 0; x < result.size_.width; ++x) {
            std::uint32_t average = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                std::uint32_t sum = area / 2;
                for (int row = 0; row < divisor; ++row) {
                    for (int column = 0; column < divisor; ++column) {
                        sum += (at(x * divisor + column, y * divisor + row) >> shift) & 0xff;
                    }
                }
                average |= (sum / area) << shift;
            }
            result.at(x, y) = average;
        }
    }
    return result;
}

void Bitmap::save(const fs::path& file, bool uncompressed) const {
    writeOutput(file, file.extension() == ".jpg" ? encodeJpeg() : encodePng(uncompressed));
}

void Bitmap::saveAtAllScales(const fs::path& file, bool uncompressed) const {
    for (const Scale scale : kScales) {
        reduced(kMasterScale / scale.factor).save(scaledName(file, scale), uncompressed);
    }
}

std::string Bitmap::encodePng(bool uncompressed) const {
    const bool isOpaque =
        std::ranges::all_of(pixels_, [](std::uint32_t pixel) { return alphaOf(pixel) == 0xff; });
    PngImage image{.width = size_.width,
                   .height = size_.height,
                   .channels = isOpaque ? 3 : 4,
                   .uncompressed = uncompressed};
    image.bytes.resize(static_cast<std::size_t>(image.width) * image.height * image.channels);
    unsigned char* out = image.bytes.data();
    for (const std::uint32_t pixel : pixels_)
        out = straightBytes(pixel, out, image.channels);
    return writePng(image);
}

std::string Bitmap::encodeJpeg() const {
    jpeg_error_mgr errors{};
    jpeg_compress_struct encoder{};
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    unsigned char* bytes = nullptr;
    unsigned long count = 0;
    jpeg_mem_dest(&encoder, &bytes, &count);

    encoder.image_width = static_cast<JDIMENSION>(size_.width);
    encoder.image_height = static_cast<JDIMENSION>(size_.height);
    encoder.input_components = 4;
    encoder.in_color_space = JCS_EXT_BGRX;
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, kJpegQuality, TRUE);
    // Full colour resolution: flat shapes with sharp edges show the fringes of subsampling.
    encoder.comp_info[0].h_samp_factor = 1;
    encoder.comp_info[0].v_samp_factor = 1;

    jpeg_start_compress(&encoder, TRUE);
    for (int y = 0; y < size_.height; ++y) {
        auto* row = reinterpret_cast<JSAMPROW>(const_cast<std::uint32_t*>(&pixels_[index(0, y)]));
        jpeg_write_scanlines(&encoder, &row, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);

    const std::unique_ptr<unsigned char, void (*)(void*)> owned(bytes, std::free);
    return {reinterpret_cast<const char*>(bytes), count};
}

fs::path scaledName(const fs::path& file, Scale scale) {
    return file.parent_path() /
           (file.stem().string() + std::string(scale.suffix) + file.extension().string());
}

} // namespace mw::tools
