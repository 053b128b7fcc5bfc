/// The rows of the shipped story, "data.sqlite".
#pragma once

#include "zmlibrary/storage/sql/Table.h"

#include <compare>

namespace mw::game {

/// Names an entry or an option as one unit of story text that may offer options of its own.
struct Block {
    enum class Kind { Entry, Option };

    Kind kind = Kind::Entry;
    int id = 0;

    [[nodiscard]] std::string_view getClass() const { return kind == Kind::Entry ? "Entry" : "Option"; }

    friend auto operator<=>(const Block&, const Block&) = default;
};

/// The condition under which a row is taken from among its alternatives.
struct FlagTest {
    std::optional<int> flagId{};
    /// "gt", "ge", "lt", "le" or "eq". A plain flag's test ignores it.
    std::optional<std::string> flagOperator{};
    std::optional<std::string> flagValue{};
};

/// One page of the diary. Of the entries that share a group, the flags pick one.
struct Entry : zm::Persistent, FlagTest {
    int id = 0;
    int day = 0;
    /// The image style of the picture that the entry opens with.
    std::string background{};
    /// The frame of its icon in the list, without "_on" or "_off".
    std::string image{};
    std::string sound{};
    int entrygroup = 0;
    int seasonId = 0;

    [[nodiscard]] Block block() const { return {Block::Kind::Entry, id}; }

    static constexpr std::string_view kTable = "entry";
    static constexpr std::tuple kColumns{
        zm::Column{"id", &Entry::id},
        zm::Column{"day", &Entry::day},
        zm::Column{"background", &Entry::background},
        zm::Column{"image", &Entry::image},
        zm::Column{"sound", &Entry::sound},
        zm::Column{"entrygroup", &Entry::entrygroup},
        zm::Column{"season_id", &Entry::seasonId},
        zm::Column{"flag_id", &Entry::flagId},
        zm::Column{"flag_operator", &Entry::flagOperator},
        zm::Column{"flag_value", &Entry::flagValue},
    };
};

/// One choice. It follows an entry, every entry of a group, or another option.
struct Option : zm::Persistent, FlagTest {
    int id = 0;
    /// Its place among the options of its block, from 1. Of options that share a place, the flags pick one.
    int order = 0;
    std::optional<int> entryId{};
    std::optional<int> entrygroup{};
    std::optional<int> optionId{};
    /// An option with neither this nor sub-options ends the season.
    std::optional<int> nextEntrygroup{};
    /// To be traced before the option is confirmed.
    std::optional<std::string> spell{};
    std::optional<int> setsFlagId{};
    /// The text that a plain flag takes, or the number added to a counter.
    std::string setsFlagValue{};

    [[nodiscard]] Block block() const { return {Block::Kind::Option, id}; }

    static constexpr std::string_view kTable = "option";
    static constexpr std::tuple kColumns{
        zm::Column{"id", &Option::id},
        zm::Column{"order", &Option::order},
        zm::Column{"entry_id", &Option::entryId},
        zm::Column{"entrygroup", &Option::entrygroup},
        zm::Column{"option_id", &Option::optionId},
        zm::Column{"next_entrygroup", &Option::nextEntrygroup},
        zm::Column{"spell", &Option::spell},
        zm::Column{"sets_flag_id", &Option::setsFlagId},
        zm::Column{"sets_flag_value", &Option::setsFlagValue},
        zm::Column{"flag_id", &Option::flagId},
        zm::Column{"flag_operator", &Option::flagOperator},
        zm::Column{"flag_value", &Option::flagValue},
    };
};

struct Season : zm::Persistent {
    int id = 0;
    std::optional<std::string> product{};

    static constexpr std::string_view kTable = "season";
    static constexpr std::tuple kColumns{zm::Column{"id", &Season::id},
                                         zm::Column{"product", &Season::product}};
};

struct Flag : zm::Persistent {
    int id = 0;
    /// A counter, which choices add to. Any other flag holds one text, which choices replace.
    bool incrementable = false;

    static constexpr std::string_view kTable = "flag";
    static constexpr std::tuple kColumns{zm::Column{"id", &Flag::id},
                                         zm::Column{"incrementable", &Flag::incrementable}};
};

/// One story text in every language.
struct I18N : zm::Persistent {
    std::string id{};
    std::optional<std::string> en{};
    std::optional<std::string> pt{};

    [[nodiscard]] std::optional<std::string> in(std::string_view locale) const {
        return locale == "en" ? en : locale == "pt" ? pt : std::nullopt;
    }

    static constexpr std::string_view kTable = "i18n";
    static constexpr std::tuple kColumns{zm::Column{"id", &I18N::id}, zm::Column{"en", &I18N::en},
                                         zm::Column{"pt", &I18N::pt}};
};

} // namespace mw::game
