/// Where a picture holds anything but clear pixels, in squares of a few pixels.
#pragma once

#include "engine/render/Bitmap.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace mw {

class InkCells {
public:
    /// The side of a square, in pixels of the picture.
    static constexpr int kSide = 16;

    /// Finds the ink of a picture that is read a band of rows at a time, so that it needn't be held whole.
    class Finder {
    public:
        explicit Finder(PixelSize size);
        /// The rows that follow those added before, four bytes a pixel with alpha premultiplied.
        void add(std::span<const std::uint8_t> rows);
        /// Null where every square holds ink, so that nothing could be left out.
        [[nodiscard]] std::shared_ptr<const InkCells> take() &&;

    private:
        PixelSize size_;
        int nextRow_ = 0;
        std::shared_ptr<InkCells> cells_;
        /// Which squares the row at hand has ink in, with the pixels beside them.
        std::vector<bool> inRow_;
    };

    /// Null where every square holds ink, so that nothing could be left out.
    [[nodiscard]] static std::shared_ptr<const InkCells> of(const Bitmap& bitmap);

    [[nodiscard]] int columns() const { return columns_; }
    [[nodiscard]] int rows() const { return rows_; }
    /// Whether drawing the square can change anything beneath it. A clear pixel changes nothing in any blend,
    /// but a smoothed picture is sampled a pixel beyond the square, so a square counts the pixels about it.
    [[nodiscard]] bool inked(int column, int row) const {
        return inked_[static_cast<std::size_t>(row) * columns_ + column];
    }

    bool operator==(const InkCells&) const = default;

private:
    InkCells(int columns, int rows) : columns_(columns), rows_(rows), inked_(std::size_t(columns) * rows) {}

    int columns_;
    int rows_;
    std::vector<bool> inked_;
};

} // namespace mw
