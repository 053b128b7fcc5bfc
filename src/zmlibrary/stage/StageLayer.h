#pragma once

#include "zmlibrary/stage/ImageSheets.h"
#include "zmlibrary/stage/StageServices.h"
#include "zmlibrary/stage/ZMAudio.h"
#include "zmlibrary/stage/ZMBackKeyListeners.h"

namespace mw::zm {

/// Owns the stage's services, and makes its two contents known to the module loader.
class StageLayer {
public:
    StageLayer(const StorageServices& storage, ZMAudioConfig audio);

    [[nodiscard]] const StageServices& services() const { return services_; }

private:
    ZMAudio audio_;
    ZMBackKeyListeners backKey_;
    ZMTouchLocker touchLocker_;
    ImageSheets sheets_;
    StageServices services_;
};

} // namespace mw::zm
