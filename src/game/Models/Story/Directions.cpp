/*
 * Turns tokens into typed drawings and actions, and builds the file names that go with them. A
 * token's value is split by Fields, which gives a harmless value for whatever is missing or
 * malformed and keeps the first complaint. Reading can therefore run to its end without a check
 * after each value. Only the closing call to outcome decides whether the caller gets the result or
 * the failure.
 */
#include "game/Models/Story/Directions.h"

#include "base/Text.h"

#include <fmt/format.h>

namespace mw::game::markup {
namespace {

// Bounds the list of names that a single token can make.
constexpr int kMostFrames = 999;
// Bounds the padding that a pattern can ask for: "%9d" passes, "%10d" does not.
constexpr int kWidestNumber = 9;

/// Reads a token's values and remembers the first thing that was wrong with them.
class Fields {
public:
    // Keeps a reference, so the token must outlive this object. If the value can't be split, the
    // config stays empty and later reads complain too, but the first complaint stands.
    explicit Fields(const Token& token) : token_(token) {
        Result<Config> config = getConfigFromToken(token.value);
        if (config)
            config_ = *std::move(config);
        else
            reject(config.error());
    }

    // An empty value, as in "style=", counts as missing.
    std::string required(std::string_view key) {
        std::string value = config_.find(key).value_or("");
        if (value.empty())
            reject(fmt::format("'{}' is missing", key));
        return value;
    }

    // required runs first, so an absent key is reported as missing and not as a bad number.
    int whole(std::string_view key) { return checked(key, text::toInt(required(key))); }

    // Only an absent key gives the fallback; one that is there but is no number is a fault.
    double number(std::string_view key, double fallback) {
        const auto value = config_.find(key);
        return value ? checked(key, text::toNumber(*value)) : fallback;
    }

    // Blank items are dropped without complaint: "wave, ,jump" gives "wave" and "jump".
    [[nodiscard]] std::vector<std::string> list(std::string_view key) const {
        const std::string value = config_.find(key).value_or("");
        std::vector<std::string> items;
        for (const std::string_view item : text::split(value, ','))
            if (!text::trimmed(item).empty())
                items.emplace_back(text::trimmed(item));
        return items;
    }

    void reject(std::string_view reason) {
        if (status_)
            status_ = Failure{fmt::format("{{{}:{}}}: {}", toText(token_.type), token_.value, reason)};
    }

    template <class T>
    [[nodiscard]] Result<T> outcome(T value) const {
        return status_ ? Result<T>(std::move(value)) : status_.failure();
    }

private:
    template <class Number>
    Number checked(std::string_view key, std::optional<Number> value) {
        if (!value)
            reject(fmt::format("'{}' is not a number", key));
        // The 0 only lets the reading go on; outcome never hands it out, since the complaint is
        // already noted.
        return value.value_or(0);
    }

    const Token& token_;
    Config config_;
    Status status_;
};

// The pattern is story data, so it is filled in by hand and never handed to a formatting function.
std::optional<std::string> frameName(std::string_view pattern, int number) {
    // Without a percent sign the search for 'd' starts at npos and finds nothing either, so one
    // test below covers both. A second percent sign shows as a different last position.
    const std::size_t percent = pattern.find('%');
    const std::size_t letter = pattern.find('d', percent);
    if (letter == std::string_view::npos || percent != pattern.rfind('%'))
        return std::nullopt;

    const std::string_view digits = pattern.substr(percent + 1, letter - percent - 1);
    // Text that is no number becomes -1 and is refused with the negative widths.
    const int width = digits.empty() ? 0 : text::toInt(digits).value_or(-1);
    if (width < 0 || width > kWidestNumber)
        return std::nullopt;
    // For number 7, "%02d" gives "07" and "%2d" pads with a space instead. No digits mean width 0,
    // which pads nothing.
    const std::string filled =
        digits.starts_with('0') ? fmt::format("{:0{}}", number, width) : fmt::format("{:{}}", number, width);
    return fmt::format("{}{}{}", pattern.substr(0, percent), filled, pattern.substr(letter + 1));
}

TriggerAction readAction(Token::Type type, Fields& fields) {
    switch (type) {
    case Token::Type::Background:
        return ShowBackground{fields.required("style")};
    case Token::Type::Character:
        // Braced initialisers are evaluated in the order written, so of several bad values the
        // topmost is the one reported.
        return PlaceCharacter{
            .slotId = fields.whole("slotId"),
            .backgroundSlot = fields.required("backgroundSlot"),
            .x = fields.number("x", 0),
            .y = fields.number("y", 0),
            .rotation = fields.number("rotation", 0),
            .xScale = fields.number("xScale", 1),
            .yScale = fields.number("yScale", 1),
            .alpha = fields.number("alpha", 1),
            .animations = fields.list("animations"),
        };
    case Token::Type::UnlockEquipment:
        return UnlockEquipment{fields.required("categoryName"), fields.required("equipmentName")};
    case Token::Type::UnlockChapter:
        return UnlockChapter{fields.required("key")};
    default:
        // The empty action returned next never leaves parseTrigger, because this complaint turns
        // its outcome into a failure.
        fields.reject("not a trigger");
        return {};
    }
}

} // namespace

std::string Drawing::imageSheet() const {
    return fmt::format("assets/ContentEntry/Drawings/{}-sheet.png", frames.front());
}

std::string Drawing::sheetInfo() const {
    return fmt::format("assets.ContentEntry.Drawings.{}-sheet", frames.front());
}

Result<Drawing> parseDrawing(const Token& token) {
    // An image's value is the name itself and is not split into pairs.
    if (token.type == Token::Type::Image)
        return Drawing{.frames = {token.value}};

    Fields fields(token);
    const std::string pattern = fields.required("format");
    const int count = fields.whole("frames");
    Drawing sprite{.time = Milliseconds(fields.number("time", 0))};
    // An absent time reads as 0 and is refused here. The count is checked before the loop below
    // relies on it.
    if (count < 1 || count > kMostFrames || sprite.time <= Milliseconds::zero()) {
        fields.reject("a sprite needs some frames and some time");
    } else if (!frameName(pattern, 1)) {
        fields.reject("'format' needs exactly one %d");
    } else {
        // Whether a name comes out depends on the pattern alone, and the try with 1 has settled
        // that, so each dereference finds a value. "cat%02d" with 3 frames gives "cat01", "cat02"
        // and "cat03".
        for (int number = 1; number <= count; ++number)
            sprite.frames.push_back(*frameName(pattern, number));
    }
    return fields.outcome(std::move(sprite));
}

std::string backgroundFile(std::string_view style) {
    return fmt::format("assets/ContentEntry/background_{}.jpg", text::lowered(style));
}

Result<TriggerAction> parseTrigger(const Token& token) {
    Fields fields(token);
    TriggerAction action = readAction(token.type, fields);
    return fields.outcome(std::move(action));
}

} // namespace mw::game::markup
