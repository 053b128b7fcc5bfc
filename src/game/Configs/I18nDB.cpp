/*
 * Finds a story text under a key made of season, block and kind, taking the first locale of the
 * fallback chain that has one.
 */
#include "game/Configs/I18nDB.h"

#include "game/Configs/GameDB.h"
#include "zmlibrary/storage/ZMI18n.h"
#include "zmlibrary/storage/sql/Databases.h"

#include <fmt/format.h>

namespace mw::game {

I18nDB::I18nDB(zm::Databases& databases, const zm::ZMI18n& i18n)
    : texts_(databases.openShipped(GameDB::kStoryFile)), i18n_(i18n) {}

std::string I18nDB::key(int seasonId, Block block, StoryText type) {
    const char* ending = type == StoryText::Title  ? "Title"
                         : type == StoryText::Text ? "Text"
                                                   : "Notification";
    return fmt::format("Season{}{}{}{}", seasonId, block.getClass(), block.id, ending);
}

std::string I18nDB::tdb(int seasonId, Block block, StoryText type) const {
    std::string id = key(seasonId, block, type);
    // An absent row is replaced by an empty one, so it takes the same path as a row without a
    // matching locale and ends in the key.
    const I18N row = texts_.find(id).value_or(I18N{});
    for (const std::string& locale : i18n_.fallbackIterator())
        if (const auto found = row.in(locale))
            return *found;
    return id;
}

} // namespace mw::game
