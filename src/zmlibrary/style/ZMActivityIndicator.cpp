/*
 * Chooses between the two busy indicators anew at every call, from the extension's presence and
 * the platform's version.
 */
#include "zmlibrary/style/ZMActivityIndicator.h"

#include "engine/native/Dialogs.h"
#include "engine/native/Extensions.h"
#include "zmlibrary/core/CoreServices.h"

namespace mw::zm {

void ZMActivityIndicator::setActivityIndicator(const CoreServices& services, bool on) {
    ProgressDialog* const dialog = services.engine.extensions().find<ProgressDialog>();
    // On Android 4 the engine's dialogs serve even if the extension is there.
    if (dialog && services.platform.android && services.platform.majorVersion >= 5)
        dialog->setActivityIndicator(on);
    else
        services.engine.dialogs().setActivityIndicator(on);
}

} // namespace mw::zm
