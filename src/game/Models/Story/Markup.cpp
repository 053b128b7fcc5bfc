/*
 * Splits story text into tokens and fills in the wordings that depend on flags. tokenize cuts the
 * source at its brace tokens but leaves their values unparsed; getConfigFromToken later splits
 * such a value into pairs, and does the same for the inside of a flag text. interpolateFlags looks
 * each flag up through the caller's function, and a malformed flag text is reported without
 * stopping the rest. No state is kept between calls, but the views from findFlagTexts point into
 * the source, which must outlive them.
 */
#include "game/Models/Story/Markup.h"

#include "base/Console.h"
#include "base/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace mw::game::markup {
namespace {

constexpr std::size_t kNone = std::string_view::npos;
constexpr std::string_view kWhiteSpace = " \t\n\r\v\f";
constexpr std::string_view kOpenFlagText = "<<";
constexpr std::string_view kCloseFlagText = ">>";
constexpr std::size_t kPreviewBytes = 82;

// Read in both directions, by typeNamed and by toText, so a new token type needs a single entry
// here.
constexpr std::array<std::pair<std::string_view, Token::Type>, 6> kTokenTypes{{
    {"image", Token::Type::Image},
    {"sprite", Token::Type::Sprite},
    {"background", Token::Type::Background},
    {"character", Token::Type::Character},
    {"unlockEquipment", Token::Type::UnlockEquipment},
    {"unlockChapter", Token::Type::UnlockChapter},
}};

Token::Type typeNamed(std::string_view name) {
    for (const auto& [written, type] : kTokenTypes)
        if (written == name)
            return type;
    // An unlisted name still makes a token, so it doesn't show up as text.
    return Token::Type::Unknown;
}

struct FoundToken {
    Token token;
    // The opening brace, and then the place just past the closing one: 2 and 11 for
    // "ab{image:x}c".
    std::size_t begin;
    std::size_t end;
};

std::optional<FoundToken> findToken(std::string_view source, std::size_t from) {
    for (std::size_t open = source.find('{', from); open != kNone; open = source.find('{', open + 1)) {
        const std::size_t colon = source.find(':', open);
        const std::size_t close = source.find('}', colon);
        // A missing colon is npos, from which no closing brace is found either, so this covers
        // both. A later opening brace could do no better, which is why the search ends.
        if (close == kNone)
            break;
        const std::string_view type = source.substr(open + 1, colon - open - 1);
        const std::string_view value = source.substr(colon + 1, close - colon - 1);
        // With nothing before or after the colon, as in "{:x}", it is no token: the braces stay in
        // the text and the next opening brace is tried.
        if (!type.empty() && !value.empty())
            return FoundToken{
                {typeNamed(text::trimmed(type)), std::string(text::trimmed(value))}, open, close + 1};
    }
    return std::nullopt;
}

std::string_view cleaned(std::string_view run, bool keepLeading, bool keepTrailing) {
    // A run of nothing but blanks gives npos, which the minimum turns into the whole length.
    if (!keepLeading)
        run.remove_prefix(std::min(run.find_first_not_of(kWhiteSpace), run.size()));
    // Here npos + 1 wraps round to 0, so a run of blanks becomes empty.
    if (!keepTrailing)
        run = run.substr(0, run.find_last_not_of(kWhiteSpace) + 1);
    return run;
}

Result<std::string> resolve(std::string_view inside, const FlagLookup& flags) {
    const Result<FlagText> flagText = parseFlagText(inside);
    if (!flagText)
        return flagText.failure();
    const std::optional<FlagState> flag = flags(flagText->flagId);
    if (!flag)
        return Failure{fmt::format("there is no flag {}", flagText->flagId)};

    const Config& wordings = flagText->wordings;
    if (!flag->incrementable) {
        // A plain flag's value is itself the key of its wording. When the flag is unset or its
        // value has no wording, "default" is used, and without that the text is empty.
        const auto wording = flag->value ? wordings.find(*flag->value) : std::nullopt;
        return wording ? *wording : wordings.find("default").value_or("");
    }
    // The first condition that holds wins, in the order written: at 5, "ge_1=some|ge_5=many" gives
    // "some". "default" is no condition, so reaching it fails the flag text.
    for (const auto& [condition, wording] : wordings.pairs) {
        const std::optional<bool> holds = conditionHolds(condition, flag->count());
        if (!holds)
            return Failure{fmt::format("'{}' is not a condition", condition)};
        if (*holds)
            return wording;
    }
    return std::string();
}

// In UTF-8 the bytes after a character's first have the form 10xxxxxx: of C3 A9, only A9 matches.
bool continuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

} // namespace

bool Token::isTrigger() const {
    return type == Type::Background || type == Type::Character || type == Type::UnlockEquipment ||
           type == Type::UnlockChapter;
}

std::string_view toText(Token::Type type) {
    for (const auto& [written, known] : kTokenTypes)
        if (known == type)
            return written;
    return type == Token::Type::Text ? "text" : "unknown";
}

std::vector<Token> tokenize(std::string_view source) {
    std::vector<Token> tokens;
    std::size_t position = 0;
    bool afterTrigger = false;
    std::optional<FoundToken> found = findToken(source, 0);
    while (true) {
        std::optional<FoundToken> next = found ? findToken(source, found->end) : std::nullopt;
        const std::string_view run = cleaned(source.substr(position, found ? found->begin - position : kNone),
                                             afterTrigger, next && next->token.isTrigger());
        // Tokens that touch have an empty run between them, which makes no text token.
        if (!run.empty())
            tokens.push_back({Token::Type::Text, std::string(run)});
        // By now the text after the last token has been added, so a source without tokens comes
        // back as one text.
        if (!found)
            return tokens;

        // Lets the text after a trigger keep its leading blanks.
        afterTrigger = found->token.isTrigger();
        position = found->end;
        tokens.push_back(std::move(found->token));
        found = std::move(next);
    }
}

std::optional<std::string> Config::find(std::string_view key) const {
    for (const auto& [name, value] : pairs)
        if (name == key)
            return value;
    return std::nullopt;
}

Result<Config> getConfigFromToken(std::string_view source) {
    Config config;
    for (const std::string_view piece : text::split(source, '|')) {
        // Empty pieces are allowed, so a trailing '|' does no harm.
        if (text::trimmed(piece).empty())
            continue;
        // Only the first '=' divides: "a=b=c" is key "a" with value "b=c".
        const std::size_t equals = piece.find('=');
        if (equals == kNone)
            return Failure{fmt::format("'{}' has no '='", piece)};

        const std::string_view key = text::trimmed(piece.substr(0, equals));
        const std::string_view value = text::trimmed(piece.substr(equals + 1));
        // A repeated key keeps its first position and takes the last value: "a=1|b=2|a=3" gives
        // a=3, then b=2. The position matters because a counter's wordings are tried in order.
        const auto earlier =
            std::ranges::find_if(config.pairs, [&](const auto& pair) { return pair.first == key; });
        if (earlier == config.pairs.end())
            config.pairs.emplace_back(key, value);
        else
            earlier->second = value;
    }
    return config;
}

std::vector<std::string_view> findFlagTexts(std::string_view source) {
    std::vector<std::string_view> found;
    for (std::size_t open = source.find(kOpenFlagText); open != kNone;) {
        const std::size_t begin = open + kOpenFlagText.size();
        const std::size_t close = source.find('>', begin);
        if (close == kNone)
            break;
        // The first closing bracket decides: unless a second follows at once, this opening is
        // passed over and the search goes on from there.
        if (source.substr(close).starts_with(kCloseFlagText))
            found.push_back(source.substr(begin, close - begin));
        open = source.find(kOpenFlagText, close);
    }
    return found;
}

Result<FlagText> parseFlagText(std::string_view inside) {
    Result<Config> config = getConfigFromToken(inside);
    if (!config)
        return config.failure();
    const std::optional<int> flagId = text::toInt(config->find("id").value_or(""));
    if (!flagId)
        return Failure{"a flag text needs the number of its flag as 'id'"};
    // What remains is tried as wordings, and for a counter a leftover "id" would be taken for a
    // malformed condition.
    std::erase_if(config->pairs, [](const auto& pair) { return pair.first == "id"; });
    return FlagText{*flagId, *std::move(config)};
}

std::optional<bool> conditionHolds(std::string_view condition, double count) {
    const std::size_t underscore = condition.find('_');
    // Splits "ge_5" into "ge" and "5".
    if (underscore == kNone)
        return std::nullopt;
    return applyFlagOperator(condition.substr(0, underscore), condition.substr(underscore + 1), count);
}

std::string interpolateFlags(std::string_view source, const FlagLookup& flags, Diagnostics& diagnostics) {
    std::string result;
    // Marks how far the source has been copied. The arithmetic below is valid only because the
    // found views point into this same source; each leaves out its marks, two bytes on either
    // side.
    const char* copied = source.data();
    for (const std::string_view inside : findFlagTexts(source)) {
        result.append(copied, inside.data() - kOpenFlagText.size());
        copied = inside.data() + inside.size() + kCloseFlagText.size();
        // A flag text that can't be resolved leaves nothing in its place.
        if (const Result<std::string> wording = resolve(inside, flags))
            result += *wording;
        else
            diagnostics.reportError("Malformed story markup: " + wording.error());
    }
    return result.append(copied, source.data() + source.size());
}

std::string preview(std::string_view source) {
    std::string line = text::replaced(source, "\n", " ");
    // Each removal pulls the rest of the line to the same position, so the search goes on from
    // there and not beyond it.
    for (std::size_t open = line.find('{'); open != kNone; open = line.find('{', open)) {
        const std::size_t close = line.find('}', open);
        if (close == kNone)
            break;
        // The blanks after a token go with it, so "a {image:x} b" becomes "a b". When only blanks
        // follow, the npos makes the count too large, and erase stops at the end of the line.
        line.erase(open, line.find_first_not_of(' ', close + 1) - open);
    }

    std::size_t length = std::min(line.size(), kPreviewBytes);
    // Steps back to the start of a character that the limit would split: one in bytes 81 to 83 is
    // left out whole, and the length becomes 81. At the full length of a line this reads the
    // terminating zero, which continues nothing.
    while (length > 0 && continuesCharacter(line[length]))
        --length;
    return line.substr(0, length) + "...";
}

} // namespace mw::game::markup
