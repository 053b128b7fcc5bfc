#pragma once

#include "assets/pipeline/Job.h"

namespace mw::tools {

/// Bakes or copies the fonts that content/fonts/fonts.json lists.
[[nodiscard]] std::vector<Job> planFonts(const fs::path& content);

} // namespace mw::tools
