/// What a push button can look like.
#pragma once

#include "base/Color.h"
#include "engine/render/Fonts.h"
#include "engine/scene/Image.h"
#include "engine/system/Files.h"
#include "zmlibrary/controls/buttons/DefaultAndOver.h"

#include <array>
#include <variant>

namespace mw {
class Textures;
}

namespace mw::zm {

/// One frame of a sheet for each state, at the frame's own size.
struct SheetLook {
    ImageSheetPtr sheet;
    DefaultAndOver<std::size_t> frame{};
};

/// One image file for each state, at the button's size if it has one.
struct FileLook {
    DefaultAndOver<std::string> file;
    Directory baseDir = Directory::Resource;
};

/// Nine frames stretched to the button's size, which it must have.
struct NineSliceLook {
    ImageSheetPtr sheet;
    /// Row by row from the top left.
    DefaultAndOver<std::array<std::size_t, 9>> frames{};
};

/// A drawn shape. While pressed it gives way to `overFile` or, without one, takes its pressed colours.
struct ShapeLook {
    enum class Kind { Rect, RoundedRect, Circle, Polygon };

    Kind shape = Kind::Rect;
    double cornerRadius = 4;
    double radius = 50;
    std::vector<Vec2> vertices{{-20, -25}, {20, 0}, {-20, 25}};
    DefaultAndOver<Color> fillColor;
    std::optional<DefaultAndOver<Color>> strokeColor;
    double strokeWidth = 0;
    std::optional<std::string> overFile;
    Directory baseDir = Directory::Resource;
};

/// The label alone.
struct TextOnlyLook {};

/// Without a look the button is an empty group that takes no touches.
using PushButtonLook =
    std::variant<std::monostate, SheetLook, FileLook, NineSliceLook, ShapeLook, TextOnlyLook>;

/// The picture of a push button in both its states, with its top left corner at the origin.
class PushButtonFace : public Group {
public:
    /// Null for a look that has no picture. A missing sheet, file or size is an error.
    [[nodiscard]] static std::shared_ptr<PushButtonFace> make(Textures& textures, const PushButtonLook& look,
                                                              std::optional<Size> size);

    void show(bool isOver);
    void setFillColor(const Color& color);
    /// Only a shape has a stroke.
    void setStrokeColor(const Color& color);

    /// Where the centre of a label of this width belongs.
    [[nodiscard]] Vec2 labelPosition(Align align, double labelWidth) const;
    /// The point that the offsets of extra content count from.
    [[nodiscard]] Vec2 extraOrigin() const { return extraOrigin_; }

protected:
    /// The picture on show alone counts.
    [[nodiscard]] std::optional<Bounds> measure(const Transform& transform) const override;

private:
    void build(Textures& textures, const SheetLook& look, std::optional<Size> size);
    void build(Textures& textures, const FileLook& look, std::optional<Size> size);
    void build(Textures& textures, const NineSliceLook& look, std::optional<Size> size);
    void build(Textures& textures, const ShapeLook& look, std::optional<Size> size);
    /// The pressed picture is centred on the released one, or shares its corner.
    void setPictures(std::shared_ptr<Node> released, std::shared_ptr<Node> over, bool shareCorner);

    std::shared_ptr<Node> released_;
    std::shared_ptr<Node> over_;
    Bounds labelArea_;
    double labelMiddle_ = 0;
    Vec2 extraOrigin_;
};

} // namespace mw::zm
