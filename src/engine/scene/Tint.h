/// Tinting nodes of any kind. A plain group takes no tint, so what it holds keeps its own colours.
#pragma once

#include "base/Color.h"
#include "engine/scene/Group.h"

namespace mw {

/// A group that takes a tint, and passes it on to whatever it holds at that moment.
class TintableGroup : public Group {
public:
    virtual void setFillColor(const Color& color);
};

/// Sets the fill colour of a painted node or a tintable group; any other node is left as it is.
void tint(Node& node, const Color& color);

/// Tints everything in a group, however deep. A tintable group in it decides for itself how.
void tintDescendants(Group& group, const Color& color);

} // namespace mw
