/// The second phone platform's stand-ins for the ad extensions, and its own HTML interstitial.
#pragma once

#include "base/Signal.h"
#include "zmlibrary/monetisation/ads/AdNetworkModule.h"
#include "zmlibrary/monetisation/ads/natives/NativeAdExtension.h"
#include "zmlibrary/services/winphone/WinPhoneChannel.h"

#include <map>
#include <vector>

namespace mw::zm {

struct CoreServices;

/// How one network's events differ from another's; the table of them is in the source.
struct WinPhoneAdNetwork;

/// An ad extension whose every operation is an event named with the network's prefix.
class WinPhoneAdExtension final : public NativeAdExtension {
public:
    WinPhoneAdExtension(EventBus& events, const WinPhoneAdNetwork& network, std::string prefix);

    void init(const Json& settings) override;
    void setAutorefresh(bool enabled) override;
    void interstitialEnabled(bool enabled) override;

    void registerBlockInterface(Callback callback) override;
    void registerBannerLoadedCallback(LoadedCallback callback) override;
    void registerInterstitialLoadedCallback(InterstitialLoadedCallback callback) override;
    void registerInterstitialClosedCallback(Callback callback) override;
    void registerDidClickCallback(Callback callback) override;

    void showBanner(const BannerRequest& request) override;
    void hideBanner() override;
    void cacheInterstitial(const std::string& placement) override;
    [[nodiscard]] bool hasInterstitialReady(const std::string& placement) override;
    void showInterstitial(const std::string& placement) override;

private:
    void call(std::string_view operation) const;
    void call(std::string_view operation, const Json& payload) const;
    void listen(std::string_view event, std::function<void(const Json&)> listener);

    WinPhoneChannel channel_;
    const WinPhoneAdNetwork& network_;
    std::string prefix_;
    std::vector<Subscription> listeners_;
};

/// An interstitial network of a web page, one per id, that the native side shows.
class WPHtmlInterstitial final : public AdNetworkModule {
public:
    WPHtmlInterstitial(const CoreServices& services, std::string id);

    bool init(const Json& info, const AdCallbacks& callbacks) override;
    void prepareInterstitial(const std::string& placement, PrepareCallback callback) override;
    [[nodiscard]] PreparedAdPtr getPreparedInterstitial(const std::string&) override { return prepared_; }
    /// The page stays prepared, so every later prepare answers at once with it.
    void displayInterstitial(const PreparedAdPtr& ad, const std::string& placement) override;

private:
    [[nodiscard]] std::string pageFile() const { return id_ + ".html"; }

    const CoreServices& services_;
    std::string id_;
    std::string url_;
    PreparedAdPtr prepared_;
    PrepareCallback waiting_;
    Subscription download_;
    std::vector<std::shared_ptr<Subscription>> closings_;
};

/// Makes the ad wrappers known to the module loader.
void provideWinPhoneAds(const CoreServices& services);

} // namespace mw::zm
