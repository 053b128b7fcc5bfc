/*
 * Builds the databases for story and wardrobe tests by running the source folder's own SQL, joined
 * with the test's, on files under the given resources.
 */
#include "support/game/StoryFiles.h"

#include "support/storage/TestStorage.h"

#include <fstream>
#include <sstream>

namespace mw::test {
namespace {

std::string readContent(const std::filesystem::path& name) {
    std::ostringstream text;
    text << std::ifstream(sourceFolder() / "content" / name).rdbuf();
    return text.str();
}

} // namespace

void shipStory(const std::filesystem::path& resources, const std::string& rows) {
    // The schema comes first, since the test's rows need its tables.
    runSql(resources / "assets/Database/data.sqlite", readContent("story/schema.sql") + rows);
    runSql(resources / "assets/Database/save.sqlite",
           readContent("databases/assets/Database/save.sqlite/schema.sql"));
}

void shipWardrobe(const std::filesystem::path& resources, const std::string& changes) {
    // The changes follow the catalogue, so they can alter its rows, and precede each database's
    // own script, which thus works on the altered catalogue.
    const std::string catalogue = readContent("wardrobe/catalogue.sql") + changes;
    for (const std::string_view name : {"equipmentShopData.sqlite", "equipmentShopSave.sqlite"}) {
        const std::filesystem::path database = std::filesystem::path("assets/Database") / name;
        runSql(resources / database, catalogue + readContent("databases" / database / "2-tables.sql"));
    }
}

} // namespace mw::test
