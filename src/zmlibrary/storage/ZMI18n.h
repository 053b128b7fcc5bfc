/// Texts, images and stylesheets in the player's language.
#pragma once

#include "engine/system/Translator.h"

#include <memory>
#include <set>

namespace mw {
class Console;
class Files;
} // namespace mw

namespace mw::zm {

class Databases;
class TableBackend;
class ZMRequire;

/// Where string tables come from. A backend is provided to the loader as this type.
class I18nBackend {
public:
    virtual ~I18nBackend() = default;

    /// An empty record when the folder has no table for the locale.
    [[nodiscard]] virtual Json getLocaleData(const std::string& folder, const std::string& locale) = 0;
};

/// Reads "<folder><locale>/Strings.json" among the resources.
class ZMI18nJsonBackend final : public I18nBackend {
public:
    static constexpr std::string_view kModulePath = "zmlibrary.ZMI18nJsonBackend";

    explicit ZMI18nJsonBackend(TableBackend& tableToFile) : tableToFile_(tableToFile) {}

    [[nodiscard]] Json getLocaleData(const std::string& folder, const std::string& locale) override;

private:
    TableBackend& tableToFile_;
};

struct ZMI18nConfig {
    std::string backend{ZMI18nJsonBackend::kModulePath};
    /// The game's folder of locales, and the same as the start of a module path.
    std::string localesFolder = "localization/";
    std::string localesPath = "localization.";
    std::set<std::string> supportedLocales{};
    /// For a player who has chosen none; the system's when absent.
    std::optional<std::string> currentLocale{};
    std::string fallbackLocale = "en";
};

/// Each part is the current one when absent.
struct LocaleChoice {
    std::optional<std::string> locale{};
    std::optional<std::string> fallbackLocale{};
};

/// A sprite sheet's image file and the module path of its descriptor.
struct SheetPaths {
    std::string imageSheet;
    std::string sheetInfo;

    friend bool operator==(const SheetPaths&, const SheetPaths&) = default;
};

class ZMI18n {
public:
    /// What the device says: the language of its interface and, should that be no two-letter code, its
    /// locale.
    struct SystemLocale {
        std::string language;
        std::string identifier;
    };

    /// Runs setup(). The player is told through `databases` of a choice that can't be stored.
    ZMI18n(ZMI18nConfig config, SystemLocale system, TableBackend& tableToFile, Databases& databases,
           const Files& files, ZMRequire& modules, Console& console);

    /// Chooses the locales and loads their string tables. Within a locale the library's texts win.
    void setup();
    void reset();

    /// Always a supported locale, or "en".
    [[nodiscard]] const std::string& getLocale() const { return translator_.getLocale(); }
    /// Both store the choice and set up again; if it can't be stored, the earlier one stays in force, the
    /// player is told that it can't be saved, and it is false.
    bool setLocale(const std::string& locale) { return choose("locale", locale); }
    bool setFallbackLocale(const std::string& locale) { return choose("fallbackLocale", locale); }

    [[nodiscard]] const std::string& getSystemLocale() const;
    [[nodiscard]] const std::set<std::string>& getAvailableLocales() const {
        return config_.supportedLocales;
    }
    [[nodiscard]] std::optional<std::string> getNearestSupportedLocale(const LocaleChoice& choice = {}) const;
    /// The locales to search, in order.
    [[nodiscard]] std::vector<std::string> fallbackIterator(const LocaleChoice& choice = {}) const;

    /// `t("Popup.Title", {.values = {{"name", name}}})`. A key that no locale has is shown as itself.
    [[nodiscard]] std::string translate(std::string_view key, const TranslateOptions& options = {}) const;
    [[nodiscard]] std::string t(std::string_view key, const TranslateOptions& options = {}) const {
        return translate(key, options);
    }
    [[nodiscard]] Json getNode(std::string_view key, const TranslateOptions& options = {}) const;

    /// The image of that path in the folder of the first locale that has one, else the path itself.
    [[nodiscard]] std::string localizeImagePath(const std::string& path, const LocaleChoice& choice = {});
    /// The sheet of the first locale whose descriptor has all of `frames`, else the sheet itself.
    [[nodiscard]] SheetPaths localizeImageSheet(const std::vector<std::string>& frames,
                                                const SheetPaths& sheet, const LocaleChoice& choice = {});

    /// The module paths that make up a localised stylesheet: the most specific locale's first, `path` last.
    [[nodiscard]] std::vector<std::string> stylesheetPaths(const std::string& path,
                                                           const LocaleChoice& choice = {}) const;
    /// Merges those of them that are provided as `Json`; the earlier wins, except with a false.
    [[nodiscard]] Json localizeStylesheet(const std::string& path, const LocaleChoice& choice = {}) const;

private:
    bool choose(const std::string& field, const std::string& locale);
    void loadStrings();
    [[nodiscard]] bool hasFrames(const std::string& sheetInfo, const std::vector<std::string>& frames) const;

    ZMI18nConfig config_;
    SystemLocale system_;
    TableBackend& tableToFile_;
    Databases& databases_;
    /// Whether the player was told that the last choice can't be stored.
    bool toldUnsaved_ = false;
    const Files& files_;
    ZMRequire& modules_;
    Console& console_;
    Translator translator_;
    std::map<std::string, std::string> images_;
    std::map<std::string, SheetPaths> sheets_;
};

} // namespace mw::zm
