/*
 * Builds the stage's services, starts the back key, then registers the loading and default
 * contents. Their builders hold a reference to `services_`, so the layer must outlive their use.
 */
#include "zmlibrary/stage/StageLayer.h"

#include "zmlibrary/stage/ContentModules.h"
#include "zmlibrary/stage/ZMContents/ZMContentLoading.h"
#include "zmlibrary/stage/ZMContents/ZMDefaultContent.h"

namespace mw::zm {

StageLayer::StageLayer(const StorageServices& storage, ZMAudioConfig audio)
    : audio_(storage, std::move(audio)), backKey_(storage), touchLocker_(storage.screen),
      sheets_(storage), services_{storage, audio_, backKey_, touchLocker_, sheets_} {
    backKey_.gameObject_start();
    provideContent<ZMContentLoading>(services_);
    provideContent<ZMDefaultContent>(services_);
}

} // namespace mw::zm
