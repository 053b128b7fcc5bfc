/// Web pages inside the game: text, pictures, links and scrolling.
#pragma once

#include "engine/net/Url.h"
#include "engine/render/Texture.h"
#include "engine/scene/Group.h"

#include <map>

namespace mw {

class Engine;
class PageLayout;
class Rect;
class ScrollView;
struct HttpReply;
struct StoredFile;

/// An address that is about to load, or one that has failed to.
struct PageRequest {
    static constexpr int kCancelled = -999;
    static constexpr int kUnreachable = -1009;
    /// The page arrived but cannot be shown.
    static constexpr int kCannotParse = -1017;

    std::string url;
    /// One of the above, or the server's status.
    std::optional<int> errorCode;
};

/// Shows "http", "https" and shipped "resource" pages, and a stored file when it is told to.
///
/// Only a shipped page can reach the game's resources, and no page can reach any other file: such a link,
/// redirect, picture or stylesheet is dropped before even the listener hears of it.
class WebView : public Group {
public:
    struct Options {
        /// In the parent's coordinates.
        Bounds area;
        /// White behind a page that has no colour of its own.
        bool hasBackground = true;
        /// Chooses among the translations of a shipped page.
        std::string language;
        /// Asked before every page loads, redirects included; false keeps it from loading. Also hears of
        /// every page that fails. It may remove the view.
        std::function<bool(const PageRequest&)> listener;
    };

    WebView(Engine& engine, Options options);
    ~WebView() override;

    /// The page that is shown stays until the new one has arrived.
    void request(std::string_view url);
    void request(const StoredFile& file);

protected:
    virtual bool ask(const PageRequest& request);
    void finalize() override;

private:
    /// A picture or a stylesheet of the page.
    struct Asset {
        std::string text;
        TexturePtr picture;
        Subscription arrival;
    };

    void follow(const Url& from, const Url& link, int redirects = 0);
    void load(const Url& url, int redirects);
    void onReply(const Url& url, const HttpReply& reply, int redirects);
    void show(Url address, std::string html);
    void layOut();

    /// Null for what the page may not have. `isNew` is set at the first call for an address.
    [[nodiscard]] Asset* assetAt(const Url& url, bool& isNew);
    [[nodiscard]] std::string stylesheet(const Url& url);
    [[nodiscard]] TexturePtr picture(const Url& url);

    Engine& engine_;
    Options options_;
    std::shared_ptr<Rect> backdrop_;
    std::shared_ptr<ScrollView> scroll_;

    Url address_;
    std::string html_;
    std::map<std::string, Asset> assets_;
    std::unique_ptr<PageLayout> layout_;
    Subscription loading_;
};

/// A web view above the whole game. It closes when its listener answers false, and on the back key.
/// `removeSelf` closes it from outside.
class WebPopup final : public WebView {
public:
    /// `onDismiss` hears of the back key. Request a page of what this answers.
    static std::shared_ptr<WebPopup> open(Engine& engine, Options options,
                                          std::function<void()> onDismiss = {});

    using WebView::WebView;

private:
    bool ask(const PageRequest& request) override;
    void finalize() override;

    Subscription keys_;
};

} // namespace mw
