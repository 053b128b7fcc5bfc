/// The bridges that tell outside services of the install and of purchases.
#pragma once

#include "engine/time/Timers.h"

#include <string>

namespace mw::zm {

struct CoreServices;

/// The maker's install-attribution extension.
class ZMNAppTracker {
public:
    virtual ~ZMNAppTracker() = default;

    virtual void init(const std::string& developerKey, const std::string& appstoreID) = 0;
    virtual bool logPurchase(const std::string& productId, double price, const std::string& currencyCode) = 0;
};

/// The maker's social-network extension.
class ZMNFacebook {
public:
    virtual ~ZMNFacebook() = default;

    virtual void registerInstall(const std::string& appId) = 0;
};

/// Reports the install to the social network on the next frame, when the device has its plug-in.
class ZMRegister {
public:
    explicit ZMRegister(const CoreServices& services);

private:
    Timer next_;
};

/// Starts the attribution extension in a release build, and logs purchases to it.
class ZMAppTracker {
public:
    /// `developerKey` is the attribution service's.
    ZMAppTracker(const CoreServices& services, const std::string& developerKey);

    /// The extension's answer; false in a debug build and without the extension.
    bool logPurchase(const std::string& productId, double price, const std::string& currencyCode) const;

    /// The product's identifier without the bundle identifier and the one character after it, wherever they
    /// are (a dot of the bundle identifier stands for any character), and at most its last 45 characters.
    [[nodiscard]] static std::string shortProductId(std::string_view productId, std::string_view bundleId);

private:
    const CoreServices& services_;
    ZMNAppTracker* extension_;
};

/// Registers the install with the social network through the maker's extension.
class ZMFBInstall {
public:
    /// `appId` is the game's on the social network.
    ZMFBInstall(const CoreServices& services, std::string appId);

    void registerInstall() const;

private:
    std::string appId_;
    ZMNFacebook* extension_;
};

} // namespace mw::zm
