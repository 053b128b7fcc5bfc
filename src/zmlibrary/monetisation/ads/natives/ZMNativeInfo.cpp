/*
 * Answers questions about the device and converts sizes and points for native views, turning to
 * the host's extension where it can help and to engine and platform data otherwise. The extension
 * is found by a lazy lookup whose result is kept, so even the const methods may fill that cache.
 * Identifiers and the installed-app check go through `offers`, which covers both a missing
 * extension and an operation that it lacks. The size and point conversions share one scale.
 */
#include "zmlibrary/monetisation/ads/natives/ZMNativeInfo.h"

#include "engine/native/Extensions.h"
#include "engine/render/Viewport.h"
#include "zmlibrary/core/CoreServices.h"

namespace mw::zm {
namespace {

using Operation = ZMNNativeInfo::Operation;

constexpr std::string_view kAndroidUserAgent =
    "Mozilla/5.0 (Linux; U; Android 2.2; en-us; Nexus One Build/FRF91) AppleWebKit/533.1 (KHTML, like Gecko) "
    "Version/4.0 Mobile Safari/533.1";
constexpr std::string_view kOtherUserAgent =
    "Mozilla/5.0 (iPhone; U; CPU iPhone OS 4_2 like Mac OS X; en) AppleWebKit/533.17.9 (KHTML, like Gecko) "
    "Version/5.0.2 Mobile/8F190 Safari/6533.18.5";
/// Below this many content units to a pixel an iPad has a retina screen.
constexpr double kRetinaContentScale = 0.3;
/// The density at which Android's views measure in pixels.
constexpr double kBaseDensity = 160;

} // namespace

ZMNativeInfo::ZMNativeInfo(const CoreServices& services) : services_(services) {}

// The outer optional records whether the search has been made, the inner pointer what it found. A
// null pointer is thus a remembered miss: later calls return it without searching again, and the
// console line is printed once per object.
ZMNNativeInfo* ZMNativeInfo::extension() const {
    if (!extension_) {
        extension_ = services_.engine.extensions().find<ZMNNativeInfo>();
        if (!*extension_)
            services_.engine.console().print("Host Enterprise: ZMNNativeInfo missing.");
    }
    return *extension_;
}

std::string ZMNativeInfo::getUserAgent() const {
    // Without the extension nobody has asked the system, so its Android text would be no truer.
    if (!extension())
        return std::string(kOtherUserAgent);
    std::string agent = extension()->getUserAgent();
    // An extension that answers with an empty text is treated as having no answer.
    if (agent.empty())
        agent = services_.platform.android ? kAndroidUserAgent : kOtherUserAgent;
    return agent;
}

std::optional<std::string> ZMNativeInfo::getAdvertisingId() const {
    return offers(Operation::AdvertisingId) ? extension()->getAdvertisingId() : std::nullopt;
}

std::optional<std::string> ZMNativeInfo::getDeviceId() const {
    if (offers(Operation::DeviceId))
        return extension()->getDeviceId();
    if (services_.platform.ios)
        return services_.engine.device().deviceId;
    return std::nullopt;
}

bool ZMNativeInfo::hasAppInstalled(std::string_view bundleId) const {
    return offers(Operation::HasAppInstalled) && extension()->hasAppInstalled(bundleId);
}

Vec2 ZMNativeInfo::calculateHostToNativeScale() const {
    const ZMDevices& platform = services_.platform;
    const Viewport& viewport = services_.engine.viewport();
    const Device& device = services_.engine.device();
    Vec2 scale{1, 1};
    // An iOS device that is not a tablet skips this and keeps {1, 1}.
    if (platform.tablet || !platform.ios)
        scale = {viewport.screen().width() / viewport.pixels().width,
                 viewport.screen().height() / viewport.pixels().height};
    if (platform.iPad && scale.x < kRetinaContentScale)
        scale = scale * 2;
    // With 320 content units over 1280 pixels the scale is 0.25 so far. A width of 4 inches makes
    // 320 pixels to the inch, twice the base density, so the result is 0.5. Without a known width
    // the step is skipped.
    if (platform.android && device.widthInInches)
        scale = scale * (device.pixels.width / *device.widthInInches / kBaseDensity);
    return scale;
}

Size ZMNativeInfo::convertHostSizeToNative(Size size) const {
    if (services_.platform.winphone)
        return size;
    const Vec2 scale = calculateHostToNativeScale();
    return {size.width * scale.x, size.height * scale.y};
}

Vec2 ZMNativeInfo::convertHostPointToNative(Vec2 point) const {
    // An extension that offers the conversion gets the point untouched: neither the scale nor the
    // screen's corner is applied here.
    if (offers(Operation::ConvertPoint))
        return extension()->convertHostPointToNative(point);
    const Vec2 scale = calculateHostToNativeScale();
    return {(point.x - services_.screen.screenLeft) / scale.x,
            (point.y - services_.screen.screenTop) / scale.y};
}

} // namespace mw::zm
