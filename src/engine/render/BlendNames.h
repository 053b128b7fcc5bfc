#pragma once

#include "base/JsonCursor.h"
#include "engine/render/Batch.h"

namespace mw {

/// A blend as files name it; a missing one is normal.
[[nodiscard]] inline Blend readBlend(const JsonCursor& name) {
    return static_cast<Blend>(name.choice({"normal", "add", "multiply", "screen"}));
}

} // namespace mw
