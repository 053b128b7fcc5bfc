/// The story's texts, which live in the story database rather than in the string tables.
#pragma once

#include "game/Models/Story/StoryRecords.h"

namespace mw::zm {
class Databases;
class ZMI18n;
} // namespace mw::zm

namespace mw::game {

/// Only an entry has a Notification: the reminder that its decision is still open.
enum class StoryText { Title, Text, Notification };

class I18nDB {
public:
    I18nDB(zm::Databases& databases, const zm::ZMI18n& i18n);

    /// "Season1Entry12Title".
    [[nodiscard]] static std::string key(int seasonId, Block block, StoryText type);

    /// The text, with its markup, in the first locale of the player's chain that has it; else its key.
    [[nodiscard]] std::string tdb(int seasonId, Block block, StoryText type) const;

private:
    zm::Table<I18N> texts_;
    const zm::ZMI18n& i18n_;
};

} // namespace mw::game
