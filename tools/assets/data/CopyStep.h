#pragma once

#include "assets/pipeline/Job.h"

namespace mw::tools {

/// Copies the files that the game reads as they are written, after checking the syntax of those that are
/// JSON.
[[nodiscard]] std::vector<Job> planCopies(const fs::path& content);

} // namespace mw::tools
