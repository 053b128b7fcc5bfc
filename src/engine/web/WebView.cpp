/*
 * Shows web, shipped and stored pages in a scrolling area and follows their links. An address goes
 * from request() or follow() through load() and onReply() to show(), which keeps the page's text
 * and address and has layOut() build and paint it. Layout asks for style sheets and pictures;
 * those from the web are answered empty at first, and each arrival lays the kept text out again.
 * The listener is consulted through ask() before a page is loaded and told of failures the same
 * way. WebPopup adds closing by the back key or by a refusal.
 */
#include "engine/web/WebView.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/native/Popups.h"
#include "engine/net/Http.h"
#include "engine/render/Textures.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Shapes.h"
#include "engine/system/Digest.h"
#include "engine/web/PageLayout.h"
#include "engine/web/ShippedPages.h"
#include "engine/widgets/ScrollView.h"

namespace mw {
namespace {

constexpr int kMostRedirects = 8;
constexpr std::size_t kMostAssets = 64;
constexpr int kNotFound = 404;

// Pages cannot lead to local files, and only shipped pages can lead to shipped ones. This holds
// for links, redirects, style sheets and pictures alike.
bool mayReach(const Url& page, const Url& target) {
    return target.scheme != "file" && (!isShipped(target) || isShipped(page));
}

} // namespace

WebView::WebView(Engine& engine, Options options)
    : engine_(engine), options_(std::move(options)), backdrop_(add<Rect>(options_.area)),
      scroll_(add<ScrollView>(
          engine, ScrollView::Options{.placement = {.left = options_.area.xMin, .top = options_.area.yMin},
                                      .size = options_.area.size(),
                                      .horizontalScrollDisabled = true,
                                      .hideBackground = true})) {
    // Clear until a page has arrived, so that a dark one does not begin with a white flash.
    backdrop_->setFillColor(kTransparent);
    swallowInput();
    onTap([this](const TapEvent& tap) {
        // The link and the address passed on are copies, because the listener may show another
        // page while follow() runs and so replace layout_ and address_.
        if (const auto link =
                layout_ ? layout_->linkAt(scroll_->content().contentToLocal(tap.position)) : std::nullopt)
            follow(Url(address_), *link);
        return true;
    }).detach();
}

WebView::~WebView() = default;

void WebView::finalize() {
    // The callbacks of these requests hold this view, so they are let go before the base is
    // finalized.
    loading_.reset();
    assets_.clear();
    Group::finalize();
}

bool WebView::ask(const PageRequest& request) {
    // The listener may remove the view while it answers, which counts as a refusal. After a false,
    // callers must leave the view alone.
    return (!options_.listener || options_.listener(request)) && !isRemoved();
}

void WebView::request(std::string_view url) {
    if (!ask({std::string(url)}))
        return;
    if (const Url address = Url::parse(url); address.isWeb() || isShipped(address))
        load(address, 0);
    else
        ask({std::string(url), PageRequest::kUnreachable});
}

void WebView::request(const StoredFile& file) {
    const std::string url = fileUrl(engine_.files().path(file.filename, file.baseDir).value_or(""));
    if (!ask({url}))
        return;
    // Gives up a page still on its way, which would otherwise replace this one when it arrived.
    loading_.reset();
    if (auto html = engine_.files().read(file.filename, file.baseDir))
        show(Url::parse(url), *std::move(html));
    else
        ask({url, kNotFound});
}

void WebView::follow(const Url& from, const Url& link, int redirects) {
    // The order matters: the listener is not asked about forbidden targets, but does hear of links
    // that cannot be loaded here, such as mailto ones.
    if (mayReach(from, link) && ask({link.text()}) && (link.isWeb() || isShipped(link)))
        load(link, redirects);
}

void WebView::load(const Url& url, int redirects) {
    const auto shipped = findShipped(engine_.files(), url, options_.language);
    // The file that was found becomes the page's address, so relative links start from its
    // language folder.
    const Url source = shipped ? Url::parse(std::string(Http::kResourceScheme) + *shipped) : url;
    loading_ = engine_.http().request(
        {.url = source.text(), .followRedirects = false},
        [this, source, redirects](const HttpReply& reply) { onReply(source, reply, redirects); });
}

void WebView::onReply(const Url& url, const HttpReply& reply, int redirects) {
    if (reply.ok())
        show(url, reply.body);
    else if (!reply.location.empty() && redirects < kMostRedirects)
        follow(url, url.resolve(reply.location), redirects + 1);
    else
        ask({url.text(), reply.isError ? PageRequest::kUnreachable : reply.status});
}

void WebView::show(Url address, std::string html) {
    // A refused page leaves the one before it in place.
    if (PageLayout::nestsTooDeeply(html)) {
        ask({address.text(), PageRequest::kCannotParse});
        return;
    }
    address_ = std::move(address);
    html_ = std::move(html);
    // Assets belong to one page: clearing them drops their requests and makes room under the
    // limit. The address must be set by now, as layOut() checks assets against it.
    assets_.clear();
    layOut();
    // Done here and not in layOut(), so that a late picture does not throw the reader back to the
    // top.
    scroll_->scrollToPosition({.y = 0, .time = 0ms});
}

void WebView::layOut() {
    const Size window = options_.area.size();
    layout_ = std::make_unique<PageLayout>(
        engine_.fonts(), html_, address_, window,
        PageLayout::Sources{.stylesheet = [this](const Url& url) { return stylesheet(url); },
                            .picture = [this](const Url& url) { return picture(url); }});

    Group& page = scroll_->content();
    page.removeAll();
    backdrop_->setFillColor(layout_->paint(page).value_or(options_.hasBackground ? kWhite : kTransparent));
    scroll_->setScrollHeight(layout_->height());
}

WebView::Asset* WebView::assetAt(const Url& url, bool& isNew) {
    isNew = !assets_.contains(url.text());
    // Once the limit is reached, known assets are still answered and only new ones refused.
    if (!mayReach(address_, url) || (isNew && assets_.size() >= kMostAssets))
        return nullptr;
    return &assets_[url.text()];
}

std::string WebView::stylesheet(const Url& url) {
    bool isNew = false;
    Asset* const asset = assetAt(url, isNew);
    if (!asset)
        return {};
    if (isNew && url.isWeb()) {
        // The callback holds a bare pointer to the entry that owns its request, so the entry must
        // stay in place until it is erased.
        asset->arrival = engine_.http().request({.url = url.text()}, [this, asset](const HttpReply& reply) {
            if (!reply.ok())
                return;
            asset->text = reply.body;
            layOut();
        });
    } else if (const auto name = isNew ? findShipped(engine_.files(), url) : std::nullopt) {
        asset->text = engine_.files().read(*name).value_or("");
    }
    // A repeated question gets what is there so far, even after a failure, so each address is
    // fetched once a page.
    return asset->text;
}

TexturePtr WebView::picture(const Url& url) {
    bool isNew = false;
    Asset* const asset = assetAt(url, isNew);
    if (!asset)
        return nullptr;
    if (isNew && url.isWeb()) {
        // The hash turns an address of any length and characters into a plain file name, the same
        // one each time.
        const std::string name = "web/" + digest::hex(digest::Algorithm::Sha1, url.text());
        asset->arrival = engine_.http().download(
            {.url = url.text()}, name, Directory::Caches, [this, asset, name](const HttpReply& reply) {
                if (!reply.ok())
                    return;
                asset->picture = engine_.textures().loadExact(name, Directory::Caches).valueOr(nullptr);
                layOut();
            });
    } else if (const auto name = isNew ? findShipped(engine_.files(), url) : std::nullopt) {
        asset->picture = engine_.textures().load(*name).valueOr(nullptr);
    }
    return asset->picture;
}

std::shared_ptr<WebPopup> WebPopup::open(Engine& engine, Options options, std::function<void()> onDismiss) {
    auto popup = engine.scene().overlay().add<WebPopup>(engine, std::move(options));
    popup->keys_ =
        engine.input().grabKeys([&popup = *popup, onDismiss = std::move(onDismiss)](const KeyEvent& event) {
            if (event.keyName != "back")
                return false;
            // The press is swallowed as well, but only the release closes. onDismiss is not called
            // when ask() closes the popup.
            if (event.phase == KeyEvent::Phase::Up) {
                popup.removeSelf();
                if (onDismiss)
                    onDismiss();
            }
            return true;
        });
    return popup;
}

bool WebPopup::ask(const PageRequest& request) {
    if (WebView::ask(request))
        return true;
    removeSelf();
    return false;
}

void WebPopup::finalize() {
    // The key handler refers to this popup, so it goes first.
    keys_.reset();
    WebView::finalize();
}

} // namespace mw
