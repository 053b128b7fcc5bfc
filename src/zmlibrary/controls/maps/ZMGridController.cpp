/*
 * Keeps the cells of an image grid that lie near the screen built as children of a moving group.
 * Each update first runs ZMStage::update on the buffer that the previous round left, then
 * updateBoundary measures the covered cells, and updateBoundaryBuffer refills the buffer with the
 * free cells in and around them. addItem and removeItem keep occupied_ and cellOfItem_ in step, so
 * that a cell whose image still stands isn't buffered again. The constructor fills the first
 * buffer through loadCoordinate before it updates.
 */
#include "zmlibrary/controls/maps/ZMGridController.h"

#include "base/Random.h"
#include "zmlibrary/style/StyleServices.h"
#include "zmlibrary/style/ZMStyle.h"

namespace mw::zm {
namespace {

// Turns offsets counted in cells into distances: with the screen's left edge at 0, cells 320 wide
// and an offsetLeft of 1, the insert frame starts at -320. The constructor reads params here
// before it moves them into params_.
ZMStage::Configuration framesFor(const ZMScreenDimensions& screen, const ZMGridController::Params& grid) {
    return {
        .stageOffsetLeft = screen.screenLeft - grid.offsetLeft * grid.width,
        .stageOffsetRight = screen.screenRight + grid.offsetRight * grid.width,
        .stageOffsetTop = screen.screenTop - grid.offsetTop * grid.height,
        .stageOffsetBottom = screen.screenBottom + grid.offsetBottom * grid.height,
        .stageExitOffsetLeft = screen.screenLeft - grid.exitOffsetLeft.value_or(grid.offsetLeft) * grid.width,
        .stageExitOffsetRight =
            screen.screenRight + grid.exitOffsetRight.value_or(grid.offsetRight) * grid.width,
        .stageExitOffsetTop = screen.screenTop - grid.exitOffsetTop.value_or(grid.offsetTop) * grid.height,
        .stageExitOffsetBottom =
            screen.screenBottom + grid.exitOffsetBottom.value_or(grid.offsetBottom) * grid.height};
}

/// Which of `count` images, from 1, a column or row shows.
std::optional<int> imageIndex(int index, int count, bool loops) {
    if (!loops && (index < 1 || index > count))
        return std::nullopt;
    // The remainder of a negative number is negative or zero in C++, hence the added count. With 3
    // images, index 0 gives -1, then 2, and so image 3; index 4 wraps to image 1.
    return 1 + ((index - 1) % count + count) % count;
}

} // namespace

ZMGridController::ZMGridController(const StyleServices& services, Group& group, Params params)
    : ZMStage(services, group, framesFor(services.screen, params)), services_(services),
      params_(std::move(params)) {
    dimensions_ = measureGrid();
    // This also catches a grid with neither images nor both hooks, for which measureGrid returns
    // zeros. Later code divides by the cell size and by the counts.
    if (columns() < 1 || rows() < 1 || params_.width <= 0 || params_.height <= 0)
        throw Error("ERROR : ZMGridController : new - the grid needs at least one cell, with a size");
    loadCoordinate(params_.xInitial, params_.yInitial);
    update();
}

ZMGridController::Dimensions ZMGridController::measureGrid() {
    const auto& images = params_.images;
    // Images win over the hooks, which are asked only when there are none.
    if (images.empty()) {
        const bool hasHooks = params_.getGridDimensions && params_.getImageForCoordinates;
        return hasHooks ? params_.getGridDimensions(*this) : Dimensions{};
    }
    for (const auto& row : images)
        if (row.size() != images.front().size())
            throw Error("ERROR : ZMGridController : new - the rows of images differ in length");
    return {static_cast<int>(images.front().size()), static_cast<int>(images.size())};
}

void ZMGridController::update(std::optional<int> tick) {
    // The order matters: the stage may add and remove items here, and the boundary must be taken
    // from those that remain.
    ZMStage::update(tick);
    updateBoundary();
    updateBoundaryBuffer();
}

void ZMGridController::loadCoordinate(double x, double y) {
    clearBuffer();
    const GridCell first = indexForPosition({x, y});
    // With x = 50, a screen 320 wide and cells 100 wide, this is ceil(3.7) = 4, and the first
    // column is 1, so columns 1 to 4 cover 0 to 400.
    const auto lastColumn = static_cast<int>(std::ceil((x + services_.screen.screenWidth) / params_.width));
    const auto lastRow = static_cast<int>(std::ceil((y + services_.screen.screenHeight) / params_.height));
    // One column at a time, so the first screenful is buffered column by column, unlike the row
    // order of a single bufferRows call.
    for (int column = first.column; column <= lastColumn; ++column)
        bufferRows({column, column, first.row, lastRow});
}

GridCell ZMGridController::indexForPosition(Vec2 point) const {
    // Rounds down rather than towards zero: with cells 320 wide, x = -1 belongs to column 0, while
    // a bare cast would put it in column 1. A point on a shared edge belongs to the later cell.
    return {1 + static_cast<int>(std::floor(point.x / params_.width)),
            1 + static_cast<int>(std::floor(point.y / params_.height))};
}

Vec2 ZMGridController::positionForIndex(GridCell cell) const {
    return {(cell.column - 0.5) * params_.width, (cell.row - 0.5) * params_.height};
}

std::optional<GridCell> ZMGridController::imageIndexForIndex(GridCell cell) const {
    const std::optional<int> column = imageIndex(cell.column, columns(), params_.loops.x);
    const std::optional<int> row = imageIndex(cell.row, rows(), params_.loops.y);
    return column && row ? std::optional(GridCell{*column, *row}) : std::nullopt;
}

void ZMGridController::addBufferParamsForColumnRow(GridCell cell) {
    if (getOccupiedForColumnRow(cell) || !imageIndexForIndex(cell))
        return;
    // addItem finds the cell again from its trigger point, and the centre is the point furthest
    // from the neighbouring cells.
    const Vec2 center = positionForIndex(cell);
    addParamsToBuffer({center.x, center.y, params_.width, params_.height});
}

void ZMGridController::setOccupiedForColumnRow(bool isOccupied, GridCell cell) {
    if (isOccupied)
        occupied_.insert(cell);
    else
        occupied_.erase(cell);
}

ZMStage::Item ZMGridController::addItem(const StageItemParams& params) {
    const GridCell cell = indexForPosition({params.triggerX, params.triggerY});
    // value() throws for a cell without an image; addBufferParamsForColumnRow keeps such cells out
    // of the buffer. The result counts from 1, hence the - 1 in the lookup below.
    const GridCell source = imageIndexForIndex(cell).value();
    const GridTile tile = params_.images.empty() ? params_.getImageForCoordinates(*this, source)
                                                 : params_.images[source.row - 1][source.column - 1];
    Item image = newTileImage(tile);
    Random& random = services_.engine.random();
    image->setPosition(positionForIndex(cell) + Vec2{tile.offsetX + random.unit() * tile.offsetXVariation,
                                                     tile.offsetY + random.unit() * tile.offsetYVariation});

    const auto index =
        params_.getZIndexForItem ? params_.getZIndexForItem(*this, *image, cell) : std::nullopt;
    group().insertAt(index.value_or(group().numChildren()), image);
    setOccupiedForColumnRow(true, cell);
    cellOfItem_[image.get()] = cell;
    return image;
}

ZMStage::Item ZMGridController::newTileImage(const GridTile& tile) const {
    if (!tile.newImage && !tile.image) {
        // An empty cell is held by an unseen rectangle, so that it leaves the frame as an image would.
        const auto placeholder = std::make_shared<Rect>(cellSize());
        placeholder->setVisible(false);
        return placeholder;
    }
    // newImage wins when a tile has both.
    Item image = tile.newImage ? tile.newImage() : services_.style.newImage(*tile.image);
    if (!image)
        throw Error("ERROR : ZMGridController : addItem - could not create the image of a tile");
    return image;
}

void ZMGridController::removeItem(Node& item) {
    // The entry goes before the base class lets go of the item. Left behind, it would keep the
    // cell occupied, so that it could not be built again, and would go on stretching the boundary.
    if (const auto entry = cellOfItem_.extract(&item))
        setOccupiedForColumnRow(false, entry.mapped());
    ZMStage::removeItem(item);
}

void ZMGridController::addIndexToBoundary(GridCell cell) {
    boundary_ = {std::min(boundary_.minCol, cell.column), std::max(boundary_.maxCol, cell.column),
                 std::min(boundary_.minRow, cell.row), std::max(boundary_.maxRow, cell.row)};
}

void ZMGridController::updateBoundary() {
    const Bounds frame = getInsertFrame();
    const GridCell first = indexForPosition(frame.topLeft());
    const GridCell last = indexForPosition({frame.xMax, frame.yMax});
    boundary_ = {first.column, last.column, first.row, last.row};
    // Items may still stand outside the insert frame until they leave the exit frame, so their
    // cells widen the boundary.
    for (const auto& [item, cell] : cellOfItem_)
        addIndexToBoundary(cell);
}

void ZMGridController::updateBoundaryBuffer() {
    clearBuffer();
    const auto [minCol, maxCol, minRow, maxRow] = boundary_;
    // Fills the gaps inside, as occupied cells are skipped. For columns 1 to 3 and rows 1 to 2,
    // this visits 6 cells; the ring adds 4 at the sides, 6 below and above and 4 corners. The ring
    // has cells waiting in the buffer before the next movement brings them into the frame.
    bufferRows(boundary_);

    // The ring around it. The order decides which of two overlapping images lies above.
    for (const int column : {minCol - 1, maxCol + 1})
        bufferRows({column, column, minRow, maxRow});
    for (const int row : {maxRow + 1, minRow - 1})
        bufferRows({minCol, maxCol, row, row});
    for (const int column : {minCol - 1, maxCol + 1})
        for (const int row : {maxRow + 1, minRow - 1})
            addBufferParamsForColumnRow({column, row});
}

void ZMGridController::bufferRows(const Boundary& cells) {
    for (int row = cells.minRow; row <= cells.maxRow; ++row)
        for (int column = cells.minCol; column <= cells.maxCol; ++column)
            addBufferParamsForColumnRow({column, row});
}

} // namespace mw::zm
