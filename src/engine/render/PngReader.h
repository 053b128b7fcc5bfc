/// A quick reader for the PNG files that the asset builder writes.
#pragma once

#include "engine/render/Bitmap.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace mw {

/// Decodes a PNG of eight bits a channel, RGB or RGBA and not interlaced, as the picture library would, alpha
/// premultiplied. Anything else, and anything damaged, gives nothing: the picture library then reads it and
/// says what is wrong. Inflating with a faster decompressor than the library's makes this three to four times
/// as fast.
[[nodiscard]] std::optional<Bitmap> readPlainPng(std::span<const std::uint8_t> file);

/// Reads the same files as `readPlainPng` to the same pixels, a band of rows at a time: so a large picture
/// can go to the graphics card without ever being held whole beside the driver's copy of it. It inflates with
/// a decompressor that can stop where a band ends, which takes about half as long again.
class PngBands {
public:
    /// Nothing for a file that `readPlainPng` wouldn't read. The file must outlive the reader.
    [[nodiscard]] static std::optional<PngBands> open(std::span<const std::uint8_t> file);

    PngBands(PngBands&&) noexcept;
    PngBands& operator=(PngBands&&) noexcept;
    ~PngBands();

    [[nodiscard]] PixelSize size() const;
    /// Without an alpha channel every pixel is opaque.
    [[nodiscard]] bool hasAlpha() const;
    /// The rows read so far, which the next band starts after.
    [[nodiscard]] int rowsRead() const;
    /// Unpacks the next rows, `rows` of them or those that are left, into `pixels`, four bytes a pixel with
    /// alpha premultiplied. False, and the pixels undefined, where the file turns out damaged; the last band
    /// is only had once the file has been checked to its end.
    [[nodiscard]] bool read(int rows, std::vector<std::uint8_t>& pixels);

private:
    struct State;
    explicit PngBands(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

} // namespace mw
