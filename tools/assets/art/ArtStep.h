#pragma once

#include "assets/pipeline/Job.h"

namespace mw::tools {

/// Renders the sprite sheets and loose images under content/art.
[[nodiscard]] std::vector<Job> planArt(const fs::path& content);

} // namespace mw::tools
