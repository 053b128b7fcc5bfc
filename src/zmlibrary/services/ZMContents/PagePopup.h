#pragma once

#include "zmlibrary/services/ZMContents/BoxPopup.h"

namespace mw::zm {

/// A box popup drawn as a page with a ribbon over its top, where the title is. The back key does nothing
/// until the page has opened. An override of `onStart`, `onOpened` or `onStop` must call this class's.
class PagePopup : public BoxPopup {
protected:
    /// Draws the page, its ribbon and its icon; what the derived class adds comes over them.
    PagePopup(const LibraryServices& services, ZMContentStack& stack, Route route,
              const PageStylesheet& stylesheet);

    /// Over everything else: the title holder and the localised title.
    void addTitle(const PageStylesheet& stylesheet, const std::string& titleKey);

    void onStart() override;
    void onOpened() override;
    void onStop() override;
};

/// Makes a page known under its path, drawn with the stylesheet that its configuration refers to.
template <class Page>
void providePage(const LibraryServices& services) {
    services.modules.provideValue(
        Page::kPath, ContentModule([&services](ZMContentStack& stack, Route route) {
            const auto stylesheet = resolve(services, route.config<typename Page::Config>().stylesheet);
            return std::make_shared<Page>(services, stack, std::move(route), stylesheet);
        }));
}

} // namespace mw::zm
