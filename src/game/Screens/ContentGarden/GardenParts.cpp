/*
 * Makes small parts that the garden's objects share: hidden touch areas, a test that tells a drag
 * from a tap, and emitter settings with paths in the garden's folder.
 */
#include "game/Screens/ContentGarden/GardenParts.h"

#include "engine/scene/Shapes.h"
#include "game/Screens/ContentGarden/GardenStylesheet.h"

#include <fmt/core.h>

namespace mw::game {

std::shared_ptr<Node> addTouchRect(Group& group, const Bounds& area) {
    auto rect = group.add<Rect>(area);
    rect->setVisible(false);
    rect->setHitTestable(true);
    return rect;
}

bool hasStrayed(const TouchEvent& event, double distance) {
    const Vec2 way = event.position - event.start;
    // With a distance of 4, a move of (3, 3) has not strayed, though its diagonal is longer than
    // 4.
    return std::max(std::abs(way.x), std::abs(way.y)) > distance;
}

zm::EmitterConfig gardenEmitter(std::string_view name) {
    return {.filePath = fmt::format("{}{}.json", GardenStylesheet::kFolder, name),
            .assetsPath = GardenStylesheet::kFolder};
}

} // namespace mw::game
