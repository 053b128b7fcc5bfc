#pragma once

#include <cairo.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace mw::tools {

/// One of the three sizes in which every picture ships.
struct Scale {
    int factor;
    std::string_view suffix;
};

inline constexpr std::array<Scale, 3> kScales{{{1, ""}, {2, "-ipad"}, {4, "-ipadhd"}}};

/// Pictures are rendered once, at the largest scale, and reduced for the others.
inline constexpr int kMasterScale = kScales.back().factor;

struct PixelSize {
    int width = 0;
    int height = 0;

    [[nodiscard]] PixelSize operator*(int factor) const { return {width * factor, height * factor}; }
    bool operator==(const PixelSize&) const = default;
};

struct PixelPoint {
    int x = 0;
    int y = 0;

    [[nodiscard]] PixelPoint operator*(int factor) const { return {x * factor, y * factor}; }
    bool operator==(const PixelPoint&) const = default;
};

struct PixelBox {
    PixelPoint at;
    PixelSize size;

    [[nodiscard]] int right() const { return at.x + size.width; }
    [[nodiscard]] int bottom() const { return at.y + size.height; }
    [[nodiscard]] PixelBox operator*(int factor) const { return {at * factor, size * factor}; }
};

/// Pixels in cairo's format: premultiplied, 0xAARRGGBB.
class Bitmap {
public:
    using Surface = std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)>;
    using Painter = std::unique_ptr<cairo_t, void (*)(cairo_t*)>;

    Bitmap() = default;
    /// Transparent.
    explicit Bitmap(PixelSize size);

    [[nodiscard]] PixelSize size() const { return size_; }
    [[nodiscard]] std::uint32_t& at(int x, int y) { return pixels_[index(x, y)]; }
    [[nodiscard]] std::uint32_t at(int x, int y) const { return pixels_[index(x, y)]; }

    /// Draws on this bitmap, which must outlive the painter.
    [[nodiscard]] Painter painter();
    /// These pixels as something for cairo to read; the bitmap must outlive it.
    [[nodiscard]] Surface surface(cairo_format_t format = CAIRO_FORMAT_ARGB32) const;

    /// The smallest box around everything visible; none when the bitmap is blank.
    [[nodiscard]] std::optional<PixelBox> ink() const;

    /// Copies `part` of the other bitmap to `to`, leaving out what lies beyond the other's right and bottom
    /// edges.
    void copy(const Bitmap& other, PixelBox part, PixelPoint to);

    /// Repeats the box's outermost pixels `margin` pixels outwards, where a filtered texture lookup may land.
    void extendEdges(PixelBox box, int margin);

    /// Averages each block of `divisor` × `divisor` pixels.
    [[nodiscard]] Bitmap reduced(int divisor) const;

    /// As JPEG when the name ends in ".jpg", else as PNG: `uncompressed`, a PNG's rows are stored unfiltered
    /// and uncompressed, in one chunk, so that reading it is hardly more than copying it.
    void save(const std::filesystem::path& file, bool uncompressed = false) const;

    /// Saves a picture of the master scale as `file` and as its two larger variants.
    void saveAtAllScales(const std::filesystem::path& file, bool uncompressed = false) const;

private:
    [[nodiscard]] std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(size_.width) +
               static_cast<std::size_t>(x);
    }
    [[nodiscard]] std::string encodePng(bool uncompressed) const;
    [[nodiscard]] std::string encodeJpeg() const;

    PixelSize size_;
    std::vector<std::uint32_t> pixels_;
};

/// The name of a file's variant: "Body-sheet.png" gives "Body-sheet-ipad.png".
[[nodiscard]] std::filesystem::path scaledName(const std::filesystem::path& file, Scale scale);

} // namespace mw::tools
