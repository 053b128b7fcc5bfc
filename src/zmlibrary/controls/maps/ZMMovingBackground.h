/// An endless background that scrolls along one axis.
#pragma once

#include "zmlibrary/style/ImageStyles.h"

#include <deque>

namespace mw::zm {

struct StyleServices;

/// A ring of images that repeats leftwards or upwards from the screen's right or bottom edge, with one tile
/// always waiting out of sight. It lays them out as if it lay at the content origin, and moves only when its
/// owner calls `moveBackground`.
class ZMMovingBackground : public Group {
public:
    /// A fixed distance, or a range from which each tile draws its own.
    struct Offset {
        Offset(double fixed = 0) : min(fixed), max(fixed) {}
        Offset(double least, double most) : min(least), max(most) {}

        double min;
        double max;
    };

    struct ImageInfo {
        /// A file at a size, or a frame of a sheet.
        std::optional<ImageParams> image;
        /// Otherwise this makes the tile, centred on its position.
        std::function<std::shared_ptr<Node>(const ImageInfo&)> newImage;
        /// Along the motion, the gap after the tile. Across it, the tile's shift from the screen's centre
        /// line, which the tiles of the first screenful do without.
        Offset offsetX;
        Offset offsetY;
    };

    struct Params {
        std::vector<ImageInfo> images;
        /// Along one axis; its length does not matter.
        Vec2 sense;
        /// The distance of one move; negative against the sense.
        double velocity = 0;
    };

    ZMMovingBackground(const StyleServices& services, Params params);

    /// One step, after taking the new velocity if one is given.
    void moveBackground(std::optional<double> velocity = {});
    void setVelocity(double velocity) { velocity_ = velocity; }

    [[nodiscard]] double velocity() const { return velocity_; }
    /// Of unit length.
    [[nodiscard]] Vec2 sense() const { return sense_; }

private:
    struct Tile {
        std::shared_ptr<Node> image;
        /// Which of the infos it was made from.
        std::size_t info = 0;
        Vec2 offset;
    };

    /// An end of the row: the direction in which it points along the axis.
    enum Side { kLeftOrTop = -1, kRightOrBottom = 1 };

    [[nodiscard]] double along(Vec2 vector) const { return sense_.x != 0 ? vector.x : vector.y; }
    [[nodiscard]] Vec2 pointAt(double alongAxis, Vec2 across) const;
    [[nodiscard]] double extent(const Tile& tile) const;
    [[nodiscard]] double screenEdge(Side side) const;
    [[nodiscard]] bool isBeyond(const Tile& tile, Side side) const;
    [[nodiscard]] const Tile& outermost(Side side) const;

    Tile addTile(std::size_t info);
    void extend(Side side, bool shiftsAcross);
    void trim(Side side);

    const StyleServices& services_;
    std::vector<ImageInfo> images_;
    Vec2 sense_;
    double velocity_;
    /// From the right or the bottom.
    std::deque<Tile> tiles_;
};

} // namespace mw::zm
