/// Texts by key, in the player's language.
#pragma once

#include "base/JsonFwd.h"

#include <concepts>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace mw {

/// What a placeholder is filled with: a text or a number.
struct TextValue {
    TextValue(std::string text) : value(std::move(text)) {}
    TextValue(std::string_view text) : value(std::string(text)) {}
    TextValue(const char* text) : value(std::string(text)) {}
    TextValue(double number) : value(number) {}
    TextValue(std::integral auto number) : value(static_cast<double>(number)) {}

    std::variant<std::string, double> value;
};

struct TranslateOptions {
    /// For "%{name}", and for "%<name>.d" with any printf conversion letter.
    std::map<std::string, TextValue, std::less<>> values{};
    /// For "%s", "%02d" and the like, in order.
    std::vector<TextValue> list{};
    /// Chooses the plural form (1 when absent) and fills "%{count}".
    std::optional<double> count{};
    /// Search from this locale instead of the current one.
    std::optional<std::string> locale{};
    /// The answer, as it stands, when no locale has the key.
    std::optional<std::string> defaultText{};
};

/// Holds the string tables of several locales and looks texts up along the fallback chain.
///
/// Nested records of a table make dotted keys. A record with a text "other" is a plural entry.
class Translator {
public:
    /// Drops every text; both locales become "en".
    void reset();

    /// Adds a table's texts, replacing earlier ones of the same key. Returns the keys that were
    /// left out because they hold neither a text nor a record.
    std::vector<std::string> loadContext(const std::string& locale, const Json& table);

    void setLocale(std::string code) { locale_ = std::move(code); }
    [[nodiscard]] const std::string& getLocale() const { return locale_; }
    void setFallbackLocale(std::string code) { fallbackLocale_ = std::move(code); }
    [[nodiscard]] const std::string& getFallbackLocale() const { return fallbackLocale_; }

    /// The key's text with its placeholders filled. Throws for an empty key.
    [[nodiscard]] std::optional<std::string> translate(std::string_view key,
                                                       const TranslateOptions& options = {}) const;

    /// The entry as it was loaded: a text, a record, or null when no locale has it.
    [[nodiscard]] Json getNode(std::string_view key, const TranslateOptions& options = {}) const;

    /// Fills the placeholders in one pass, so a value is never read as a pattern. "%%" gives "%",
    /// a missing named value gives "nil", and any other stray "%" stays as it is.
    [[nodiscard]] static std::string interpolate(std::string_view text, const TranslateOptions& options);

private:
    /// The key behind each locale of the chain, in the order to try them.
    [[nodiscard]] std::vector<std::string> candidates(std::string_view key,
                                                      const TranslateOptions& options) const;

    /// By locale and dotted key: "pt.Popup.Title".
    std::map<std::string, std::string> texts_;
    std::string locale_ = "en";
    std::string fallbackLocale_ = "en";
};

} // namespace mw
