/*
 * Records which squares of a picture hold ink, so that clear ones can be passed over. Rows go into
 * a Finder from the top, in bands of any number of whole rows; it counts them itself, marks the
 * squares that each one touches, and take gives up the result. A whole bitmap goes the same way as
 * a single band.
 */
#include "engine/render/InkCells.h"

#include <algorithm>
#include <cstring>

namespace mw {
namespace {

/// How far beyond a square it may be sampled: a pixel for smoothing, and one for rounding.
constexpr int kMargin = 2;

} // namespace

InkCells::Finder::Finder(PixelSize size) : size_(size) {
    if (size.width <= 0 || size.height <= 0)
        return;
    // Rounded up, so a width of 100 gives 7 columns, the last 4 pixels wide. The constructor is
    // private, which rules out make_shared.
    cells_.reset(new InkCells((size.width + kSide - 1) / kSide, (size.height + kSide - 1) / kSide));
    inRow_.resize(static_cast<std::size_t>(cells_->columns_));
}

void InkCells::Finder::add(std::span<const std::uint8_t> rows) {
    if (!cells_)
        return;
    const int width = size_.width;
    const std::size_t rowBytes = std::size_t{4} * width;
    InkCells& cells = *cells_;
    for (std::size_t start = 0; start + rowBytes <= rows.size() && nextRow_ < size_.height;
         start += rowBytes) {
        const int y = nextRow_++;
        const std::uint8_t* const row = rows.data() + start;
        bool any = false;
        for (int column = 0; column < cells.columns_; ++column) {
            // With the margin, column 1 looks at pixels 14 to 33 rather than 16 to 31.
            const int from = std::max(0, column * kSide - kMargin);
            const int to = std::min(width, (column + 1) * kSide + kMargin);
            bool inked = false;
            for (int x = from; x < to && !inked; ++x) {
                std::uint32_t pixel = 0;
                std::memcpy(&pixel, row + std::size_t{4} * x, sizeof pixel);
                // All four bytes count, so a pixel with colour but no alpha is ink too.
                inked = pixel != 0;
            }
            inRow_[column] = inked;
            any = any || inked;
        }
        if (!any)
            continue;
        // The row counts for its own square, and for the one beside it when it lies within the margin.
        const int first = std::max(0, (y - kMargin) / kSide);
        // Row 14 counts for squares 0 and 1, row 13 for square 0 alone; the limit keeps the
        // picture's last rows from marking a square below it.
        const int last = std::min(cells.rows_ - 1, (y + kMargin) / kSide);
        for (int cellRow = first; cellRow <= last; ++cellRow)
            for (int column = 0; column < cells.columns_; ++column)
                if (inRow_[column])
                    cells.inked_[static_cast<std::size_t>(cellRow) * cells.columns_ + column] = true;
    }
}

std::shared_ptr<const InkCells> InkCells::Finder::take() && {
    // Rows that were never added count as clear, so take must wait for the last one. An empty
    // picture gives null as well.
    if (!cells_ || std::ranges::all_of(cells_->inked_, [](bool inked) { return inked; }))
        return nullptr;
    return std::move(cells_);
}

std::shared_ptr<const InkCells> InkCells::of(const Bitmap& bitmap) {
    Finder finder(bitmap.size);
    finder.add(bitmap.bytes);
    return std::move(finder).take();
}

} // namespace mw
