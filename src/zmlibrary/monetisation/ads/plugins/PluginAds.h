/// Two ad networks over published engine-side components in place of the maker's extensions: Leadbolt's
/// interstitials, which hold the back key while they are up, and PubNative's native ads, an icon each.
#pragma once

#include "base/Signal.h"
#include "engine/scene/Group.h"
#include "zmlibrary/monetisation/ads/AdNetworkModule.h"
#include "zmlibrary/monetisation/ads/AdTimers.h"

#include <map>
#include <vector>

namespace mw::zm {

struct AnalyticsServices;
class ZMNativeInfo;

/// The engine's ad plug-in of the Leadbolt network; a port installs it among the engine's extensions.
class LeadboltPlugin {
public:
    /// "onModuleCached", "onModuleLoaded", "onModuleClosed" or "onModuleFailed".
    using Listener = std::function<void(const std::string& phase)>;

    virtual ~LeadboltPlugin() = default;
    virtual void start(const std::string& apiKey, Listener listener) = 0;
    virtual void loadModuleToCache(const std::string& kind) = 0;
    virtual void loadModule(const std::string& kind) = 0;
};

/// The network's published client of its native-ad interface: it adds device facts of its own, asks the
/// network, downloads each ad's pictures into the caches folder and answers once.
class NativeAdRequests {
public:
    struct Ad {
        /// In the caches folder.
        std::string iconFile;
        std::function<void()> open;
        std::function<void()> confirmImpression;
    };
    struct Answer {
        std::optional<std::string> error;
        std::vector<Ad> ads;
    };
    /// In the order they were set.
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    virtual ~NativeAdRequests() = default;
    virtual void request(const Parameters& parameters, std::function<void(const Answer&)> listener) = 0;
};

/// One ad of the plug-in at a time. Its close is reported also when the ad fails after it was asked to show,
/// so the interstitial manager never waits for it.
class ZMLeadbolt final : public AdNetworkModule {
public:
    explicit ZMLeadbolt(const AnalyticsServices& services);

    bool init(const Json& info, const AdCallbacks& callbacks) override;
    [[nodiscard]] bool isAvailable() const override { return plugin_ != nullptr; }
    void prepareInterstitial(const std::string& placement, PrepareCallback callback) override;
    [[nodiscard]] PreparedAdPtr getPreparedInterstitial(const std::string&) override { return stored_; }
    void displayInterstitial(const PreparedAdPtr& ad, const std::string& placement) override;

private:
    void onEvent(const std::string& phase);

    const AnalyticsServices& services_;
    LeadboltPlugin* plugin_;
    bool started_ = false;
    PreparedAdPtr stored_;
    bool displaying_ = false;
    PrepareCallback loaded_;
    std::function<void()> close_ = [] {};
    AdTimers timers_;
};

/// The icon of a native ad, placed by its top left corner.
class NativeAdIcon final : public Group {
public:
    explicit NativeAdIcon(std::function<void()> open) : open_(std::move(open)) {}

    /// Opens the ad's click address in the system browser.
    void open() const { open_(); }
    [[nodiscard]] std::shared_ptr<Node> image() const { return image_.lock(); }

private:
    friend class ZMPubNative;

    std::function<void()> open_;
    std::weak_ptr<Node> image_;
};

/// Asks for one ad at a time, for placements that the network's settings give an icon size.
class ZMPubNative final : public AdNetworkModule {
public:
    ZMPubNative(const AnalyticsServices& services, const ZMNativeInfo& nativeInfo);

    /// The first call's settings stand.
    bool init(const Json& info, const AdCallbacks& callbacks) override;
    void prepareNative(const std::string& placement, PrepareCallback callback) override;
    /// A `NativeAdIcon`; showing it confirms the impression.
    [[nodiscard]] std::shared_ptr<Node> createNative(const PreparedAdPtr& ad, const std::string& placement,
                                                     const Json& params) override;

    /// What a request for the placement asks; nothing when the placement has no icon size.
    [[nodiscard]] std::optional<NativeAdRequests::Parameters>
    parametersFor(const std::string& placement) const;

private:
    struct Placement {
        Size iconSize;
        std::vector<std::pair<std::string, std::string>> parameters;
    };

    const AnalyticsServices& services_;
    const ZMNativeInfo& nativeInfo_;
    bool started_ = false;
    std::string appToken_;
    std::map<std::string, Placement, std::less<>> placements_;
    AdTimers timers_;
};

/// Makes both known to the module loader.
void providePluginAds(const AnalyticsServices& services, const ZMNativeInfo& nativeInfo);

} // namespace mw::zm
