#pragma once

#include "assets/pipeline/Job.h"

namespace mw::tools {

/// Makes a SQLite file of every folder of scripts under content/databases, named like the folder.
[[nodiscard]] std::vector<Job> planDatabases(const fs::path& content);

} // namespace mw::tools
