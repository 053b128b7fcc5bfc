#pragma once

#include "base/Color.h"
#include "engine/render/Batch.h"
#include "engine/scene/Node.h"

namespace mw {

/// A node with a picture of its own, which can be tinted and blended.
class Painted : public Node {
public:
    /// Multiplies the picture; white leaves it as it is.
    [[nodiscard]] const Color& fillColor() const { return fillColor_; }
    virtual void setFillColor(const Color& color) { fillColor_ = color; }

    [[nodiscard]] Blend blend() const { return material_.blend; }
    void setBlend(Blend blend) { material_.blend = blend; }

protected:
    Material material_;

private:
    Color fillColor_;
};

} // namespace mw
