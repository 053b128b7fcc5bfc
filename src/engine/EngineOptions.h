#pragma once

#include "base/Time.h"
#include "engine/system/Device.h"
#include "engine/system/Files.h"

#include <cstdint>
#include <optional>

namespace mw {

/// All that a run takes from outside. With a virtual clock, the same options give the same run.
struct EngineOptions {
    Device device;
    Files::Folders folders;
    std::uint64_t seed = 1;
    /// Starts a virtual wall clock that advances with the ticks; without it the system's clock is followed.
    std::optional<WallTime> now;
    bool silent = true;
};

} // namespace mw
