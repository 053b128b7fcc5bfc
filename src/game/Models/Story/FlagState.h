/// A story flag as it stands on one path, and the arithmetic on it.
#pragma once

#include <compare>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace mw::game {

struct FlagState {
    bool incrementable = false;
    /// Empty when never set, which for a counter is 0.
    std::optional<std::string> value{};

    [[nodiscard]] double count() const;

    /// A counter adds `given`; a plain flag becomes it.
    void set(const std::string& given);
    /// Takes back one choice: a counter drops by 1, whatever was added, and a plain flag is cleared.
    void takeBack();

    friend auto operator<=>(const FlagState&, const FlagState&) = default;
};

/// Gives a flag by its id, or nothing when the story has no such flag.
using FlagLookup = std::function<std::optional<FlagState>(int flagId)>;

/// Whether `count` is "gt", "ge", "lt", "le" or "eq" the number `operand`.
/// Nothing for any other operator, or an operand that is no number.
[[nodiscard]] std::optional<bool> applyFlagOperator(std::string_view flagOperator, std::string_view operand,
                                                    double count);

} // namespace mw::game
