#pragma once

#include "base/Color.h"
#include "engine/scene/Group.h"

#include <string>

namespace mw::zm {
class ZMStyle;
}

namespace mw::game {

/// A strip, centred on its origin: a row of one repeated image, and plain colour for the rest of its height.
class TextureHolder final : public Group {
public:
    struct Config {
        struct {
            std::string name;
            double width = 0;
            double height = 0;
        } image;
        double width = 0;
        /// It is never lower than its rows of images.
        double height = 0;
        /// Ends with a second row, upside down.
        bool mirrored = false;
        /// Also tints the images.
        Color color;
    };

    TextureHolder(const zm::ZMStyle& style, const Config& config);
};

} // namespace mw::game
