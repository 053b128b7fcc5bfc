/*
 * Builds a node as a button's look and sets its tint and scale anew on each press and release.
 */
#include "zmlibrary/controls/buttons/ButtonBasic.h"

#include "engine/scene/Tint.h"

namespace mw::zm {

ButtonBaseBasic::ButtonBaseBasic(const SkeletonServices&, Config config)
    : ButtonBase(alwaysClaiming(std::move(config.action))), contents_(insert(config.contents())),
      pressed_(config.pressedParams), released_(config.releasedParams) {
    // Must be set here, as `ButtonOf` builds the touch area from it right after this constructor.
    setTouchSize(config.size.value_or(contents_->boundsInParent().size()));
}

void ButtonBaseBasic::show(const Look& look) {
    tint(*contents_, look.color);
    contents_->setScale(look.scale.x, look.scale.y);
}

} // namespace mw::zm
