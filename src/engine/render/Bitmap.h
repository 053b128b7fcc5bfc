/// Pictures in main memory, and their files.
#pragma once

#include "base/Color.h"
#include "base/Error.h"
#include "engine/system/Device.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace mw {

/// A rectangle of one picture's pixels and where its top left corner goes in another.
struct PixelCut {
    int x = 0;
    int y = 0;
    PixelSize size;
    int toX = 0;
    int toY = 0;
};

/// Rows from the top, four bytes a pixel: red, green and blue multiplied by alpha, then alpha.
struct Bitmap {
    PixelSize size;
    std::vector<std::uint8_t> bytes;

    /// Fully transparent.
    [[nodiscard]] static Bitmap blank(PixelSize size);
    /// From a PNG or JPEG file.
    [[nodiscard]] static Result<Bitmap> load(const std::filesystem::path& file);
    /// The same from a file that nothing changes while the game runs, one shipped with it: read where the
    /// system maps it rather than copied to the heap first.
    [[nodiscard]] static Result<Bitmap> loadShipped(const std::filesystem::path& file);
    /// A picture of `size`, clear but for the parts of a PNG or JPEG file that `cuts` copy into it. Beyond
    /// the file's edges a cut repeats the nearest pixel, as a picture drawn clamped to its edges does; what
    /// falls outside `size` is left out. A plain PNG is read only down to the last row that a cut takes.
    [[nodiscard]] static Result<Bitmap> loadParts(const std::filesystem::path& file, PixelSize size,
                                                  std::span<const PixelCut> cuts);
    /// The size of a PNG or JPEG file, from its header alone.
    [[nodiscard]] static Result<PixelSize> measure(const std::filesystem::path& file);

    /// The bytes of a PNG file.
    [[nodiscard]] Result<std::string> encodePng() const;
    Status savePng(const std::filesystem::path& file) const;

    /// With straight alpha. The coordinates are clamped to the picture.
    [[nodiscard]] Color pixel(int x, int y) const;
    /// The bytes with straight alpha, as picture files and the desktop keep them.
    [[nodiscard]] std::vector<std::uint8_t> straightAlpha() const;
    /// Converts bytes that were filled with straight alpha.
    void premultiply();

private:
    /// By the picture library, for what the game's own reader doesn't read.
    [[nodiscard]] static Result<Bitmap> loadByLibrary(const std::filesystem::path& file);
};

/// A file's bytes as the system maps them, from the page cache rather than a copy on the heap: a screen's
/// figures read their sheets side by side. Empty where it can't be mapped. Only for a file that nothing cuts
/// short while it is mapped, since reading beyond its new end would fault.
class MappedFile {
public:
    explicit MappedFile(const std::filesystem::path& file);
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    [[nodiscard]] std::span<const std::uint8_t> bytes() const {
        return {static_cast<const std::uint8_t*>(mapping_), size_};
    }

private:
    void* mapping_ = nullptr;
    std::size_t size_ = 0;
};

} // namespace mw
