/*
 * Composes panels out of smaller pictures: backgrounds, borders, boxes, headers and holders.
 * newBox calls newBackground and newBorder and places what they make about its own centre.
 * newBorder hands each piece to a BorderBuilder, which has a PieceBuilder make the picture and
 * then places it by its size and insets. Headers and holders join a picture to a text from
 * newText. Each factory looks its style up first, so one that is missing throws before any node is
 * made.
 */
#include "zmlibrary/stage/StageServices.h"
#include "zmlibrary/style/Required.h"
#include "zmlibrary/style/ZMStyle.h"

namespace mw::zm {
namespace {

TiledImageParams sized(TiledImageParams params, std::optional<double> width, std::optional<double> height) {
    params.width = width.value_or(params.width);
    params.height = height.value_or(params.height);
    return params;
}

// The x and y are the centre. What is left out comes from the screen, so empty params cover it
// whole, and a caller that works in its own coordinates must give all four values.
template <class Style>
Bounds areaOf(const FrameParams<Style>& params, const ZMScreenDimensions& screen) {
    return Bounds::around(
        {params.x.value_or(screen.centerX), params.y.value_or(screen.centerY)},
        {params.width.value_or(screen.screenWidth), params.height.value_or(screen.screenHeight)});
}

std::shared_ptr<Rect> plainRect(Size size, const Color& color) {
    auto rect = std::make_shared<Rect>(size);
    rect->setFillColor(color);
    return rect;
}

/// Builds the picture of a border piece, by its kind, at the piece's length.
struct PieceBuilder {
    const ZMStyle& style;
    const BorderPiece& piece;

    // A plain image keeps its own size; the piece's width and height aren't used for it.
    std::shared_ptr<Node> operator()(const ImageParams& image) const { return style.newImage(image); }
    std::shared_ptr<Node> operator()(const TiledImageParams& tiled) const {
        return style.newTiledImage(sized(tiled, piece.width, piece.height));
    }
    // Taken by value, because the piece's measures are written over the params' own.
    std::shared_ptr<Node> operator()(TexturedImageParams textured) const {
        textured.width = piece.width ? piece.width : textured.width;
        textured.height = piece.height ? piece.height : textured.height;
        return style.newTiledTexturedImage(textured);
    }
    std::shared_ptr<Node> operator()(const ScaledImage& scaled) const {
        const auto image = style.newImage(scaled.image);
        if (!image)
            return nullptr;
        const Bounds shown = image->boundsInParent();
        const double across = piece.width ? *piece.width / shown.width() : 1;
        const double down = piece.height ? *piece.height / shown.height() : 1;
        // The bounds above are measured after rotation, while the scale works along the image's
        // own axes, so at an odd number of quarter turns the two factors swap. A 64 x 16 image
        // turned by 90 shows as 16 x 64; for a height of 128, down is 2 and must stretch the
        // image's own width.
        const bool turned = std::lround(image->rotation() / 90) % 2 != 0;
        image->scaleBy(turned ? down : across, turned ? across : down);
        return image;
    }
};

/// Puts the pieces of a border in their places. A side is -1 for the left or top and 1 for the right or
/// bottom.
class BorderBuilder {
public:
    BorderBuilder(const ZMStyle& style, Group& border, Size size, EdgeLayout layout)
        : style_(style), border_(border), size_(size), byLength_(layout == EdgeLayout::ByLength) {}

    void horizontalEdge(std::optional<BorderPiece> piece, int side) const {
        if (!piece)
            return;
        // The piece is a copy, so its length can be filled in here for PieceBuilder to read. In a
        // border 200 wide, insets of 10 and 20 leave 170.
        piece->width = piece->width.value_or(size_.width - piece->insetLeft - piece->insetRight);
        // An edge whose length is used up by its insets is left out, unless the layout is
        // ByLength, which adds it all the same.
        if (*piece->width > 0 || byLength_)
            add(*piece, {alongSide(piece->insetLeft, piece->insetRight), 1.0 * side},
                {firstSet(piece->insetLeft, piece->insetRight), 0}, piece->width);
    }

    void verticalEdge(std::optional<BorderPiece> piece, int side) const {
        if (!piece)
            return;
        // Mirrors horizontalEdge with the height as the length. No width is passed on, so across
        // the edge the place comes from the shown bounds.
        piece->height = piece->height.value_or(size_.height - piece->insetTop - piece->insetBottom);
        if (*piece->height > 0 || byLength_)
            add(*piece, {1.0 * side, alongSide(piece->insetTop, piece->insetBottom)},
                {0, firstSet(piece->insetTop, piece->insetBottom)}, std::nullopt, piece->height);
    }

    // A corner passes no length, so it is placed by its bounds in both layouts. The sign of each
    // side picks the inset: {1, -1} reads insetRight and insetTop.
    void corner(const std::optional<BorderPiece>& piece, Vec2 sides) const {
        if (piece)
            add(*piece, sides,
                {sides.x < 0 ? piece->insetLeft : piece->insetRight,
                 sides.y < 0 ? piece->insetTop : piece->insetBottom});
    }

private:
    /// An edge keeps to the end at which it has an inset, and is centred when it has none.
    static double alongSide(double startInset, double endInset) {
        // With insets at both ends the start wins. That is enough for an edge without a set
        // length, which is already shortened by both.
        return startInset != 0 ? -1 : endInset != 0 ? 1 : 0;
    }
    static double firstSet(double startInset, double endInset) {
        return startInset != 0 ? startInset : endInset;
    }

    /// An edge's length is given along it.
    void add(const BorderPiece& piece, Vec2 sides, Vec2 inset, std::optional<double> width = {},
             std::optional<double> height = {}) const {
        const auto picture = required("ERROR : ZMStyle : newBorder - cant find border image", [&] {
            return std::visit(PieceBuilder{style_, piece}, piece.picture);
        });
        // The scale must be applied before the bounds are read, as the place depends on the final
        // size.
        picture->scaleBy(piece.xScale, piece.yScale);
        const Bounds shown = picture->boundsInParent();
        const double placedWidth = byLength_ && width ? *width : shown.width();
        const double placedHeight = byLength_ && height ? *height : shown.height();
        // Measured from the centre of the border; a positive inset moves the piece inwards. For an
        // edge of 170 in a width of 200, with insets of 10 and 20, x is -(15 - 10) = -5. The edge
        // then runs from -90 to 80, which is 10 and 20 short of the ends at -100 and 100.
        picture->setPosition(sides.x * ((size_.width - placedWidth) / 2 - inset.x),
                             sides.y * ((size_.height - placedHeight) / 2 - inset.y));
        border_.insert(picture);
    }

    const ZMStyle& style_;
    Group& border_;
    Size size_;
    bool byLength_;
};

} // namespace

std::shared_ptr<Node> ZMStyle::newBackground(const BackgroundParams& params) const {
    const BackgroundStyle style = getStyle(params.style, params.styleSheet, "newBackground");
    const std::optional<double> width = params.width ? params.width : style.width;
    const std::optional<double> height = params.height ? params.height : style.height;
    // Tiles come before an image, and an image before a colour. The width and height don't reach
    // an image; a colour needs both of them, or the answer is null.
    if (style.tiled)
        return newTiledImage(sized(*style.tiled, width, height));
    if (style.image)
        return style.constrainScale ? newImage(*style.image) : newBackgroundImage(*style.image);
    return style.color && width && height ? plainRect({*width, *height}, *style.color) : nullptr;
}

std::shared_ptr<Group> ZMStyle::newBorder(const BorderParams& params, EdgeLayout layout) const {
    const BorderStyle style = getStyle(params.style, params.styleSheet, "newBorder");
    const Bounds area = areaOf(params, services_.screen);
    auto border = std::make_shared<Group>();
    border->setPosition(area.center());
    // Gives the border its full size whichever pieces it has.
    border->add<Rect>(area.size())->setVisible(false);

    const BorderBuilder build(*this, *border, area.size(), layout);
    build.horizontalEdge(style.topBorder, -1);
    build.horizontalEdge(style.bottomBorder, 1);
    build.verticalEdge(style.leftBorder, -1);
    build.verticalEdge(style.rightBorder, 1);
    build.corner(style.topLeftCorner, {-1, -1});
    build.corner(style.topRightCorner, {1, -1});
    build.corner(style.bottomRightCorner, {1, 1});
    build.corner(style.bottomLeftCorner, {-1, 1});
    return border;
}

std::shared_ptr<Box> ZMStyle::newBox(const BoxParams& params, EdgeLayout layout) const {
    const BoxStyle style = getStyle(params.style, params.styleSheet, "newBox");
    const Bounds area = areaOf(params, services_.screen);
    const auto [left, top, right, bottom] = style.inset;
    const Size inner{area.width() - left - right, area.height() - top - bottom};

    auto box = std::make_shared<Box>();
    box->setPosition(area.center());
    // A background style wins over the plain colour. It may still give null, hence the check
    // before the insert.
    if (style.background)
        box->background = newBackground({*style.background, inner.width, inner.height});
    else if (style.color)
        box->background = plainRect(inner, *style.color);
    // Unequal insets move the centre of the inner area. In a box 200 wide with 30 on the left and
    // 10 on the right, the inner width is 160 and the shift is 10, so the background runs from -70
    // to 90.
    if (box->background)
        box->insert(box->background)->setPosition((left - right) / 2, (top - bottom) / 2);
    // The zeros are the box's own centre; left out, they would default to the screen's. The border
    // gets the whole area, not the inner one.
    if (style.border)
        box->border = box->insert(newBorder({*style.border, 0, 0, area.width(), area.height()}, layout));
    return box;
}

std::shared_ptr<Header> ZMStyle::newHeader(const HeaderParams& params) const {
    const HeaderStyle style = getStyle(params.style, params.styleSheet, "newHeader");
    // The lambda's return type is written out because its two branches give different pointer
    // types. The parameters' width and height reach only a tiled background.
    const auto background = required(
        "ERROR : ZMStyle : newHeader - Cant find header background image", [&]() -> std::shared_ptr<Node> {
            if (style.tiled)
                return newTiledImage(sized(*style.tiled, params.width, params.height));
            return newImage(style.image);
        });
    auto header = std::make_shared<Header>(background, newText({.style = style.text,
                                                                .label = params.label,
                                                                .x = style.xOffset,
                                                                .y = style.yOffset,
                                                                .width = style.textWidth,
                                                                .height = style.textHeight,
                                                                .align = style.textAlign,
                                                                .shadowStyle = style.shadowText,
                                                                .shadowOffset = style.shadowOffset}));
    header->setPosition(params.x.value_or(services_.screen.centerX),
                        params.y.value_or(services_.screen.screenTop));
    return header;
}

std::shared_ptr<Holder> ZMStyle::newHolder(const HolderParams& params) const {
    const HolderStyle style = getStyle(params.style, params.styleSheet, "newHolder");
    const auto background = required("ERROR : ZMStyle : newHolder - Cant find holder background",
                                     [&] { return newImage(style.image); });
    // Unlike a header, a holder also takes the anchor and the reference point of its text from the
    // style.
    auto holder = std::make_shared<Holder>(background, newText({.style = style.text,
                                                                .label = params.label,
                                                                .x = style.xOffset,
                                                                .y = style.yOffset,
                                                                .width = style.textWidth,
                                                                .height = style.textHeight,
                                                                .align = style.align,
                                                                .anchorX = style.anchorX,
                                                                .anchorY = style.anchorY,
                                                                .referencePoint = style.referencePoint,
                                                                .shadowStyle = style.shadowText,
                                                                .shadowOffset = style.shadowOffset}));
    // Without a position the holder stands at the top right of the screen, where a header stands
    // at the top centre.
    holder->setPosition(params.x.value_or(services_.screen.screenRight),
                        params.y.value_or(services_.screen.screenTop));
    return holder;
}

} // namespace mw::zm
