#pragma once

#include "zmlibrary/stage/StageServices.h"

namespace mw::zm {

/// What is needed to draw from styles, with everything of the layers below.
struct StyleServices : StageServices {};

} // namespace mw::zm
