/*
 * Plans one job that builds a SQLite database from a schema and the .story files beside it. The
 * job's digest takes in the schema and each source. Making it runs the schema first, because the
 * inserts need its tables, then adds the rows one by one in the order `readStory` gives them.
 * Without a .story file there is no job.
 */
#include "assets/story/StoryStep.h"

#include "assets/data/DatabaseWriter.h"
#include "assets/story/StorySource.h"
#include "base/Text.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace mw::tools {
namespace {

constexpr std::string_view kStoryDatabase = "assets/Database/data.sqlite";

void insert(sqlite3* database, const StoryRow& row) {
    std::vector<std::string> names;
    // Quoted because "order", a column of the options, is a keyword in SQL.
    for (const auto& column : row.columns)
        names.push_back(fmt::format("\"{}\"", column.first));
    const std::string sql = fmt::format("insert into {} ({}) values ({})", row.table, text::join(names, ","),
                                        text::join(std::vector<std::string>(names.size(), "?"), ","));

    sqlite3_stmt* prepared = nullptr;
    sqlite3_prepare_v2(database, sql.c_str(), -1, &prepared, nullptr);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);
    int position = 0;
    // Walks the same map as the names did, so values and names line up. SQLite doesn't copy the
    // texts, so the row must outlive the statement.
    for (const auto& column : row.columns)
        sqlite3_bind_text(prepared, ++position, column.second.c_str(), -1, SQLITE_STATIC);
    // A statement that couldn't be prepared is null and isn't stepped. Either failure is reported
    // at the line the row came from.
    if (!statement || sqlite3_step(prepared) != SQLITE_DONE)
        throw SourceError(row.file, row.line, sqlite3_errmsg(database));
}

} // namespace

std::vector<Job> planStory(const fs::path& content) {
    const fs::path schema = content / "story" / "schema.sql";
    std::vector<fs::path> sources = filesBelow(content / "story");
    std::erase_if(sources, [](const fs::path& file) { return file.extension() != ".story"; });
    if (sources.empty())
        return {};

    return {{
        .name = std::string(kStoryDatabase),
        .inputs =
            [=](Digest& digest) {
                digest.addFile(schema);
                for (const fs::path& source : sources)
                    digest.addFile(source);
            },
        .make =
            [=](Output& output) {
                DatabaseWriter writer(output.file(kStoryDatabase));
                writer.run(readSource(schema), schema);
                for (const StoryRow& row : readStory(sources))
                    insert(writer.handle(), row);
            },
    }};
}

} // namespace mw::tools
