/*
 * Does the arithmetic of story flags, whose values are kept as text: a counter is parsed, changed
 * and written back, a plain flag simply replaced or cleared.
 */
#include "game/Models/Story/FlagState.h"

#include "base/Text.h"

#include <algorithm>

namespace mw::game {

double FlagState::count() const {
    return value ? text::toNumber(*value).value_or(0) : 0;
}

void FlagState::set(const std::string& given) {
    // A counter at "2" given "3" becomes 5; text that is no number adds 0.
    value = incrementable ? text::fromNumber(count() + text::toNumber(given).value_or(0)) : given;
}

void FlagState::takeBack() {
    value = incrementable ? std::optional(text::fromNumber(std::max(count() - 1, 0.0))) : std::nullopt;
}

std::optional<bool> applyFlagOperator(std::string_view flagOperator, std::string_view operand, double count) {
    const std::optional<double> number = text::toNumber(operand);
    // Nothing, rather than false, lets a caller tell a malformed test from one that doesn't hold.
    if (!number)
        return std::nullopt;
    if (flagOperator == "gt")
        return count > *number;
    if (flagOperator == "ge")
        return count >= *number;
    if (flagOperator == "lt")
        return count < *number;
    if (flagOperator == "le")
        return count <= *number;
    if (flagOperator == "eq")
        return count == *number;
    return std::nullopt;
}

} // namespace mw::game
