/*
 * Tells whether a touch passes a grey picture, by reducing the picture once to a bit for each
 * pixel and looking up the one under the point.
 */
#include "engine/render/Mask.h"

#include "engine/render/Bitmap.h"

namespace mw {

bool Mask::shows(Vec2 point) const {
    if (!box().contains(point))
        return false;
    const auto [width, height] = texture_->pixels();
    // Filled at the first touch within the box; if the picture can't be fetched or differs in
    // size, the bits stay false and nothing gets through.
    if (clear_.empty()) {
        clear_.resize(static_cast<std::size_t>(width) * height);
        if (const Result<Bitmap> bitmap = texture_->fetch(); bitmap && bitmap->size == texture_->pixels())
            for (std::size_t at = 0; at < clear_.size(); ++at)
                clear_[at] = bitmap->bytes[4 * at] >= 128;
    }
    const Vec2 pixel = (point - box().topLeft()) * texture_->density();
    return clear_[std::min(static_cast<int>(pixel.y), height - 1) * width +
                  std::min(static_cast<int>(pixel.x), width - 1)];
}

} // namespace mw
