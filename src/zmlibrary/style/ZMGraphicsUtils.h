/// Colours or blends a whole group. A node that is no group is treated by itself.
#pragma once

#include "engine/render/Batch.h"
#include "engine/scene/Tint.h"

namespace mw::zm::ZMGraphicsUtils {

void setGroupFillColor(Node& object, const Color& color);
void setGroupFillColorNoText(Node& object, const Color& color);
/// Reaches a group's own children only.
void setGroupBlendMode(Node& object, Blend mode);

/// A tintable group whose texts keep their colours.
class TintableGroupNoText : public TintableGroup {
public:
    void setFillColor(const Color& color) override { setGroupFillColorNoText(*this, color); }
};

} // namespace mw::zm::ZMGraphicsUtils
