#pragma once

#include "assets/pipeline/Job.h"

namespace mw::tools {

/// Every job that turns the content folder into the game's resources.
[[nodiscard]] std::vector<Job> planResources(const fs::path& content);

} // namespace mw::tools
