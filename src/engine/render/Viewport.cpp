/*
 * Fits the content area to the screen's pixels once, in the constructor, so that the scale queries
 * need only the stored results.
 */
#include "engine/render/Viewport.h"

#include <utility>

namespace mw {

Viewport::Viewport(PixelSize pixels, ContentArea area) : pixels_(pixels), content_{area.width, area.height} {
    if (pixels.width > pixels.height)
        std::swap(content_.width, content_.height);

    Size visible = content_;
    // On 640 by 1136 pixels, 320 by 480 units keep their width and see 568 units of height, from
    // -44 to 524.
    if (area.scale == ContentArea::Scale::Letterbox) {
        if (pixels.width * content_.height > pixels.height * content_.width)
            visible.width = content_.height * pixels.width / pixels.height;
        else
            visible.height = content_.width * pixels.height / pixels.width;
    }
    screen_ = Bounds::around(contentCenter(), visible);
}

Viewport::ImageScale Viewport::imageScale() const {
    if (pixelsPerUnit() >= 4)
        return {"-ipadhd", 4};
    return pixelsPerUnit() >= 1.5 ? ImageScale{"-ipad", 2} : ImageScale{"", 1};
}

} // namespace mw
