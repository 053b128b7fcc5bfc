/// Tiles a moving group with a grid of images, and keeps only the cells near the screen built.
#pragma once

#include "zmlibrary/controls/maps/ZMStage.h"
#include "zmlibrary/style/ImageStyles.h"

#include <map>
#include <set>

namespace mw::zm {

struct StyleServices;

/// What one cell shows. With neither `image` nor `newImage` it shows nothing.
struct GridTile {
    std::optional<ImageParams> image;
    /// Makes any node in place of an image.
    std::function<std::shared_ptr<Node>()> newImage;
    /// From the cell's centre.
    double offsetX = 0;
    double offsetY = 0;
    /// A further shift from 0 up to this, drawn anew whenever the cell is built.
    double offsetXVariation = 0;
    double offsetYVariation = 0;
};

/// Cell (1, 1) has its top left corner at the group's origin. Cells go on in every direction.
struct GridCell {
    int column = 1;
    int row = 1;

    friend auto operator<=>(const GridCell&, const GridCell&) = default;
};

class ZMGridController final : public ZMStage {
public:
    /// Along which axes the grid repeats.
    struct Loops {
        Loops(bool both = true) : x(both), y(both) {}
        Loops(bool alongX, bool alongY) : x(alongX), y(alongY) {}

        bool x;
        bool y;
    };

    struct Dimensions {
        int columns = 0;
        int rows = 0;
    };

    struct Params {
        /// Rows from the top, all of one length.
        std::vector<std::vector<GridTile>> images;
        /// Of a cell.
        double width = 320;
        double height = 480;
        /// How many cells the insert frame reaches beyond the screen.
        double offsetLeft = 0, offsetRight = 0, offsetTop = 0, offsetBottom = 0;
        /// The same for the exit frame; by default as far as the insert frame.
        std::optional<double> exitOffsetLeft, exitOffsetRight, exitOffsetTop, exitOffsetBottom;
        /// The point of the grid at which the first screenful starts.
        double xInitial = 0;
        double yInitial = 0;
        Loops loops;
        /// These two stand in for `images`. The cell is one of the grid's own, from (1, 1).
        std::function<Dimensions(ZMGridController&)> getGridDimensions;
        std::function<GridTile(ZMGridController&, GridCell imageCell)> getImageForCoordinates;
        /// Where a new image goes among the group's children, from 0; nothing is the top.
        std::function<std::optional<std::size_t>(ZMGridController&, Node& image, GridCell)> getZIndexForItem;
    };

    /// The rectangle of cells that is covered.
    struct Boundary {
        int minCol = 0, maxCol = 0, minRow = 0, maxRow = 0;
    };

    /// Builds the first screenful. A grid without cells or with rows of different lengths is an error.
    ZMGridController(const StyleServices& services, Group& group, Params params);

    /// A cell that came into the frame by a leap of more than one cell is built an update later.
    void update(std::optional<int> tick = {}) override;
    /// Restarts the buffer with the screenful whose top left corner is this point. Nothing moves.
    void loadCoordinate(double x, double y);

    [[nodiscard]] int columns() const { return dimensions_.columns; }
    [[nodiscard]] int rows() const { return dimensions_.rows; }
    [[nodiscard]] Size cellSize() const { return {params_.width, params_.height}; }
    /// Of one repetition of the grid.
    [[nodiscard]] double maxWidth() const { return columns() * params_.width; }
    [[nodiscard]] double maxHeight() const { return rows() * params_.height; }
    [[nodiscard]] Loops getLoops() const { return params_.loops; }
    [[nodiscard]] const Boundary& boundary() const { return boundary_; }

    [[nodiscard]] GridCell indexForPosition(Vec2 point) const;
    /// The cell's centre.
    [[nodiscard]] Vec2 positionForIndex(GridCell cell) const;
    /// The cell of the grid's own whose image this one shows, if any.
    [[nodiscard]] std::optional<GridCell> imageIndexForIndex(GridCell cell) const;

    /// Skips a cell that is occupied or has no image.
    void addBufferParamsForColumnRow(GridCell cell);
    [[nodiscard]] bool getOccupiedForColumnRow(GridCell cell) const { return occupied_.contains(cell); }
    void setOccupiedForColumnRow(bool isOccupied, GridCell cell);

private:
    Item addItem(const StageItemParams& params) override;
    void removeItem(Node& item) override;

    [[nodiscard]] Dimensions measureGrid();
    [[nodiscard]] Item newTileImage(const GridTile& tile) const;
    void addIndexToBoundary(GridCell cell);
    void updateBoundary();
    void updateBoundaryBuffer();
    void bufferRows(const Boundary& cells);

    const StyleServices& services_;
    Params params_;
    Dimensions dimensions_;
    Boundary boundary_;
    std::set<GridCell> occupied_;
    /// Remembered, since a tile's shift may carry its image into a neighbouring cell.
    std::map<const Node*, GridCell> cellOfItem_;
};

} // namespace mw::zm
