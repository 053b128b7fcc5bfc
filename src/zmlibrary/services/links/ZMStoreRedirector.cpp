/*
 * Tries the native store page first and builds a web address only for Amazon, as its fallback. A
 * Microsoft build, or one with no known store, opens nothing and gets false.
 */
#include "zmlibrary/services/links/ZMStoreRedirector.h"

#include "engine/system/Encoding.h"
#include "zmlibrary/services/LibraryServices.h"
#include "zmlibrary/services/ServiceConfigs.h"

namespace mw::zm {

bool ZMStoreRedirector::redirect(const LibraryServices& services, const StoreApp& app) {
    const std::optional<Store> store = services.store.getCurrentStore();
    if (store && store != Store::Microsoft && services.popups.showStorePage(app, toText(*store)))
        return true;
    return store == Store::Amazon &&
           services.popups.openURL("https://" + services.links.amazonStoreHost +
                                   "/gp/mas/dl/android?p=" + encoding::urlEscape(app.bundleID));
}

} // namespace mw::zm
