/// The markup of story texts: tokens such as `{image:cups}`, and flag texts such as
/// `<<id=3|told=She knew.|default=She didn't.>>`. What does not complete its form is plain text.
#pragma once

#include "base/Error.h"
#include "game/Models/Story/FlagState.h"

#include <vector>

namespace mw {
class Diagnostics;
}

namespace mw::game::markup {

struct Token {
    enum class Type { Text, Image, Sprite, Background, Character, UnlockEquipment, UnlockChapter, Unknown };

    Type type = Type::Text;
    /// A run of text, its flag texts still unresolved; an image's name; or any other token's configuration.
    std::string value{};

    [[nodiscard]] bool isTrigger() const;

    friend bool operator==(const Token&, const Token&) = default;
};

/// The type as it is written: "unlockChapter".
[[nodiscard]] std::string_view toText(Token::Type type);

/// Cuts a text into runs and tokens. A run keeps its leading white space only after a trigger, and its
/// trailing white space only when the token after the one that ends it is a trigger. Empty runs are dropped.
[[nodiscard]] std::vector<Token> tokenize(std::string_view source);

/// Keys and values, in the order in which the keys were first written.
struct Config {
    std::vector<std::pair<std::string, std::string>> pairs{};

    [[nodiscard]] std::optional<std::string> find(std::string_view key) const;
};

/// Reads "key=value|key=value"; a repeated key takes its last value. Fails on a piece without "=".
[[nodiscard]] Result<Config> getConfigFromToken(std::string_view source);

struct FlagText {
    int flagId = 0;
    /// By the flag's value or "default"; for a counter, by a condition such as "ge_2".
    Config wordings{};
};

/// What stands between each "<<" and its ">>", pointing into `source`.
[[nodiscard]] std::vector<std::string_view> findFlagTexts(std::string_view source);
[[nodiscard]] Result<FlagText> parseFlagText(std::string_view inside);
/// Nothing when the condition is not an operator, an underscore and a number.
[[nodiscard]] std::optional<bool> conditionHolds(std::string_view condition, double count);

/// Replaces each flag text by the wording that applies; of several conditions that hold, the first written.
/// A malformed one is reported and left out.
[[nodiscard]] std::string interpolateFlags(std::string_view source, const FlagLookup& flags,
                                           Diagnostics& diagnostics);

/// The opening of a text on one line and without tokens, ending in "...", for the list of entries.
[[nodiscard]] std::string preview(std::string_view source);

} // namespace mw::game::markup
