/*
 * Puts one image in the view, from its whole sheet or from a sheet of chosen frames.
 */
#include "game/Avatar/AvatarImage.h"

#include "engine/scene/Group.h"
#include "engine/scene/Image.h"

namespace mw::game {

void AvatarImage::fillView(Group& view) {
    if (!sheetFrames_)
        return static_cast<void>(view.insert(style_.newImage(imageStyle_)));
    // A copy, so that imageStyle_ keeps naming the whole sheet.
    zm::ImageParams params = imageStyle_;
    params.imageSheet = style_.getSheetOfFrames(imageStyle_.imageSheet, *sheetFrames_);
    view.insert(style_.newImage(params));
}

} // namespace mw::game
