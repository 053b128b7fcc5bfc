#pragma once

#include "assets/pipeline/Job.h"

#include <optional>

namespace mw::tools {

struct BuildOptions {
    fs::path resources;
    /// A folder of finished jobs that several checkouts may share, also at the same time.
    std::optional<fs::path> cache{};
    /// Only jobs whose name contains one of these are brought up to date; every job when empty.
    std::vector<std::string> only{};
    /// 0: one for each core.
    unsigned threads = 0;
};

struct BuildReport {
    int built = 0;
    int fromCache = 0;
    int unchanged = 0;
    std::vector<std::string> errors;
};

/// Brings the resources up to date with the jobs: runs those whose inputs changed and removes the files that
/// no job makes any more. A job that fails keeps its last good files and doesn't hold up the others.
[[nodiscard]] BuildReport build(const std::vector<Job>& jobs, const BuildOptions& options);

} // namespace mw::tools
