#pragma once

#include "zmlibrary/stage/ZMTouchLocker.h"
#include "zmlibrary/storage/StorageServices.h"

namespace mw::zm {

class ImageSheets;
class ZMAudio;
class ZMBackKeyListeners;

/// What contents need to be shown, heard and worked, with everything of the layers below.
struct StageServices : StorageServices {
    ZMAudio& audio;
    ZMBackKeyListeners& backKey;
    const ZMTouchLocker& touchLocker;
    ImageSheets& sheets;
};

} // namespace mw::zm
