/*
 * Builds the font cache, then the style factory that takes it, and offers both together with the
 * stage's services.
 */
#pragma once

#include "zmlibrary/style/StyleServices.h"
#include "zmlibrary/style/ZMStyle.h"
#include "zmlibrary/style/text/ZMBitmapText.h"

namespace mw::zm {

/// Owns the font cache and the style factory.
class StyleLayer {
public:
    explicit StyleLayer(const StageServices& stage)
        : bitmapText_(stage.engine), style_(stage, bitmapText_), services_{stage, bitmapText_, style_} {}

    [[nodiscard]] const StyleServices& services() const { return services_; }

private:
    // Declaration order is construction order: the factory needs the cache, and the bundle refers
    // to both.
    ZMBitmapText bitmapText_;
    ZMStyle style_;
    StyleServices services_;
};

} // namespace mw::zm
