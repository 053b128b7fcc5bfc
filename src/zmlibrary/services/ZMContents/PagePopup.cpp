/*
 * Draws a page inside the box of `BoxPopup` and keeps the back key locked while it opens. The
 * constructor inserts page, ribbon and icon in drawing order; `addTitle` is separate so that it
 * can follow a derived class's own parts. The lock taken in `onStart` is released by `onOpened`
 * or, failing that, `onStop`.
 */
#include "zmlibrary/services/ZMContents/PagePopup.h"

#include "zmlibrary/stage/ZMBackKeyListeners.h"
#include "zmlibrary/style/ZMStyle.h"

namespace mw::zm {

PagePopup::PagePopup(const LibraryServices& services, ZMContentStack& stack, Route route,
                     const PageStylesheet& stylesheet)
    : BoxPopup(services, stack, std::move(route), stylesheet) {
    const Size& size = stylesheet.boxDimensions;
    boxGroup().insert(services.style.newBox(
        {.style = stylesheet.box, .x = 0, .y = 0, .width = size.width, .height = size.height}));
    // For a page 300 high and a ribbon 56 high, y is -150 and the ribbon spans -178 to -122.
    if (stylesheet.header)
        boxGroup().insert(services.style.newBox({.style = *stylesheet.header,
                                                 .x = 0,
                                                 .y = -size.height / 2,
                                                 .width = size.width,
                                                 .height = stylesheet.headerHeight}));
    if (stylesheet.icon)
        boxGroup().insert(services.style.newImage(*stylesheet.icon))->setPosition(stylesheet.iconPosition);
}

void PagePopup::addTitle(const PageStylesheet& stylesheet, const std::string& titleKey) {
    if (stylesheet.titleHolder)
        boxGroup()
            .insert(services().style.newImage(*stylesheet.titleHolder))
            ->setPosition(stylesheet.titleHolderPosition);
    addText(stylesheet.title, services().i18n.t(titleKey), stylesheet.titlePosition, stylesheet.titleWidth);
}

void PagePopup::onStart() {
    // Locked before the base class registers the back key listener.
    services().backKey.lock(*this);
    BoxPopup::onStart();
}

void PagePopup::onOpened() {
    services().backKey.unlock(*this);
}

void PagePopup::onStop() {
    // Covers a page that stops before it has opened.
    services().backKey.unlock(*this);
    BoxPopup::onStop();
}

} // namespace mw::zm
