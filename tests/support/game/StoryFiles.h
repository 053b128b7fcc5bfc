/// Small stories and wardrobes for tests.
#pragma once

#include <filesystem>
#include <string>

namespace mw::test {

/// Puts a story database and an empty save among the resources, both with the tables that the game ships.
/// `rows` is the SQL that fills the story's.
void shipStory(const std::filesystem::path& resources, const std::string& rows);

/// Puts the wardrobe's groups and a new game's locks among the resources, built by the game's catalogue and
/// then `changes`, which may replace its garments. Ids stay those that saves hold, so the shipped people can
/// wear what it keeps.
void shipWardrobe(const std::filesystem::path& resources, const std::string& changes);

} // namespace mw::test
