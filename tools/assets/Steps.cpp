#include "assets/Steps.h"

#include "assets/Revisions.h"
#include "assets/art/ArtStep.h"
#include "assets/data/CopyStep.h"
#include "assets/data/DatabaseStep.h"
#include "assets/fonts/FontStep.h"
#include "assets/sound/SoundStep.h"
#include "assets/story/StoryStep.h"

#include <array>

namespace mw::tools {
namespace {

struct Step {
    /// Lists the step's jobs, leaving the real reading of sources to them.
    std::vector<Job> (*plan)(const fs::path& content);
    /// Changes with the code in the step's folder, so that the results of older code are never reused.
    std::string_view revision;
};

// The slowest jobs come first, so that the workers finish together.
constexpr std::array kSteps{
    Step{planSounds, revisions::sound}, Step{planArt, revisions::art},
    Step{planFonts, revisions::fonts},  Step{planDatabases, revisions::data},
    Step{planStory, revisions::story},  Step{planCopies, revisions::data},
};

} // namespace

std::vector<Job> planResources(const fs::path& content) {
    std::vector<Job> jobs;
    for (const Step& step : kSteps) {
        for (Job& job : step.plan(content)) {
            job.inputs = [revision = step.revision, inputs = std::move(job.inputs)](Digest& digest) {
                digest.add(revision);
                inputs(digest);
            };
            jobs.push_back(std::move(job));
        }
    }
    return jobs;
}

} // namespace mw::tools
