/*
 * Picks the virtual screen from the platform and from the height-to-width ratio of the pixels.
 */
#include "zmlibrary/core/AppContentConfig.h"

#include "zmlibrary/core/ZMDevices.h"

namespace mw::zm {
namespace {

constexpr ContentArea kStandardArea{320, 480, ContentArea::Scale::Letterbox};
constexpr ContentArea kTelevisionArea{270, 480, ContentArea::Scale::Letterbox};
constexpr double kTallScreenRatio = 1.77;
constexpr double kTallestHeight = 568;

} // namespace

ContentArea AppContentConfig::areaFor(PixelSize pixels, const ZMDevices& platform) {
    if (platform.tvOS)
        return kTelevisionArea;
    const double ratio = static_cast<double>(pixels.height) / pixels.width;
    if (ratio <= kTallScreenRatio)
        return kStandardArea;
    // At 640 by 960 the ratio of 1.5 keeps the standard area; at 1080 by 1920 it is about 1.778,
    // and 320 × 1.778 ≈ 569 is cut to 568.
    return {kStandardArea.width, std::min(kTallestHeight, kStandardArea.width * ratio),
            ContentArea::Scale::ZoomStretch};
}

} // namespace mw::zm
