/*
 * Applies a colour or a blend mode to a node or to what a group holds, finding out by casts which
 * nodes can take it.
 */
#include "zmlibrary/style/ZMGraphicsUtils.h"

#include "engine/scene/SystemText.h"
#include "zmlibrary/style/text/Text.h"

namespace mw::zm::ZMGraphicsUtils {
namespace {

void setBlend(Node& node, Blend mode) {
    // Nodes that are not `Painted` are passed over.
    if (auto* painted = dynamic_cast<Painted*>(&node))
        painted->setBlend(mode);
}

} // namespace

void setGroupFillColor(Node& object, const Color& color) {
    object.asGroup() ? tintDescendants(*object.asGroup(), color) : tint(object, color);
}

void setGroupFillColorNoText(Node& object, const Color& color) {
    const Group* group = object.asGroup();
    if (!group) {
        if (!dynamic_cast<Text*>(&object) && !dynamic_cast<SystemText*>(&object))
            tint(object, color);
        return;
    }
    // A tintable group among the children decides itself how to take the colour. `object` is not
    // tested for this, since `TintableGroupNoText` passes itself in and needs its children
    // visited.
    for (const auto& child : group->children())
        dynamic_cast<TintableGroup*>(child.get()) ? tint(*child, color)
                                                  : setGroupFillColorNoText(*child, color);
}

void setGroupBlendMode(Node& object, Blend mode) {
    setBlend(object, mode);
    if (const Group* group = object.asGroup())
        for (const auto& child : group->children())
            setBlend(*child, mode);
}

} // namespace mw::zm::ZMGraphicsUtils
