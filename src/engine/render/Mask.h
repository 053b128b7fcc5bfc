#pragma once

#include "engine/render/Texture.h"

#include <vector>

namespace mw {

/// A grey picture that shows what lies under its white and hides what lies under its black or outside it.
class Mask {
public:
    explicit Mask(TexturePtr texture) : texture_(std::move(texture)) {}

    [[nodiscard]] const TexturePtr& texture() const { return texture_; }
    /// Centred on the origin.
    [[nodiscard]] Bounds box() const { return Bounds::around({}, texture_->size()); }
    /// Whether a touch at this point of `box` gets through.
    [[nodiscard]] bool shows(Vec2 point) const;

private:
    TexturePtr texture_;
    mutable std::vector<bool> clear_;
};

} // namespace mw
