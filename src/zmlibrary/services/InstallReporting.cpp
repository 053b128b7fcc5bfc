/*
 * Passes installs and purchases on to native extensions through three independent bridges. Each
 * looks up its extension or plug-in once, in its constructor, so one that is installed later goes
 * unnoticed. Where the lookup finds nothing, the bridge stays usable: its calls do nothing or
 * answer false.
 */
#include "zmlibrary/services/InstallReporting.h"

#include "engine/native/Extensions.h"
#include "zmlibrary/core/CoreServices.h"
#include "zmlibrary/core/ZMBuildSettingsInfo.h"
#include "zmlibrary/services/social/SocialNetworkPlugin.h"

namespace mw::zm {
namespace {

constexpr std::size_t kLongestProductId = 45;

/// Prints which one is missing, as `module`.
template <class Extension>
Extension* extensionNamed(const CoreServices& services, std::string_view module, std::string_view name) {
    auto* const extension = services.engine.extensions().find<Extension>();
    if (!extension)
        services.engine.console().print(std::string(module) + " :: Warning :: The native extension " +
                                        std::string(name) + " is missing.");
    return extension;
}

// `at` must not be past the end of `text`, or the unsigned subtraction would wrap round. A dot in
// `pattern` fits any character, so "a.b" matches "axb".
bool matchesAt(std::string_view text, std::size_t at, std::string_view pattern) {
    if (text.size() - at < pattern.size())
        return false;
    for (std::size_t index = 0; index < pattern.size(); ++index)
        if (pattern[index] != '.' && pattern[index] != text[at + index])
            return false;
    return true;
}

} // namespace

ZMRegister::ZMRegister(const CoreServices& services) {
    // The plug-in is captured by value, so the delayed call uses nothing of this object.
    if (const auto plugin = SocialNetworkPlugin::find(services))
        next_ = services.engine.timers().after(0ms, [plugin] { plugin->publishInstall(); });
}

// In a debug build extension_ stays null even where the extension is installed, which keeps test
// purchases out of logPurchase as well.
ZMAppTracker::ZMAppTracker(const CoreServices& services, const std::string& developerKey)
    : services_(services),
      extension_(services.config.debug ? nullptr : services.engine.extensions().find<ZMNAppTracker>()) {
    if (extension_)
        extension_->init(developerKey, services.config.appstoreID);
}

bool ZMAppTracker::logPurchase(const std::string& productId, double price,
                               const std::string& currencyCode) const {
    return extension_ &&
           extension_->logPurchase(shortProductId(productId, services_.build.bundleId), price, currencyCode);
}

std::string ZMAppTracker::shortProductId(std::string_view productId, std::string_view bundleId) {
    std::string kept;
    for (std::size_t at = 0; at < productId.size();) {
        // With the one character that follows it.
        if (!bundleId.empty() && productId.size() - at > bundleId.size() &&
            matchesAt(productId, at, bundleId)) {
            at += bundleId.size() + 1;
        } else {
            kept.push_back(productId[at]);
            ++at;
        }
    }
    // Cuts from the front, since the end is what tells products of one family apart: 50 characters
    // lose their first 5.
    return kept.size() > kLongestProductId ? kept.substr(kept.size() - kLongestProductId) : kept;
}

ZMFBInstall::ZMFBInstall(const CoreServices& services, std::string appId)
    : appId_(std::move(appId)),
      extension_(extensionNamed<ZMNFacebook>(services, "ZMFBInstall", "ZMNFacebook")) {}

void ZMFBInstall::registerInstall() const {
    if (extension_)
        extension_->registerInstall(appId_);
}

} // namespace mw::zm
