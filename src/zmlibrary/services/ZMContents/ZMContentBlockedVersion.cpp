/*
 * Shows the notice that the app is too old and sends the player to the store. `provide` registers
 * a factory that lays each showing's configuration over the app's defaults. Both buttons and the
 * back key end in `close`, which passes the choice on after the box has closed, except that
 * "Update" leaves a notice that can't be closed standing.
 */
#include "zmlibrary/services/ZMContents/ZMContentBlockedVersion.h"

#include "zmlibrary/services/links/ZMStoreRedirector.h"
#include "zmlibrary/stage/ZMContentStack.h"
#include "zmlibrary/style/ZMStyle.h"

namespace mw::zm {
namespace {

constexpr Milliseconds kRaiseInterval = 150ms;

} // namespace

void ZMContentBlockedVersion::provide(const LibraryServices& services, BlockedVersionDefaults defaults) {
    // The defaults are moved into the factory, but `services` is held by reference and must
    // outlive it.
    services.modules.provideValue(
        kPath, ContentModule([&services, defaults = std::move(defaults)](ZMContentStack& stack, Route route) {
            const auto stylesheet =
                resolve(services, route.config<Config>().stylesheet.value_or(defaults.stylesheet));
            return std::make_shared<ZMContentBlockedVersion>(services, stack, std::move(route), defaults,
                                                             stylesheet);
        }));
}

// `route` is copied into the base class, not moved, because the later initialiser and the body
// still read it.
ZMContentBlockedVersion::ZMContentBlockedVersion(const LibraryServices& services, ZMContentStack& stack,
                                                 Route route, const BlockedVersionDefaults& defaults,
                                                 const BlockedVersionStylesheet& stylesheet)
    : BoxPopup(services, stack, route, stylesheet),
      canClose_(route.config<Config>().canClose.value_or(defaults.canClose)) {
    boxGroup().insert(services.style.newImage(stylesheet.boxImage));
    addText(stylesheet.title, route.config<Config>().title.value_or(defaults.title), stylesheet.titlePosition,
            stylesheet.titleWidth);
    // Without this branch there is neither a "Later" button nor a back key action.
    if (canClose_) {
        const auto putOff = [this] { close("later"); };
        boxGroup().insert(newButton(stylesheet.later, "Later", putOff));
        setBackKeyAction(withSound(putOff));
    }
    boxGroup().insert(newButton(stylesheet.confirm, "Update", [this] { update(); }));
}

void ZMContentBlockedVersion::onAppearing() {
    // Repeated because a stack made later would otherwise cover the notice; such a stack is on top
    // for about 150 ms at most.
    startTimer(
        kRaiseInterval, [this] { contentStack().toFront(); }, kRepeatForever);
}

void ZMContentBlockedVersion::update() {
    const ZMConfig& app = services().config;
    ZMStoreRedirector::redirect(
        services(), {.appleID = app.appstoreID, .bundleID = app.androidBundle, .nookAppEAN = app.nookAppEAN});
    if (canClose_)
        close("update");
}

void ZMContentBlockedVersion::close(std::string_view choice) {
    // Captures the stack and a copy of the configuration instead of `this`, so nothing here
    // depends on the popup still existing. `choice` is only a view, so callers must pass text that
    // outlives the closing, such as a literal.
    finish([&stack = contentStack(), config = route().config<Config>(), choice] {
        if (config.finishStack) {
            stack.gameObject_stop();
            stack.removeSelf();
        }
        if (config.callback)
            config.callback(choice);
    });
}

} // namespace mw::zm
