/*
 * Moves a set of grid layers by different shares of one movement. The frame listener, `move` and
 * `setPosition` all end in `shiftLayers`, which shifts each layer's group and then updates its
 * grid.
 */
#include "zmlibrary/controls/maps/ZMParallax.h"

#include "engine/system/EventBus.h"
#include "zmlibrary/style/StyleServices.h"
#include "zmlibrary/style/ZMStyle.h"

namespace mw::zm {

ZMParallax::ZMParallax(const StyleServices& services, Params params)
    : velocity(params.velocity), orientation(params.orientation), services_(services) {
    for (LayerParams& layer : params.layers) {
        const auto group = std::make_shared<Group>();
        insertAt(layer.zIndex, group);
        auto grid = std::make_unique<ZMGridController>(services, *group, std::move(layer.grid));
        // The group is placed before the first `update`, so the grid starts from the layer's
        // offset.
        group->setPosition(layer.layerXOffset, layer.layerYOffset);
        grid->update();
        layers_.push_back({group, std::move(grid), layer.velocityFactor});
    }
}

void ZMParallax::setPosition(double x, double y) {
    // Must be taken before the group moves, or the difference would be zero.
    const Vec2 movement = Vec2{x, y} - position();
    Group::setPosition(x, y);
    shiftLayers(movement, movement);
}

void ZMParallax::loadPosition(double x, double y) {
    for (const Layer& layer : layers_) {
        layer.grid->finish();
        layer.grid->loadCoordinate(x, y);
    }
}

void ZMParallax::start() {
    // Velocity and orientation are read anew on each frame, so a change takes effect at the next
    // one.
    frames_ = services_.engine.events().listen<FrameEvent>(
        [this](const FrameEvent&) { shiftLayers(orientation * velocity, {}); });
}

void ZMParallax::finalize() {
    stop();
    Group::finalize();
}

void ZMParallax::shiftLayers(Vec2 movement, Vec2 carried) {
    for (const auto& [group, grid, factor] : layers_) {
        // Takes back what the parent's move added: if the group moved by 100 and the factor is
        // 0.25, the layer shifts by 25 - 100 = -75 and ends up 25 further on.
        group->translate(movement.x * factor.x - carried.x, movement.y * factor.y - carried.y);
        grid->update();
    }
}

std::shared_ptr<ZMParallax> newParallax(const StyleServices& services,
                                        const StyleRef<ZMParallax::Params>& style,
                                        const StyleSheetRef& styleSheet) {
    return std::make_shared<ZMParallax>(services, services.style.getStyle(style, styleSheet, "newParallax"));
}

} // namespace mw::zm
