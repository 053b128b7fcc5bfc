/// What only native code can tell about the device, and how native views laid over the game measure.
#pragma once

#include "base/Geometry.h"

#include <optional>
#include <string>
#include <string_view>

namespace mw::zm {

struct CoreServices;

/// The maker's extension. The operations other than `getUserAgent` count only where it offers them.
class ZMNNativeInfo {
public:
    enum class Operation { AdvertisingId, DeviceId, ConvertPoint, HasAppInstalled };

    virtual ~ZMNNativeInfo() = default;

    [[nodiscard]] virtual bool offers(Operation) const { return false; }
    [[nodiscard]] virtual std::string getUserAgent() = 0;
    [[nodiscard]] virtual std::optional<std::string> getAdvertisingId() { return std::nullopt; }
    [[nodiscard]] virtual std::optional<std::string> getDeviceId() { return std::nullopt; }
    /// From the content area to its own units.
    [[nodiscard]] virtual Vec2 convertHostPointToNative(Vec2 point) { return point; }
    [[nodiscard]] virtual bool hasAppInstalled(std::string_view /*bundleId*/) { return false; }
};

/// Every answer has a fallback for a device without the extension. The scale is worked out afresh at each
/// call, from the screen as it is.
class ZMNativeInfo {
public:
    explicit ZMNativeInfo(const CoreServices& services);

    [[nodiscard]] std::string getUserAgent() const;
    [[nodiscard]] std::optional<std::string> getAdvertisingId() const;
    [[nodiscard]] std::optional<std::string> getDeviceId() const;
    [[nodiscard]] bool hasAppInstalled(std::string_view bundleId) const;

    /// Native units to a content unit, across and down.
    [[nodiscard]] Vec2 calculateHostToNativeScale() const;
    /// Sizes are multiplied by the scale, except on the second phone platform, whose views take content
    /// units.
    [[nodiscard]] Size convertHostSizeToNative(Size size) const;
    /// Points are divided by it, from the screen's corner.
    [[nodiscard]] Vec2 convertHostPointToNative(Vec2 point) const;

private:
    /// Looked for at the first question, once the host has registered its extensions.
    [[nodiscard]] ZMNNativeInfo* extension() const;
    [[nodiscard]] bool offers(ZMNNativeInfo::Operation operation) const {
        return extension() && extension()->offers(operation);
    }

    const CoreServices& services_;
    mutable std::optional<ZMNNativeInfo*> extension_;
};

} // namespace mw::zm
