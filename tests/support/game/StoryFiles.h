/// Small stories for tests.
#pragma once

#include <filesystem>
#include <string>

namespace mw::test {

/// Puts a story database and an empty save among the resources, both with the tables that the game ships.
/// `rows` is the SQL that fills the story's.
void shipStory(const std::filesystem::path& resources, const std::string& rows);

} // namespace mw::test
