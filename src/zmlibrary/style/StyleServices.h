#pragma once

#include "zmlibrary/stage/StageServices.h"

namespace mw::zm {

class ZMBitmapText;
class ZMStyle;

/// What screens draw with, and everything of the layers below.
struct StyleServices : StageServices {
    ZMBitmapText& bitmapText;
    ZMStyle& style;
};

} // namespace mw::zm
