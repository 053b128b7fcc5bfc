#pragma once

#include "assets/pipeline/Job.h"

namespace mw::tools {

/// Compiles content/story/ into the shipped story database: its schema.sql, then the .story files in the
/// order of their paths.
[[nodiscard]] std::vector<Job> planStory(const fs::path& content);

} // namespace mw::tools
