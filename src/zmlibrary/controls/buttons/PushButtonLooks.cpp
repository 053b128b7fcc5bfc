/*
 * Turns a look into a group of two pictures, one for the released state and one for the pressed
 * state, and shows one at a time. Visiting the variant picks the overload that makes both
 * pictures, and a common step then places them and derives the anchors for the label and extra
 * content. The nine-slice overload replaces those anchors afterwards.
 */
#include "zmlibrary/controls/buttons/PushButtonLooks.h"

#include "engine/render/Textures.h"
#include "engine/scene/Shapes.h"
#include "engine/scene/Tint.h"

namespace mw::zm {
namespace {

/// Between the side of the picture and a label that is aligned to it.
constexpr double kLabelInset = 10;
constexpr double kLeastNineSliceLabelHeight = 30;
constexpr Size kUsualShapeSize{150, 50};

void require(bool holds, const std::string& what) {
    if (!holds)
        throw Error("ERROR: PushButton: " + what + " expected, got nil");
}

/// The edges of the three columns, or rows. The middle one vanishes where the outer two leave it no room.
std::array<double, 4> sliceEdges(double first, double last, double whole) {
    // With outer columns of 20, a whole of 100 gives the edges 0, 20, 80, 100. A whole of 30 gives
    // 0, 20, 20, 40: the outer columns keep their size and the result is wider than asked.
    const double middleEnd = std::max(first, whole - last);
    return {0, first, middleEnd, middleEnd + last};
}

std::shared_ptr<Group> newNineSlice(const ImageSheetPtr& sheet, const std::array<std::size_t, 9>& frames,
                                    const std::array<double, 4>& columns, const std::array<double, 4>& rows) {
    auto pieces = std::make_shared<Group>();
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const Bounds cell{columns[i % 3], rows[i / 3], columns[i % 3 + 1], rows[i / 3 + 1]};
        // A vanished middle leaves cells without width or height, which get no image.
        if (cell.width() > 0 && cell.height() > 0)
            pieces->add<Image>(sheet, frames[i], cell.size())->setPosition(cell.center());
    }
    return pieces;
}

std::shared_ptr<Shape> newOutline(const ShapeLook& look, Size size) {
    switch (look.shape) {
    case ShapeLook::Kind::Circle:
        return std::make_shared<Circle>(look.radius);
    case ShapeLook::Kind::Polygon:
        return std::make_shared<Polygon>(look.vertices);
    default:
        return std::make_shared<Rect>(size,
                                      look.shape == ShapeLook::Kind::RoundedRect ? look.cornerRadius : 0);
    }
}

std::shared_ptr<Shape> newShape(const ShapeLook& look, std::optional<Size> size, bool isOver) {
    // The size matters to the rectangles alone; a circle goes by its radius, a polygon by its
    // vertices.
    auto shape = newOutline(look, size.value_or(kUsualShapeSize));
    shape->setFillColor(look.fillColor.when(isOver));
    if (look.strokeColor) {
        shape->setStrokeColor(look.strokeColor->when(isOver));
        shape->setStrokeWidth(look.strokeWidth);
    }
    return shape;
}

// Shifts by the measured bounds, so it also holds for a node whose position is not the centre of
// its bounds.
void putCornerAtOrigin(Node& node) {
    node.setPosition(node.position() - node.boundsInParent().topLeft());
}

} // namespace

std::shared_ptr<PushButtonFace> PushButtonFace::make(Textures& textures, const PushButtonLook& look,
                                                     std::optional<Size> size) {
    return std::visit(
        [&]<class Look>(const Look& chosen) {
            std::shared_ptr<PushButtonFace> face;
            // The empty looks, monostate and TextOnlyLook, leave the face null; for the others the
            // look's type selects the build overload.
            if constexpr (!std::is_empty_v<Look>) {
                face = std::make_shared<PushButtonFace>();
                face->build(textures, chosen, size);
            }
            return face;
        },
        look);
}

void PushButtonFace::show(bool isOver) {
    released_->setVisible(!isOver);
    over_->setVisible(isOver);
}

void PushButtonFace::setFillColor(const Color& color) {
    tintDescendants(*this, color);
}

void PushButtonFace::setStrokeColor(const Color& color) {
    // An image, such as the one from overFile, fails the cast and is passed over.
    for (const auto& picture : children())
        if (auto* shape = dynamic_cast<Shape*>(picture.get()))
            shape->setStrokeColor(color);
}

std::optional<Bounds> PushButtonFace::measure(const Transform& transform) const {
    return transform.apply((over_->isVisible() ? over_ : released_)->boundsInParent());
}

void PushButtonFace::build(Textures&, const SheetLook& look, std::optional<Size>) {
    require(look.sheet != nullptr, "sheet definition");
    setPictures(add<Image>(look.sheet, look.frame.when(false)), add<Image>(look.sheet, look.frame.when(true)),
                true);
}

void PushButtonFace::build(Textures& textures, const FileLook& look, std::optional<Size> size) {
    require(!look.file.released.empty(), "defaultFile definition");
    const auto image = [&](bool isOver) {
        return add<Image>(*textures.load(look.file.when(isOver), look.baseDir), size);
    };
    setPictures(image(false), image(true), false);
}

void PushButtonFace::build(Textures&, const NineSliceLook& look, std::optional<Size> size) {
    require(size.has_value(), "width");
    require(look.sheet != nullptr, "9 piece frame or default/over frame definition");
    // The released frames alone set the edges, and the pressed frames are fitted into the same
    // cells. Pieces 0 and 2 give the outer widths, 0 and 6 the outer heights.
    const auto corner = [&](std::size_t piece) {
        return look.sheet->frames.at(look.frames.released[piece]).size();
    };
    const auto columns = sliceEdges(corner(0).width, corner(2).width, size->width);
    const auto rows = sliceEdges(corner(0).height, corner(6).height, size->height);
    setPictures(insert(newNineSlice(look.sheet, look.frames.when(false), columns, rows)),
                insert(newNineSlice(look.sheet, look.frames.when(true), columns, rows)), true);

    // Must follow setPictures, which writes the same fields. The label area runs between the
    // middles of the outer columns: edges 0, 20, 80, 100 give 10 to 90. A height of 20 counts as
    // 30 here, which puts the label's centre at 15. Extra content counts from the corner, not the
    // centre.
    labelArea_ = {columns[1] / 2, 0, (columns[2] + columns[3]) / 2,
                  std::max(size->height, kLeastNineSliceLabelHeight)};
    labelMiddle_ = size->width / 2;
    extraOrigin_ = {};
}

void PushButtonFace::build(Textures& textures, const ShapeLook& look, std::optional<Size> size) {
    std::shared_ptr<Node> over = newShape(look, size, true);
    if (look.overFile)
        over = std::make_shared<Image>(*textures.load(*look.overFile, look.baseDir), size);
    setPictures(insert(newShape(look, size, false)), insert(over), false);
}

void PushButtonFace::setPictures(std::shared_ptr<Node> released, std::shared_ptr<Node> over,
                                 bool shareCorner) {
    released_ = std::move(released);
    over_ = std::move(over);
    putCornerAtOrigin(*released_);
    // Copied only after the released picture has moved, so that both share its final position.
    over_->setPosition(released_->position());
    if (shareCorner)
        putCornerAtOrigin(*over_);
    show(false);

    // With the corner at the origin, the right edge equals the width. Bounds of 150 by 50 give a
    // label area from 10 to 140 and a middle of 75.
    const Bounds picture = released_->boundsInParent();
    labelArea_ = {kLabelInset, 0, picture.xMax - kLabelInset, picture.yMax};
    labelMiddle_ = picture.center().x;
    extraOrigin_ = picture.center();
}

Vec2 PushButtonFace::labelPosition(Align align, double labelWidth) const {
    // In that picture a label 60 wide has its centre at 40 when aligned left, at 110 when aligned
    // right and at 75 otherwise.
    const double x = align == Align::Left    ? labelArea_.xMin + labelWidth / 2
                     : align == Align::Right ? labelArea_.xMax - labelWidth / 2
                                             : labelMiddle_;
    return {x, labelArea_.center().y};
}

} // namespace mw::zm
