#include "assets/art/Bitmap.h"

#include "assets/pipeline/Sources.h"

#include <jpeglib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace mw::tools {
namespace {

/// The faint tail of a blur is not worth room on a sheet.
constexpr std::uint32_t kLeastInkAlpha = 8;
constexpr int kJpegQuality = 90;

constexpr std::uint32_t alphaOf(std::uint32_t pixel) {
    return pixel >> 24;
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

void Bitmap::save(const fs::path& file) const {
    writeOutput(file, file.extension() == ".jpg" ? encodeJpeg() : encodePng());
}

void Bitmap::saveAtAllScales(const fs::path& file) const {
    for (const Scale scale : kScales) {
        reduced(kMasterScale / scale.factor).save(scaledName(file, scale));
    }
}

std::string Bitmap::encodePng() const {
    const bool isOpaque =
        std::ranges::all_of(pixels_, [](std::uint32_t pixel) { return alphaOf(pixel) == 0xff; });
    const auto append = [](void* closure, const unsigned char* bytes, unsigned count) {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(bytes), count);
        return CAIRO_STATUS_SUCCESS;
    };
    std::string png;
    const Surface source = surface(isOpaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32);
    if (const auto status = cairo_surface_write_to_png_stream(source.get(), append, &png)) {
        throw std::runtime_error(cairo_status_to_string(status));
    }
    return png;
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
