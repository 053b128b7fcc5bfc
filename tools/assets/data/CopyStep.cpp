/*
 * Plans one job for every file below four content trees. A job digests its file and, when made,
 * checks the syntax if it is JSON and copies the bytes unchanged.
 */
#include "assets/data/CopyStep.h"

#include "assets/pipeline/JsonSource.h"

namespace mw::tools {

std::vector<Job> planCopies(const fs::path& content) {
    std::vector<Job> jobs;
    for (const char* tree : {"animations", "data", "pages", "strings"}) {
        for (const auto& file : filesBelow(content / tree)) {
            // The job's name keeps the tree but the resource drops it: data/a/b.json becomes
            // a/b.json, so equal paths in two trees would give the same resource.
            jobs.push_back({
                .name = file.lexically_relative(content),
                .inputs = [file](Digest& digest) { digest.addFile(file); },
                .make =
                    [file, resource = file.lexically_relative(content / tree)](Output& output) {
                        if (file.extension() == ".json") {
                            readJsonSource(file, [](const Json&) {});
                        }
                        fs::copy_file(file, output.file(resource));
                    },
            });
        }
    }
    return jobs;
}

} // namespace mw::tools
