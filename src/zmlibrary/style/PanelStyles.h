/// The styles and parameters of backgrounds, borders, boxes, headers and holders.
/// An id inside a style is looked up in the default stylesheet, never in that of the outer call.
#pragma once

#include "zmlibrary/style/ImageStyles.h"
#include "zmlibrary/style/TextStyles.h"

namespace mw::zm {

/// The first of `tiled`, `image` and `color` that is given.
struct BackgroundStyle {
    static constexpr std::string_view kCategory = "background";

    std::optional<TiledImageParams> tiled;
    std::optional<ImageParams> image;
    /// Keeps the image at its own size; otherwise it covers the screen.
    bool constrainScale = false;
    std::optional<Color> color;
    std::optional<double> width;
    std::optional<double> height;
};

struct BackgroundParams {
    StyleRef<BackgroundStyle> style;
    /// Each wins over the style's.
    std::optional<double> width;
    std::optional<double> height;
    StyleSheetRef styleSheet;
};

/// One image that is stretched to the length of its edge.
struct ScaledImage {
    ImageParams image;
};

/// An edge or a corner.
struct BorderPiece {
    using Picture = std::variant<ImageParams, TiledImageParams, ScaledImage, TexturedImageParams>;
    Picture picture;
    /// An edge's length; without it, that of its side less its insets.
    std::optional<double> width;
    std::optional<double> height;
    /// Kept free at the ends of an edge, or between a corner and its two sides.
    double insetTop = 0;
    double insetRight = 0;
    double insetBottom = 0;
    double insetLeft = 0;
    /// -1 mirrors.
    double xScale = 1;
    double yScale = 1;
};

/// How a border places an edge whose picture is shorter or longer than the edge: by its picture, leaving out
/// an edge without length, or, as the first version of the factory did, as if the picture were as long as the
/// edge.
enum class EdgeLayout { ByPicture, ByLength };

struct BorderStyle {
    static constexpr std::string_view kCategory = "border";

    std::optional<BorderPiece> topBorder, bottomBorder, leftBorder, rightBorder;
    std::optional<BorderPiece> topLeftCorner, topRightCorner, bottomRightCorner, bottomLeftCorner;
};

struct Insets {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

struct BoxStyle {
    static constexpr std::string_view kCategory = "box";

    /// Fills what lies inside the inset, unless there is a background.
    std::optional<Color> color;
    std::optional<StyleRef<BackgroundStyle>> background;
    Insets inset;
    std::optional<StyleRef<BorderStyle>> border;
};

/// Whatever is absent is the screen's: its centre and its size.
template <class Style>
struct FrameParams {
    StyleRef<Style> style;
    std::optional<double> x, y, width, height;
    StyleSheetRef styleSheet;
};
using BorderParams = FrameParams<BorderStyle>;
using BoxParams = FrameParams<BoxStyle>;

/// Its origin is its centre. Either member may be null.
class Box final : public Group {
public:
    std::shared_ptr<Node> background;
    std::shared_ptr<Group> border;
};

struct HeaderStyle {
    static constexpr std::string_view kCategory = "header";

    /// Takes the place of `image`.
    std::optional<TiledImageParams> tiled;
    ImageParams image;
    StyleRef<TextStyle> text;
    std::optional<StyleRef<TextStyle>> shadowText;
    std::vector<Vec2> shadowOffset;
    /// Of the label, from the centre of the background.
    double xOffset = 0;
    double yOffset = 0;
    double textWidth = 0;
    double textHeight = 0;
    Align textAlign = Align::Left;
};

struct HeaderParams {
    StyleRef<HeaderStyle> style = HeaderStyle{};
    std::string label;
    /// The middle of the screen's top edge when absent.
    std::optional<double> x, y;
    /// Of a tiled background.
    std::optional<double> width, height;
    StyleSheetRef styleSheet;
};

struct HolderStyle {
    static constexpr std::string_view kCategory = "holder";

    ImageParams image;
    StyleRef<TextStyle> text;
    std::optional<StyleRef<TextStyle>> shadowText;
    std::vector<Vec2> shadowOffset;
    /// Of the label's anchor, from the centre of the image.
    double xOffset = 0;
    double yOffset = 0;
    double textWidth = 0;
    double textHeight = 0;
    Align align = Align::Left;
    double anchorX = 0.5;
    double anchorY = 0.5;
    std::optional<ReferencePoint> referencePoint;
};

struct HolderParams {
    StyleRef<HolderStyle> style;
    std::string label;
    /// The screen's top right corner when absent.
    std::optional<double> x, y;
    StyleSheetRef styleSheet;
};

/// A picture with a label over it, anchored by the box of both.
class Labelled : public Group {
public:
    Labelled(std::shared_ptr<Node> picture, std::shared_ptr<Text> text)
        : background(insert(std::move(picture))), label(insert(std::move(text))) {
        setAnchorChildren(true);
    }

    const std::shared_ptr<Node> background;
    const std::shared_ptr<Text> label;
};

class Header final : public Labelled {
public:
    using Labelled::Labelled;
    void setText(std::string text) { label->setText(std::move(text)); }
};

class Holder final : public Labelled {
public:
    using Labelled::Labelled;
    void setValue(std::string text) { label->setText(std::move(text)); }
};

} // namespace mw::zm
