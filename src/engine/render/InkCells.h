/// Where a picture holds anything but clear pixels, in squares of a few pixels.
#pragma once

#include "engine/render/Bitmap.h"

#include <memory>
#include <vector>

namespace mw {

class InkCells {
public:
    /// The side of a square, in pixels of the picture.
    static constexpr int kSide = 16;

    /// Null where every square holds ink, so that nothing could be left out.
    [[nodiscard]] static std::shared_ptr<const InkCells> of(const Bitmap& bitmap);

    [[nodiscard]] int columns() const { return columns_; }
    [[nodiscard]] int rows() const { return rows_; }
    /// Whether drawing the square can change anything beneath it. A clear pixel changes nothing in any blend,
    /// but a smoothed picture is sampled a pixel beyond the square, so a square counts the pixels about it.
    [[nodiscard]] bool inked(int column, int row) const {
        return inked_[static_cast<std::size_t>(row) * columns_ + column];
    }

private:
    InkCells(int columns, int rows) : columns_(columns), rows_(rows), inked_(std::size_t(columns) * rows) {}

    int columns_;
    int rows_;
    std::vector<bool> inked_;
};

} // namespace mw
