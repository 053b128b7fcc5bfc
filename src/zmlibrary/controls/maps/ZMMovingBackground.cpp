/*
 * Keeps a row of image tiles that covers the screen along one axis and shifts it step by step. The
 * constructor lays the row from the right or bottom edge to beyond the opposite one. After that,
 * `moveBackground` shifts the tiles, adds new ones at the end where a gap would open and drops
 * those that have left at the other. `tiles_` runs from right or bottom at its front to left or
 * top at its back, and adding and dropping both rely on that order.
 */
#include "zmlibrary/controls/maps/ZMMovingBackground.h"

#include "base/Random.h"
#include "zmlibrary/core/ZMMath.h"
#include "zmlibrary/style/StyleServices.h"
#include "zmlibrary/style/ZMStyle.h"

namespace mw::zm {
namespace {

constexpr auto kBadInfo = "ERROR: ZMMovingBackground - Images info not provided correctly";

} // namespace

ZMMovingBackground::ZMMovingBackground(const StyleServices& services, Params params)
    : services_(services), images_(std::move(params.images)), sense_(normalizeVector(params.sense)),
      velocity_(params.velocity) {
    if (images_.empty())
        throw Error("list of images is empty");
    // The two tests agree when both parts are zero or neither is, so a null vector and a diagonal
    // are both refused.
    if ((sense_.x == 0) == (sense_.y == 0))
        throw Error("Sense must be either vertical or horizontal");

    const Tile& first = tiles_.emplace_back(addTile(0));
    // Half the extent is taken off so that the tile ends flush with the edge: at an edge of 480, a
    // tile 100 wide is centred at 430.
    first.image->setPosition(pointAt(screenEdge(kRightOrBottom) - extent(first) / 2, {}));
    extend(kLeftOrTop, false);
}

void ZMMovingBackground::moveBackground(std::optional<double> velocity) {
    setVelocity(velocity.value_or(velocity_));
    if (velocity_ == 0)
        return;
    const Vec2 step = sense_ * velocity_;
    for (const Tile& tile : tiles_)
        tile.image->translate(step.x, step.y);

    // The step's sign picks the ends, not the velocity's: sense (-1, 0) with velocity 5 gives -5,
    // so tiles join at the right and go at the left. Extending first leaves a tile beyond the far
    // edge, at which `trim` must stop even after a step longer than the row.
    const bool forwards = along(step) > 0;
    extend(forwards ? kLeftOrTop : kRightOrBottom, true);
    trim(forwards ? kRightOrBottom : kLeftOrTop);
}

ZMMovingBackground::Tile ZMMovingBackground::addTile(std::size_t index) {
    const ImageInfo& info = images_[index];
    Tile tile{.info = index};
    if (info.image)
        tile.image = services_.style.newImage(*info.image);
    else if (info.newImage)
        tile.image = info.newImage(info);
    if (!tile.image)
        throw Error(kBadInfo);

    // Drawn once and kept with the tile, since its gap is needed again when a neighbour is placed.
    Random& random = services_.engine.random();
    tile.offset = {random.between(info.offsetX.min, info.offsetX.max),
                   random.between(info.offsetY.min, info.offsetY.max)};
    // A row of such tiles would never reach the edge of the screen.
    if (extent(tile) + along(tile.offset) <= 0)
        throw Error(kBadInfo);
    insert(tile.image);
    return tile;
}

void ZMMovingBackground::extend(Side side, bool shiftsAcross) {
    while (!isBeyond(outermost(side), side)) {
        const Tile& last = outermost(side);
        // Adding size - 1 goes back one image without an unsigned value falling below zero: with
        // three images, 0 becomes (0 + 2) % 3 = 2.
        Tile next = addTile((last.info + (side == kLeftOrTop ? 1 : images_.size() - 1)) % images_.size());
        const double distance = extent(last) / 2 + along(last.offset) + extent(next) / 2;
        next.image->setPosition(pointAt(along(last.image->position()) + static_cast<int>(side) * distance,
                                        shiftsAcross ? next.offset : Vec2{}));
        tiles_.insert(side == kLeftOrTop ? tiles_.end() : tiles_.begin(), std::move(next));
    }
}

void ZMMovingBackground::trim(Side side) {
    while (isBeyond(outermost(side), side)) {
        outermost(side).image->removeSelf();
        tiles_.erase(side == kLeftOrTop ? tiles_.end() - 1 : tiles_.begin());
    }
}

const ZMMovingBackground::Tile& ZMMovingBackground::outermost(Side side) const {
    return side == kLeftOrTop ? tiles_.back() : tiles_.front();
}

Vec2 ZMMovingBackground::pointAt(double alongAxis, Vec2 across) const {
    const Vec2 line = services_.screen.center() + across;
    return sense_.x != 0 ? Vec2{alongAxis, line.y} : Vec2{line.x, alongAxis};
}

double ZMMovingBackground::extent(const Tile& tile) const {
    const Size size = tile.image->boundsInParent().size();
    return along({size.width, size.height});
}

double ZMMovingBackground::screenEdge(Side side) const {
    const Bounds screen = services_.screen.bounds();
    return along(side == kLeftOrTop ? screen.topLeft() : Vec2{screen.xMax, screen.yMax});
}

// True once the whole tile is past the edge, touching included: with the left edge at 0, a tile
// 100 wide qualifies from a centre of -50 outwards.
bool ZMMovingBackground::isBeyond(const Tile& tile, Side side) const {
    return static_cast<int>(side) * (along(tile.image->position()) - screenEdge(side)) >= extent(tile) / 2;
}

} // namespace mw::zm
