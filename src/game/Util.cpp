/*
 * Helpers for masks, node widths, coloured text and countdown labels. They keep no state of their
 * own, and each can be called alone. The colour parser works on its own copy of the text, cutting
 * out tags while it notes which bytes they coloured; the time label picks its format by the
 * largest unit that isn't zero.
 */
#include "game/Util.h"

#include "engine/Engine.h"
#include "engine/render/Textures.h"

#include <fmt/core.h>

#include <charconv>

namespace mw::game::Util {
namespace {

constexpr std::string_view kStartTag = "<color=";
constexpr std::string_view kEndTag = "</color>";
constexpr std::size_t kColorDigits = 8;
// 7 for the opening, 8 digits and 1 for the closing bracket: 16 characters.
constexpr std::size_t kStartTagSize = kStartTag.size() + kColorDigits + 1;

/// The colour of the start tag that `text` begins with, if that is well formed.
std::optional<Color> colorOfTag(std::string_view text) {
    if (text.size() < kStartTagSize || text[kStartTagSize - 1] != '>')
        return std::nullopt;
    const char* const digits = text.data() + kStartTag.size();
    std::uint32_t rgba = 0;
    // from_chars stops at the first character that is no hex digit, so only eight good digits
    // bring the pointer to the end.
    if (std::from_chars(digits, digits + kColorDigits, rgba, 16).ptr != digits + kColorDigits)
        return std::nullopt;
    // The upper 24 bits are the colour and the lowest 8 its opacity: ff8000c0 gives ff8000 at 192
    // / 255, about 0.75.
    return Color::hex(rgba >> 8, (rgba & 0xff) / 255.0);
}

} // namespace

std::shared_ptr<const Mask> newMask(Engine& engine, std::string_view fileName) {
    return *engine.textures().loadMask(fileName);
}

void shrinkToWidth(Node& node, double maxWidth) {
    node.setScale(node.width() > maxWidth ? maxWidth / node.width() : 1);
}

ColoredText parseColorForCharacter(std::string text) {
    zm::CharacterColors colors;
    for (std::size_t start = 0; (start = text.find(kStartTag, start)) != std::string::npos;) {
        const std::optional<Color> color = colorOfTag(std::string_view(text).substr(start));
        if (!color) {
            // A malformed tag stays in the text as it is; stepping one byte on keeps the search
            // from finding it for ever.
            ++start;
            continue;
        }
        text.erase(start, kStartTagSize);
        // Without an end tag, find gives npos and min turns it into the text's size, where erase
        // removes nothing and doesn't throw.
        const std::size_t end = std::min(text.find(kEndTag, start), text.size());
        text.erase(end, kEndTag.size());
        // Keys count bytes from one in the text without tags: "a<color=ff0000ff>bc</color>"
        // becomes "abc" with entries 2 and 3.
        for (std::size_t byte = start; byte < end; ++byte)
            colors[byte + 1] = *color;
    }
    return {std::move(text), std::move(colors)};
}

std::string newTimeLabel(Seconds time) {
    // Far beyond any countdown, and still exact as a whole number.
    constexpr double kLongest = 1e15;
    // Written as a negation so that NaN, which fails every comparison, also ends here and never
    // reaches the cast.
    if (!(time.count() < kLongest))
        return "--:--";

    const auto total = static_cast<long long>(std::max(time.count(), 0.0));
    const auto seconds = total % 60;
    const auto minutes = total / 60 % 60;
    const auto hours = total / 3600 % 24;
    // 90060 seconds give "1d 01:01", and 90061, being odd, "1d 01 01".
    if (const auto days = total / 86400; days > 0)
        return fmt::format("{}d {:02}{}{:02}", days, hours, seconds % 2 == 0 ? ':' : ' ', minutes);
    if (hours > 0)
        return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
    return fmt::format("{:02}:{:02}", minutes, seconds);
}

} // namespace mw::game::Util
