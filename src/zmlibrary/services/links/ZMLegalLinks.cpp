#include "zmlibrary/services/links/ZMLegalLinks.h"

#include "engine/Engine.h"
#include "engine/net/Url.h"
#include "engine/system/Encoding.h"
#include "engine/web/ShippedPages.h"
#include "engine/web/WebView.h"
#include "zmlibrary/core/ZMBuildSettingsInfo.h"
#include "zmlibrary/services/LibraryServices.h"
#include "zmlibrary/services/ServiceConfigs.h"
#include "zmlibrary/services/ZMContents/ZMContentWebview.h"
#include "zmlibrary/stage/ZMAudio.h"
#include "zmlibrary/storage/ZMI18n.h"
#include "zmlibrary/style/ZMStyle.h"

namespace mw::zm::ZMLegalLinks {
namespace {

constexpr double kTouchAreaSurplus = 5;

std::string pageUrl(const LibraryServices& services, const std::string& base) {
    return base + "?app=" + encoding::urlEscape(services.build.bundleId) +
           "&locale=" + services.i18n.getLocale();
}

/// A legal page as its link names it.
struct Page {
    std::string title;
    std::string url;
};

/// Places in `legalPages`.
constexpr std::size_t kPrivacyPolicy = 0;
constexpr std::size_t kTermsOfService = 1;

/// Both, in the language of the link, since each page leads to the other.
std::vector<Page> legalPages(const LibraryServices& services) {
    return {{services.i18n.t("ZMLegalLinks Privacy Policy"), getPrivacyPolicyUrl(services)},
            {services.i18n.t("ZMLegalLinks Terms of Service"), getTermsOfServiceUrl(services)}};
}

/// What an address shows, whatever it asks of the page: a shipped page in the language that it names, or
/// anything else without its query and fragment.
std::string pageAt(const Files& files, std::string_view address) {
    Url url = Url::parse(address);
    if (const auto shipped = findShipped(files, url))
        return *shipped;
    url.query.reset();
    url.fragment.reset();
    return url.text();
}

void openPage(const LibraryServices& services, const std::vector<Page>& pages, const Page& page) {
    const auto retitle = [&services, pages](ZMContentWebview& view, const PageRequest& request) {
        const std::string requested = pageAt(services.engine.files(), request.url);
        for (const Page& legal : pages)
            if (pageAt(services.engine.files(), legal.url) == requested)
                view.setTitle(legal.title);
        return true;
    };
    ZMContentWebview::open(services, {.title = page.title,
                                      .link = page.url,
                                      .urlRequestListener = retitle,
                                      .onClose = [&services](ZMContentWebview& view) {
                                          services.notifications.notify({"ZMLegalLinks", "webview", "close"});
                                          view.removeSelf();
                                      }});
    services.notifications.notify({"ZMLegalLinks", "webview", "open"});
}

std::shared_ptr<Text> newText(const LibraryServices& services, const ExternalLinkStyle& style,
                              std::string label) {
    return services.style.newText(
        {.style = TextStyle{style.font, style.size, style.color}, .label = std::move(label)});
}

/// Opens the page of `pages` at `which`.
std::shared_ptr<Group> newLink(const LibraryServices& services, const LegalLinkParams& params,
                               std::size_t which) {
    std::vector<Page> pages = legalPages(services);
    auto link = std::make_shared<Group>();
    const Size size =
        link->insert(newText(services, params.style, pages[which].title))->boundsInParent().size();

    const auto touchArea = link->add<Rect>(Size{size.width, size.height + kTouchAreaSurplus});
    touchArea->setVisible(false);
    touchArea->setHitTestable(true);
    touchArea
        ->onTouch([&services, pages = std::move(pages), which,
                   sound = std::string(params.buttonSound)](const TouchEvent& event) {
            if (event.phase != TouchEvent::Phase::Ended)
                return true;
            if (!sound.empty())
                services.audio.playSound(sound);
            openPage(services, pages, pages[which]);
            return true;
        })
        .detach();

    const double lineY = params.style.lineYOffset.value_or(size.height / 2);
    link->add<Line>(std::vector<Vec2>{{-size.width / 2, lineY}, {size.width / 2, lineY}},
                    params.style.lineStrokeWidth)
        ->setFillColor(params.style.color);
    return link;
}

/// That of its words, which the ends of the underline may overreach.
double widthOf(const Group& link) {
    return link.children().front()->boundsInParent().width();
}

} // namespace

std::string getTermsOfServiceUrl(const LibraryServices& services) {
    return pageUrl(services, services.links.termsOfService);
}

std::string getPrivacyPolicyUrl(const LibraryServices& services) {
    return pageUrl(services, services.links.privacyPolicy);
}

std::shared_ptr<Group> newTermsOfService(const LibraryServices& services, const LegalLinkParams& params) {
    return newLink(services, params, kTermsOfService);
}

std::shared_ptr<Group> newPrivacyPolicy(const LibraryServices& services, const LegalLinkParams& params) {
    return newLink(services, params, kPrivacyPolicy);
}

std::shared_ptr<Group> newPrivacyPolicyAndTermsOfService(const LibraryServices& services,
                                                         const LegalLinkParams& params) {
    auto pair = std::make_shared<Group>();
    pair->setAnchorChildren(true);
    const auto privacy = pair->insert(newPrivacyPolicy(services, params));
    const std::string word = services.i18n.t("ZMLegalLinks and");
    Bounds joint = pair->insert(newText(services, params.style, " " + word))->boundsInParent();
    // A blank at the end of a text is not measured, so the one after the word is added here.
    joint.xMax += joint.width() - newText(services, params.style, word)->width();
    const auto terms = pair->insert(newTermsOfService(services, params));
    terms->setX(joint.xMax + widthOf(*terms) / 2);

    const double halfWidth = widthOf(*privacy) / 2;
    if (!params.breakLine)
        privacy->setX(joint.xMin - halfWidth);
    else if (params.alignPolicy == Align::Left)
        privacy->setX(joint.xMin + halfWidth);
    else if (params.alignPolicy == Align::Right)
        privacy->setX(joint.xMax + widthOf(*terms) - halfWidth);
    privacy->setY(params.breakLine ? -joint.height() : 0);
    return pair;
}

} // namespace mw::zm::ZMLegalLinks
