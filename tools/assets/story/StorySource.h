/// Reads the writers' .story files, whose form docs/writing.md describes.
#pragma once

#include "assets/pipeline/Sources.h"

#include <map>
#include <vector>

namespace mw::tools {

/// A row for the story database. A column that is left out is NULL.
struct StoryRow {
    std::string table;
    std::map<std::string, std::string> columns;
    /// Where it was written.
    fs::path file;
    int line = 0;
};

/// The rows of all the files; a name has to be defined before it is used. Throws `SourceError` for what can't
/// be read. Whether the story makes sense is the content checker's question.
[[nodiscard]] std::vector<StoryRow> readStory(const std::vector<fs::path>& files);

} // namespace mw::tools
