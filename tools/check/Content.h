/// What the checker looks at, read from the built resources as the game would find it.
#pragma once

#include "game/Configs/I18nDB.h"
#include "game/Models/MagicBook/ContentMagicBookData.h"
#include "game/Models/Story/Directions.h"

#include <array>
#include <set>

namespace mw::tools {

using Names = std::set<std::string>;

inline constexpr std::array<std::string_view, 2> kLocales{"en", "pt"};

struct Story {
    std::vector<game::Entry> entries{};
    std::vector<game::Option> options{};
    std::vector<game::Flag> flags{};
    std::map<std::string, game::I18N> texts{};

    /// Null when there is none.
    [[nodiscard]] const game::Flag* flag(std::optional<int> id) const;
    /// The entry that a block is read in; null when it hangs on nothing.
    [[nodiscard]] const game::Entry* entryOf(game::Block block) const;
    [[nodiscard]] std::vector<game::Entry> group(int entrygroup) const;
    [[nodiscard]] std::vector<game::Option> candidates(game::Block block) const;
    [[nodiscard]] std::vector<game::Block> blocks() const;
    /// Empty when it is missing.
    [[nodiscard]] std::string text(game::Block block, game::StoryText type, std::string_view locale) const;
    /// "day 5, option 51".
    [[nodiscard]] std::string place(game::Block block) const;
};

/// Everything that a story may refer to.
struct Catalogue {
    Names backgrounds{};
    Names themes{};
    Names spells{};
    Names icons{};
    /// By the path of the sheet's image.
    std::map<std::string, Names> drawingFrames{};
    /// By character save slot.
    std::map<int, Names> animations{};
    std::set<int> pricedOptions{};
    /// Those that every text font has.
    std::set<char32_t> glyphs{};

    /// Chapters and garments, named as lockClearedBy() does, and those of them that wait for the story.
    Names unlockable{};
    Names locked{};

    /// By locale, then by key.
    std::map<std::string, std::map<std::string, std::string>, std::less<>> strings{};
    Names bookTextKeys{};
};

/// "chapter Aloe" or "garment hat/flower"; nothing for a trigger that unlocks nothing.
[[nodiscard]] std::optional<std::string> lockClearedBy(const game::markup::TriggerAction& action);

/// These throw `Error`, naming the file, when one is missing or can't be read.
[[nodiscard]] Story loadStory(const std::filesystem::path& resources);
[[nodiscard]] game::ContentMagicBookData loadBook(const std::filesystem::path& resources);
[[nodiscard]] Catalogue loadCatalogue(const std::filesystem::path& resources);

} // namespace mw::tools
