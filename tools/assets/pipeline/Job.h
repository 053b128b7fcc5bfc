#pragma once

#include "assets/pipeline/Digest.h"
#include "assets/pipeline/Sources.h"

#include <functional>
#include <string>
#include <vector>

namespace mw::tools {

/// The empty folder that a job fills, laid out like the resources.
class Output {
public:
    explicit Output(fs::path folder) : folder_(std::move(folder)) {}

    /// Where to write the resource ("assets/Sounds/snd_button.ogg"). Its folder is created.
    [[nodiscard]] fs::path file(const fs::path& resource) const {
        fs::create_directories((folder_ / resource).parent_path());
        return folder_ / resource;
    }

private:
    fs::path folder_;
};

/// The unit that is built, cached and skipped as a whole: one sheet, one font, one database.
/// Both functions run on a worker thread and report a bad source by throwing `SourceError`.
struct Job {
    /// Unique among all jobs; by custom the resource path of the main result.
    std::string name;
    /// Adds everything that `make` reads.
    std::function<void(Digest&)> inputs;
    std::function<void(Output&)> make;
};

} // namespace mw::tools
