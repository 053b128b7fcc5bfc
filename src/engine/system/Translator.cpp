/*
 * Looks up translated texts and fills in their placeholders. loadContext() flattens nested tables
 * into one sorted map, whose keys are the locale and the dotted path, such as en.menu.play.
 * translate() and getNode() both ask candidates() for the keys to try, from the most specific
 * locale to the fallback, and stop at the first that yields something. Only translate() passes its
 * text through interpolate(); getNode() returns the patterns as they are stored.
 */
#include "engine/system/Translator.h"

#include "base/Error.h"
#include "base/Json.h"
#include "base/Text.h"
#include "engine/system/Locale.h"

#include <fmt/format.h>
#include <fmt/printf.h>

#include <cmath>

namespace mw {
namespace {

constexpr auto npos = std::string_view::npos;
constexpr std::string_view kAbsent = "nil";
constexpr std::string_view kWholeConversions = "cdiouXx";
constexpr std::string_view kRealConversions = "EefgG";
constexpr std::string_view kTextConversions = "sq";

/// What a placeholder becomes, and how many characters of the pattern it took.
struct Replacement {
    std::string text;
    std::size_t length = 0;
};

bool isOneOf(std::string_view letters, char letter) {
    return letters.find(letter) != npos;
}

bool isConversion(char letter) {
    return isOneOf(kWholeConversions, letter) || isOneOf(kRealConversions, letter) ||
           isOneOf(kTextConversions, letter);
}

std::string toText(const TextValue& value) {
    const auto* number = std::get_if<double>(&value.value);
    return number != nullptr ? text::fromNumber(*number) : std::get<std::string>(value.value);
}

/// `modifiers` are the flags, width and precision. A value that doesn't suit the conversion is
/// shown in its plain form.
std::string convert(const TextValue& value, std::string_view modifiers, char letter) {
    // Just below the limit of long long, about 9.22e18, so the cast further down can't overflow.
    // Infinity and NaN fail the comparison as well and end up in plain form.
    constexpr double kLargestWhole = 9e18;
    const auto* number = std::get_if<double>(&value.value);
    const std::string pattern = fmt::format("%{}{}", modifiers, letter);
    try {
        if (letter == 'q')
            return fmt::format("{:?}", toText(value));
        if (letter == 's')
            return fmt::sprintf(pattern, toText(value));
        if (number != nullptr && isOneOf(kRealConversions, letter))
            return fmt::sprintf(pattern, *number);
        // The cast drops the fraction, so 2.7 shown with %d gives 2.
        if (number != nullptr && std::abs(*number) < kLargestWhole)
            return fmt::sprintf(pattern, static_cast<long long>(*number));
    } catch (const fmt::format_error&) {
        return toText(value);
    }
    return toText(value);
}

// Spaces in the name don't count, so "%{ name }" finds "name". An explicit value called "count"
// goes before the count option.
std::optional<TextValue> namedValue(std::string_view name, const TranslateOptions& options) {
    std::string bare(name);
    std::erase(bare, ' ');
    if (const auto found = options.values.find(bare); found != options.values.end())
        return found->second;
    if (bare == "count" && options.count)
        return *options.count;
    return std::nullopt;
}

/// "%{name}" and "%<name>.X".
std::optional<Replacement> fillNamed(std::string_view pattern, const TranslateOptions& options) {
    const bool converted = pattern[1] == '<';
    const std::size_t close = pattern.find(converted ? ">." : "}");
    if (close == npos)
        return std::nullopt;
    // The closing part is "}" or ">." with one conversion letter: in "%<n>.d" it starts at 3,
    // which makes a length of 6.
    const std::size_t length = close + (converted ? 3 : 1);
    if (length > pattern.size() || (converted && !isConversion(pattern[length - 1])))
        return std::nullopt;
    const auto value = namedValue(pattern.substr(2, close - 2), options);
    if (!value)
        return Replacement{std::string(kAbsent), length};
    return Replacement{convert(*value, "", converted ? pattern[length - 1] : 's'), length};
}

/// "%s", "%05.1f" and the like.
std::optional<Replacement> fillListed(std::string_view pattern, const TextValue& value) {
    // Enough for any width that fits a screen, too few for one that fills the memory.
    constexpr std::size_t kMostModifiers = 5;
    // In "%05.1f" the letter is at 5, the modifiers are "05.1" and the length is 6, so 3.14159
    // becomes "003.1". In "100% sure" the space after the percent sign is no conversion, and
    // nothing is replaced.
    const std::size_t letter = pattern.find_first_not_of("-+#0123456789.", 1);
    if (letter == npos || letter - 1 > kMostModifiers || !isConversion(pattern[letter]))
        return std::nullopt;
    return Replacement{convert(value, pattern.substr(1, letter - 1), pattern[letter]), letter + 1};
}

// Objects only lengthen the key. An empty array is passed over without complaint, while numbers,
// booleans, null and filled arrays are reported by key.
void flatten(const Json& entry, const std::string& key, std::map<std::string, std::string>& texts,
             std::vector<std::string>& refused) {
    if (entry.is_object())
        for (const auto& [name, value] : entry.items())
            flatten(value, fmt::format("{}.{}", key, name), texts, refused);
    else if (entry.is_string())
        texts[key] = entry.get<std::string>();
    else if (entry != Json::array())
        refused.push_back(key);
}

// Finds or creates the place for a dotted key. A text standing where a deeper level is needed
// gives way to an object; as the sorted map yields "a" before "a.b", the deeper entry wins.
Json& nestedAt(Json& record, const std::string& dottedKey) {
    Json* node = &record;
    for (const std::string_view level : text::split(dottedKey, '.')) {
        if (!node->is_object())
            *node = Json::object();
        node = &(*node)[std::string(level)];
    }
    return *node;
}

} // namespace

void Translator::reset() {
    *this = Translator{};
}

// Adds to what is loaded, and a repeated key takes the newer text. The locale is used as it
// stands, while lookups spell codes with "-", so a table belongs under pt-BR, not pt_BR.
std::vector<std::string> Translator::loadContext(const std::string& locale, const Json& table) {
    std::vector<std::string> refused;
    flatten(table, locale, texts_, refused);
    return refused;
}

std::optional<std::string> Translator::translate(std::string_view key,
                                                 const TranslateOptions& options) const {
    // Without a count the category is "one".
    const std::string_view category = locales::pluralCategory(options.count.value_or(1));
    for (const std::string& candidate : candidates(key, options)) {
        if (const auto text = texts_.find(candidate); text != texts_.end())
            return interpolate(text->second, options);
        // An "other" entry is what marks a key as having plural forms, and it stands in when the
        // wanted form is missing. Both are tried before the next locale, so a specific locale's
        // "other" goes before the fallback's "one".
        if (const auto other = texts_.find(candidate + ".other"); other != texts_.end()) {
            const auto form = texts_.find(fmt::format("{}.{}", candidate, category));
            return interpolate((form != texts_.end() ? form : other)->second, options);
        }
    }
    return options.defaultText;
}

Json Translator::getNode(std::string_view key, const TranslateOptions& options) const {
    for (const std::string& candidate : candidates(key, options)) {
        if (const auto text = texts_.find(candidate); text != texts_.end())
            return text->second;
        // The dot keeps en.menu from collecting en.menus.play. Keys with the same prefix are
        // neighbours in the sorted map, so the loop can start at the first and stop at the first
        // that differs.
        const std::string prefix = candidate + '.';
        Json record;
        for (auto text = texts_.lower_bound(prefix); text != texts_.end() && text->first.starts_with(prefix);
             ++text)
            nestedAt(record, text->first.substr(prefix.size())) = text->second;
        // The first locale with any entry supplies the whole node; entries of later locales are
        // not merged in.
        if (!record.is_null())
            return record;
    }
    return nullptr;
}

std::string Translator::interpolate(std::string_view text, const TranslateOptions& options) {
    std::string result;
    auto listed = options.list.begin();
    // Each round copies the text up to a percent sign and takes at least one character off, so the
    // loop ends. Inserted values go straight to the result and are not searched for placeholders
    // themselves.
    for (std::size_t percent = text.find('%'); percent != npos; percent = text.find('%')) {
        result += text.substr(0, percent);
        text.remove_prefix(percent);

        std::optional<Replacement> replacement;
        if (text.starts_with("%%")) {
            replacement = {"%", 2};
        } else if (text.starts_with("%{") || text.starts_with("%<")) {
            replacement = fillNamed(text, options);
        } else if (listed != options.list.end()) {
            replacement = fillListed(text, *listed);
            // A listed value is used up only when a placeholder took it. With the single value 3,
            // "%d of %d" becomes "3 of %d".
            listed += replacement ? 1 : 0;
        }
        result += replacement ? replacement->text : "%";
        text.remove_prefix(replacement ? replacement->length : 1);
    }
    return result.append(text);
}

// With the locale pt_BR, the fallback en and the key menu.play, this gives pt-BR.menu.play,
// pt.menu.play and en.menu.play.
std::vector<std::string> Translator::candidates(std::string_view key, const TranslateOptions& options) const {
    if (key.empty())
        throw Error("Translator: the key is an empty text");
    auto keys = locales::fallbackChain(options.locale.value_or(locale_), fallbackLocale_);
    for (std::string& code : keys)
        code.append(".").append(key);
    return keys;
}

} // namespace mw
