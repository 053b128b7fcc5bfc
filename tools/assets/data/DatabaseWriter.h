#pragma once

#include "assets/pipeline/Sources.h"

#include <memory>

struct sqlite3;

namespace mw::tools {

/// A new SQLite file to be shipped with the game.
class DatabaseWriter {
public:
    explicit DatabaseWriter(const fs::path& file);

    /// Runs every statement of the script. A failure names `source` and the statement's line.
    void run(const std::string& script, const fs::path& source);

    [[nodiscard]] sqlite3* handle() const { return database_.get(); }

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

} // namespace mw::tools
