/// Pictures from files and from the frames of a sheet.
#pragma once

#include "engine/scene/Painted.h"

namespace mw {

/// A picture within a sheet, in content units.
struct SheetFrame {
    /// Where its pixels lie in the sheet.
    Bounds area;
    /// The size of the picture before its empty margins were trimmed; absent when it has all of them.
    std::optional<Size> sourceSize;
    /// Where the kept pixels lie within that picture.
    Vec2 sourceOffset;

    [[nodiscard]] Size size() const { return sourceSize.value_or(area.size()); }
};

struct ImageSheet {
    TexturePtr texture;
    /// The size of the whole sheet in the units of its frames.
    Size size;
    std::vector<SheetFrame> frames;
};

using ImageSheetPtr = std::shared_ptr<const ImageSheet>;

/// A trimmed frame is drawn at its offset, and measured, anchored and touched by its untrimmed box.
class Image : public Painted {
public:
    /// As large as the texture unless a size is given.
    explicit Image(TexturePtr texture, std::optional<Size> size = {});
    /// `frame` counts from 0; one that the sheet lacks is an error.
    Image(ImageSheetPtr sheet, std::size_t frame, std::optional<Size> size = {});

    [[nodiscard]] std::optional<Bounds> box() const override { return Bounds::around({}, size_); }
    void setWidth(double width) override { resize({width, size_.height}); }
    void setHeight(double height) override { resize({size_.width, height}); }
    /// The size of the kept pixels alone.
    [[nodiscard]] Size trimSize() const { return ink_.size(); }

protected:
    /// Shows another frame of the sheet at its own size.
    void showFrame(std::size_t frame);
    void draw(Batch& batch, const DrawState& state) const override;

private:
    void resize(Size size);

    /// Held so that a cache of sheets sees that it is in use.
    ImageSheetPtr sheet_;
    const SheetFrame* frame_ = nullptr;
    Size size_;
    Bounds ink_;
    Bounds uv_ = Batch::kWholeTexture;
};

} // namespace mw
