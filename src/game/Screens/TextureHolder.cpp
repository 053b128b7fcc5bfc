/*
 * Stacks the parts of the strip along Y: a row of images, a plain rectangle if height is left
 * over, and a flipped row if asked for.
 */
#include "game/Screens/TextureHolder.h"

#include "zmlibrary/style/ZMStyle.h"

namespace mw::game {

TextureHolder::TextureHolder(const zm::ZMStyle& style, const Config& config) {
    const auto addRow = [&] {
        return insert(style.newTiledTexturedImage({.image = {config.image.name},
                                                   .width = config.width,
                                                   .height = config.image.height,
                                                   .tileWidth = config.image.width,
                                                   .tileHeight = config.image.height,
                                                   .yTextureWrapMode = Wrap::ClampToEdge}));
    };
    const double rowsHeight = config.image.height * (config.mirrored ? 2 : 1);
    // With mirrored images 20 high, a height of 100 leaves 60 for the rectangle. A height of 30
    // would leave -10, which becomes 0, and the strip is then 40 high.
    const double plainHeight = std::max(config.height - rowsHeight, 0.0);

    std::vector<std::shared_ptr<Rect>> parts{addRow()};
    if (plainHeight > 0)
        parts.push_back(add<Rect>(Size{config.width, plainHeight}));
    // Added last, because the order in the list is the order along Y.
    if (config.mirrored)
        parts.emplace_back(addRow())->setYScale(-1);

    for (const auto& part : parts)
        part->setFillColor(config.color);
    zm::distributeAlongAxis(parts, {.coordinate = zm::Axis::Y, .segmentSize = rowsHeight + plainHeight});
}

} // namespace mw::game
