/*
 * Draws one quad from a whole texture or from a sheet's frame. Choosing a frame sets the texture
 * box and then the size, and each change of size works out anew where the kept pixels lie within
 * the full box.
 */
#include "engine/scene/Image.h"

namespace mw {

Image::Image(TexturePtr texture, std::optional<Size> size) {
    if (!texture)
        throw Error("ERROR : Image : new - no texture");
    material_.texture = std::move(texture);
    resize(size.value_or(material_.texture->size()));
}

Image::Image(ImageSheetPtr sheet, std::size_t frame, std::optional<Size> size) : sheet_(std::move(sheet)) {
    if (!sheet_)
        throw Error("ERROR : Image : new - no sheet");
    material_.texture = sheet_->texture;
    showFrame(frame);
    if (size)
        resize(*size);
}

void Image::showFrame(std::size_t frame) {
    if (frame >= sheet_->frames.size())
        throw Error("ERROR : Image : the sheet has no frame " + std::to_string(frame));
    // Points into the sheet's own list, which stays alive because the image holds the sheet.
    frame_ = &sheet_->frames[frame];
    uv_ = Transform{.a = 1 / sheet_->size.width, .d = 1 / sheet_->size.height}.apply(frame_->area);
    resize(frame_->size());
}

void Image::resize(Size size) {
    size_ = size;
    ink_ = Bounds::around({}, size);
    if (frame_ && frame_->sourceSize) {
        // A 100 wide source shown 200 wide stretches by 2, so pixels kept from offset 10 start at
        // -100 + 20 = -80.
        const Vec2 stretch{size.width / frame_->sourceSize->width, size.height / frame_->sourceSize->height};
        ink_ = Transform::compose(ink_.topLeft(), stretch, 0)
                   .apply(Bounds::at(frame_->sourceOffset, frame_->area.size()));
    }
}

void Image::draw(Batch& batch, const DrawState& state) const {
    batch.quad(material_, state, ink_, uv_, fillColor());
}

} // namespace mw
