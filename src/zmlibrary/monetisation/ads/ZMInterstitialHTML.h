/// An interstitial of the older module form: a web page fetched from an address and shown over the whole
/// screen, whose links count as clicks and open in the system browser.
#pragma once

#include "base/JsonFwd.h"
#include "base/Signal.h"
#include "zmlibrary/monetisation/ads/AdTimers.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mw {
class Group;
class Node;
class WebPopup;
} // namespace mw

namespace mw::zm {

struct AnalyticsServices;

/// A page is fetched again for every show that finds none cached, and the cached one serves every show until
/// the next `cacheScreen`. The page may load only itself: every other address closes it as clicked.
class ZMInterstitialHTML {
public:
    static constexpr std::string_view kModulePath = "zmlibrary.ZMAds.Modules.ZMInterstitialHTML";
    static constexpr std::string_view kPageFile = "interstitialHTML.html";

    explicit ZMInterstitialHTML(const AnalyticsServices& services);
    ~ZMInterstitialHTML();

    /// `networkParams` gives `requestUrl`, `requestType` ("GET", the default, or "POST") and `requestParams`.
    void init(const Json& networkParams, std::function<void()> didClick, std::function<void()> didClose);
    /// The callback hears whether a page is shown.
    void showInterstitial(const std::string& screen, std::function<void(bool loaded)> loadedAdCallback);
    void interstitialEnabled(bool enabled) { enabled_ = enabled; }
    void cacheScreen(const std::string& screen);

    /// A value as the query of a GET carries it.
    [[nodiscard]] static std::string escape(std::string_view value);

private:
    using Page = std::function<void(std::optional<std::string> page)>;

    void fetch(Page page);
    bool keep(const std::string& page);
    void show();
    void close(bool clicked);

    const AnalyticsServices& services_;
    std::string url_;
    bool post_ = false;
    std::vector<std::pair<std::string, std::string>> params_;
    bool enabled_ = true;
    bool cached_ = false;
    std::function<void()> didClick_;
    std::function<void()> didClose_;

    std::weak_ptr<Group> shown_;
    std::weak_ptr<WebPopup> popup_;
    std::weak_ptr<Node> closeButton_;
    Subscription request_;
    AdTimers timers_;
};

} // namespace mw::zm
