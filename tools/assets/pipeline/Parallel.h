#pragma once

#include <cstddef>
#include <functional>

namespace mw::tools {

/// Calls `work` with every index below `count`, on up to `threads` threads (0: one for each core).
/// When calls throw, the rest still run and the first exception is then rethrown.
void parallelFor(std::size_t count, unsigned threads, const std::function<void(std::size_t)>& work);

} // namespace mw::tools
