#pragma once

#include "base/Error.h"
#include "engine/skeleton/SkeletonData.h"

namespace mw {

/// Reads the text of a skeleton file, multiplying every length by `scale`. A failure names `fileName` and the
/// place of the fault.
[[nodiscard]] Result<SkeletonData> readSkeleton(std::string_view text, const std::string& fileName,
                                                double scale);

} // namespace mw
