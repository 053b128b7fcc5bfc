/*
 * Draws the outlines that the debug modes ask for over or in place of a finished batch. The
 * listener set up in the constructor keeps the latest DrawMode, and apply acts on it: wireframe
 * takes its outlines from the batch's own triangles, hybrid from whoever answers
 * BodyOutlinesEvent, and by default there are none, so the batch stays as it is.
 */
#include "engine/render/DebugDrawing.h"

#include "engine/scene/Shapes.h"
#include "engine/system/EventBus.h"

namespace mw {
namespace {

constexpr Color kOutlineColor = Color::hex(0x5cff8a);

std::vector<std::vector<Vec2>> trianglesOf(const Batch& batch) {
    std::vector<std::vector<Vec2>> triangles;
    for (const std::uint32_t index : batch.indices()) {
        if (triangles.empty() || triangles.back().size() == 3)
            triangles.emplace_back();
        triangles.back().push_back({batch.vertices()[index].x, batch.vertices()[index].y});
    }
    return triangles;
}

} // namespace

DebugDrawing::DebugDrawing(EventBus& events)
    : events_(events), choices_(events.listen<DrawMode>([this](DrawMode mode) { mode_ = mode; })) {}

void DebugDrawing::apply(Batch& batch) const {
    std::vector<std::vector<Vec2>> outlines;
    if (mode_ == DrawMode::Wireframe) {
        outlines = trianglesOf(batch);
        // The corners have to be copied out before this, since the picture starts anew here with
        // the same view and scale.
        batch.begin(Bounds(batch.view()), batch.pixelsPerUnit());
    } else if (mode_ == DrawMode::Hybrid) {
        events_.dispatch(BodyOutlinesEvent{outlines});
    }

    for (const std::vector<Vec2>& corners : outlines) {
        for (std::size_t corner = 0; corner < corners.size(); ++corner) {
            // The modulo joins the last corner to the first, and 1 / pixelsPerUnit is one pixel in
            // units, 0.5 at two pixels to the unit.
            Line edge({corners[corner], corners[(corner + 1) % corners.size()]}, 1 / batch.pixelsPerUnit());
            edge.setFillColor(kOutlineColor);
            edge.render(batch, {});
        }
    }
}

} // namespace mw
