/*
 * Groups the .sql files below content/databases by folder and plans one job for each folder that
 * directly holds some. The job digests its scripts, then runs them in the same order through a
 * single DatabaseWriter, so later scripts see the tables of earlier ones.
 */
#include "assets/data/DatabaseStep.h"

#include "assets/data/DatabaseWriter.h"

#include <map>

namespace mw::tools {

std::vector<Job> planDatabases(const fs::path& content) {
    const fs::path root = content / "databases";
    std::map<fs::path, std::vector<fs::path>> databases;
    for (const auto& file : filesBelow(root)) {
        if (file.extension() == ".sql") {
            // The key is the folder's path below the root, so databases/a/b/1.sql belongs to the
            // database a/b.
            databases[file.parent_path().lexically_relative(root)].push_back(file);
        }
    }

    std::vector<Job> jobs;
    jobs.reserve(databases.size());
    for (const auto& database : databases) {
        jobs.push_back({
            .name = database.first,
            .inputs =
                [scripts = database.second](Digest& digest) {
                    for (const auto& script : scripts) {
                        digest.addFile(script);
                    }
                },
            .make =
                [database](Output& output) {
                    DatabaseWriter writer(output.file(database.first));
                    for (const auto& script : database.second) {
                        writer.run(readSource(script), script);
                    }
                },
        });
    }
    return jobs;
}

} // namespace mw::tools
