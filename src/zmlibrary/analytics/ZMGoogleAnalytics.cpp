/*
 * Picks the tracker by store: a Microsoft build asks the module loader and never the native
 * extension, any other build the reverse, and both fall back to the plain base tracker.
 */
#include "zmlibrary/analytics/ZMGoogleAnalytics.h"

#include "zmlibrary/analytics/NativeExtension.h"
#include "zmlibrary/core/CoreServices.h"
#include "zmlibrary/core/ZMRequire.h"

namespace mw::zm::ZMGoogleAnalytics {

// The extension comes back in a pointer without an owner: it isn't null, yet letting go of it
// deletes nothing.
std::shared_ptr<AnalyticsTracker> load(const CoreServices& services) {
    if (services.config.store.microsoft) {
        if (auto tracker = services.modules.require<AnalyticsTracker>(kMicrosoftTrackerPath))
            return tracker;
    } else if (auto* extension =
                   findNativeExtension<ZMNGoogleAnalytics>(services.engine, "ZMNGoogleAnalytics")) {
        // The engine owns its extensions and outlives the library.
        return {std::shared_ptr<void>(), extension};
    }
    return std::make_shared<AnalyticsTracker>();
}

} // namespace mw::zm::ZMGoogleAnalytics
