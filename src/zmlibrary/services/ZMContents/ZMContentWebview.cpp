/*
 * Shows a web page below a header with a title and a close button, covering the screen while it is
 * open. The constructor builds the hidden frame; onStart adds the page, loads the link and reveals
 * the view. Page requests pass through onRequest, which either reports a failure and schedules the
 * closing or asks the configured listener. The close button, the back key and failures all lead to
 * finish, and so to onStop, which drops the page and then calls onClose.
 */
#include "zmlibrary/services/ZMContents/ZMContentWebview.h"

#include "engine/native/Dialogs.h"
#include "engine/web/WebView.h"
#include "zmlibrary/controls/buttons/ButtonBasic.h"
#include "zmlibrary/services/LibraryServices.h"
#include "zmlibrary/services/ZMContents/LibraryAssets.h"
#include "zmlibrary/stage/ZMBackKeyListeners.h"
#include "zmlibrary/stage/ZMTouchLocker.h"
#include "zmlibrary/storage/ZMI18n.h"
#include "zmlibrary/style/ZMStyle.h"

namespace mw::zm {
namespace {

// Also the size of the square close button, the room kept free on both sides of the title, and the
// distance the page starts below the top.
constexpr double kHeaderHeight = 44;
constexpr double kLockMargin = 4;
constexpr Color kPanelColor = Color::gray(0.17);

} // namespace

// The view is added to the stage before it is started, because onStart creates the page as its
// child.
ZMContentWebview& ZMContentWebview::open(const LibraryServices& services, Config config) {
    const auto view = services.engine.stage().add<ZMContentWebview>(services, std::move(config));
    view->gameObject_start();
    return *view;
}

ZMContentWebview::ZMContentWebview(const LibraryServices& services, Config config)
    : ZMGameObject(services), services_(services), config_(std::move(config)) {
    insert(services.touchLocker.newGlobalLocker(kLockMargin));
    add<Rect>(services.screen.bounds())->setFillColor(kPanelColor);
    addHeader();
    setVisible(false);
}

void ZMContentWebview::addHeader() {
    const ZMScreenDimensions& screen = services_.screen;
    const double middle = screen.screenTop + kHeaderHeight / 2;
    title_ = insert(services_.style.newText({.style = config_.titleStyle, .x = screen.centerX, .y = middle}));
    setTitle(config_.title);

    const auto face = [this] {
        return services_.style.newImage(
            {.name = libraryAssets::kCloseButton, .width = kHeaderHeight, .height = kHeaderHeight});
    };
    add<ButtonBasic>(services_, ButtonBasic::Config{.contents = face,
                                                    .action = {.onReleaseInBounds = [this] { finish(); }}})
        ->setPosition(screen.screenRight - kHeaderHeight / 2, middle);
}

// The scale is worked out from the new text's width and never enlarges it. On a screen 400 wide,
// 312 remain: a title 624 wide is halved, and one 200 wide keeps scale 1.
void ZMContentWebview::setTitle(std::string title) {
    title_->setText(std::move(title));
    // Clear of the close button, and of as much room on the other side.
    title_->setScale(std::min(1.0, (services_.screen.screenWidth - 2 * kHeaderHeight) / title_->width()));
}

// The timer lets the listener return first; finishing at once would remove the page in the middle
// of its own call.
void ZMContentWebview::finishSoon() {
    startTimer(1ms, [this] { finish(); });
}

bool ZMContentWebview::onRequest(const PageRequest& request) {
    // A cancelled request is not treated as a failure and goes on to the configured listener like
    // a normal one.
    if (request.errorCode && request.errorCode != PageRequest::kCancelled) {
        const ZMI18n& i18n = services_.i18n;
        services_.engine.dialogs().showAlert({.title = i18n.t("ZM Internet Error Title"),
                                              .message = i18n.t("ZM Internet Error Description"),
                                              .buttons = {i18n.t("ZM Generic Confirm")}});
        finishSoon();
        return false;
    }
    return !config_.urlRequestListener || config_.urlRequestListener(*this, request);
}

void ZMContentWebview::onStart() {
    whileAlive(services_.backKey.insertBackKeyListener([this] { finish(); }));
    Bounds area = services_.screen.bounds();
    area.yMin += kHeaderHeight;
    page_ = add<WebView>(services_.engine, WebView::Options{.area = area,
                                                            .language = services_.i18n.getLocale(),
                                                            .listener = [this](const PageRequest& request) {
                                                                return onRequest(request);
                                                            }});
    page_->request(config_.link);
    setVisible(true);
}

// page_ is emptied before the page is removed, so the member no longer refers to it during the
// removal. onClose comes last because it may remove this view, after which no member may be
// touched.
void ZMContentWebview::onStop() {
    std::exchange(page_, nullptr)->removeSelf();
    setVisible(false);
    if (config_.onClose)
        config_.onClose(*this);
}

} // namespace mw::zm
