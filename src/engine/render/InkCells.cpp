#include "engine/render/InkCells.h"

#include <algorithm>
#include <cstring>

namespace mw {
namespace {

/// How far beyond a square it may be sampled: a pixel for smoothing, and one for rounding.
constexpr int kMargin = 2;

} // namespace

std::shared_ptr<const InkCells> InkCells::of(const Bitmap& bitmap) {
    const auto [width, height] = bitmap.size;
    if (width <= 0 || height <= 0)
        return nullptr;
    std::shared_ptr<InkCells> cells(new InkCells((width + kSide - 1) / kSide, (height + kSide - 1) / kSide));
    // Which squares each row of pixels has ink in, with the pixels beside them.
    std::vector<bool> inRow(static_cast<std::size_t>(cells->columns_));
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* const row = bitmap.bytes.data() + std::size_t{4} * width * y;
        bool any = false;
        for (int column = 0; column < cells->columns_; ++column) {
            const int from = std::max(0, column * kSide - kMargin);
            const int to = std::min(width, (column + 1) * kSide + kMargin);
            bool inked = false;
            for (int x = from; x < to && !inked; ++x) {
                std::uint32_t pixel = 0;
                std::memcpy(&pixel, row + std::size_t{4} * x, sizeof pixel);
                inked = pixel != 0;
            }
            inRow[column] = inked;
            any = any || inked;
        }
        if (!any)
            continue;
        // The row counts for its own square, and for the one beside it when it lies within the margin.
        const int first = std::max(0, (y - kMargin) / kSide);
        const int last = std::min(cells->rows_ - 1, (y + kMargin) / kSide);
        for (int cellRow = first; cellRow <= last; ++cellRow)
            for (int column = 0; column < cells->columns_; ++column)
                if (inRow[column])
                    cells->inked_[static_cast<std::size_t>(cellRow) * cells->columns_ + column] = true;
    }
    if (std::ranges::all_of(cells->inked_, [](bool inked) { return inked; }))
        return nullptr;
    return cells;
}

} // namespace mw
