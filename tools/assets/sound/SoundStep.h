#pragma once

#include "assets/pipeline/Job.h"

namespace mw::tools {

/// Renders every tune of the ABC files under content/sounds to an Ogg Vorbis file named by its title.
[[nodiscard]] std::vector<Job> planSounds(const fs::path& content);

} // namespace mw::tools
