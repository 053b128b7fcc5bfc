#pragma once

#include "engine/scene/Node.h"
#include "zmlibrary/core/ZMGameObject.h"

namespace mw::game {

/// The alternative to dragging: tap a tool, the origin, and then tap where it should go.
class TapInteraction final : public zm::ZMGameObject {
public:
    struct End {
        std::function<void()> onSelect;
        std::function<void()> onDeselect;
    };

    using ZMGameObject::ZMGameObject;

    void setOrigin(End origin) { origin_ = {std::move(origin)}; }
    /// Lays a touch rectangle over `area` of `object`, in front of what its parent holds so far. That keeps
    /// touches from what lies behind only while the destination is selected. For before the start.
    void setDestination(const Node& object, const Bounds& area, End destination);
    [[nodiscard]] Node& touchRect() const { return *touchRect_; }

    /// Of the origin; the tool calls it when it is touched.
    void toggleSelection();
    /// Deselects both, and tells only the origin.
    void cleanSelection();

private:
    struct Selectable {
        End end;
        bool selected = false;

        void select(bool on);
    };

    void onStart() override;

    Selectable origin_;
    Selectable destination_;
    std::shared_ptr<Node> touchRect_;
};

} // namespace mw::game
