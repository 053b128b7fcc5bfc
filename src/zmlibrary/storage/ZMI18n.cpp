/*
 * Chooses the language, loads its texts and finds the localized variants of images, sheets and
 * styles. setup() starts from the stored choice, then the configuration, then the system, sets the
 * translator's locales and loads strings for the whole fallback chain; choose() stores a new
 * language and runs setup() again. Images, sheets and styles are searched along the same kind of
 * chain, from fallbackIterator(). Answers for images and sheets are remembered until reset().
 */
#include "zmlibrary/storage/ZMI18n.h"

#include "base/Console.h"
#include "base/Json.h"
#include "base/Text.h"
#include "engine/system/Locale.h"
#include "zmlibrary/core/ZMConfig.h"
#include "zmlibrary/core/ZMRequire.h"
#include "zmlibrary/storage/documents/StoredShape.h"
#include "zmlibrary/storage/documents/TableBackend.h"
#include "zmlibrary/storage/sql/Databases.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace mw::zm {
namespace {

constexpr const char* kChoiceFile = "ZMI18n.json";

/// The player's choice. Any code is kept, since a language that the game doesn't speak is read as the nearest
/// one that it does; only a code that is no text can't be read.
Json readChoice(TableBackend& tableToFile) {
    return tableToFile.readRecord(
        kChoiceFile,
        StoredShape::record({{"locale", StoredShape::text()}, {"fallbackLocale", StoredShape::text()}}));
}

// Fills the gaps of `styles` from `more`: a value already held wins, two objects are merged member
// by member, and a held null or false counts as a gap. A size of 10 filled from a size of 12 and a
// colour keeps 10 and gains the colour.
void fillStyles(Json& styles, const Json& more) {
    for (const auto& [key, value] : more.items()) {
        Json& held = styles[key];
        if (held.is_null() || held == false)
            held = value;
        else if (held.is_object() && value.is_object())
            fillStyles(held, value);
    }
}

} // namespace

Json ZMI18nJsonBackend::getLocaleData(const std::string& folder, const std::string& locale) {
    // The folder must end in a slash: "i18n/" and "de" give i18n/de/Strings.json.
    return tableToFile_.readRecord(folder + locale + "/Strings.json", Directory::Resource);
}

ZMI18n::ZMI18n(ZMI18nConfig config, SystemLocale system, TableBackend& tableToFile, Databases& databases,
               const Files& files, ZMRequire& modules, Console& console)
    : config_(std::move(config)), system_(std::move(system)), tableToFile_(tableToFile),
      databases_(databases), files_(files), modules_(modules), console_(console) {
    setup();
}

void ZMI18n::setup() {
    reset();
    const Json chosen = readChoice(tableToFile_);
    const std::string wanted =
        textAt(chosen, "locale").value_or(config_.currentLocale.value_or(getSystemLocale()));
    // Has to be set before the locale, since getNearestSupportedLocale() builds its chain with the
    // translator's fallback.
    translator_.setFallbackLocale(textAt(chosen, "fallbackLocale").value_or(config_.fallbackLocale));
    // When nothing in the chain is supported the locale is "en", whether or not the configuration
    // lists it.
    translator_.setLocale(getNearestSupportedLocale({.locale = wanted}).value_or("en"));
    loadStrings();
}

// The remembered paths are keyed by locale but not by fallback, so they must go whenever setup()
// may change the fallback.
void ZMI18n::reset() {
    images_.clear();
    sheets_.clear();
    translator_.reset();
}

const std::string& ZMI18n::getSystemLocale() const {
    // The system's language is used when its root has two characters, and the full identifier
    // otherwise.
    return locales::root(system_.language).size() == 2 ? system_.language : system_.identifier;
}

std::optional<std::string> ZMI18n::getNearestSupportedLocale(const LocaleChoice& choice) const {
    // The order of the chain decides: the first supported locale wins, even if later ones are
    // supported too.
    for (const std::string& locale : fallbackIterator(choice))
        if (config_.supportedLocales.contains(locale))
            return locale;
    return std::nullopt;
}

// Lists the locales to try, in order. What the choice leaves out is taken from the current locale
// and the translator's fallback.
std::vector<std::string> ZMI18n::fallbackIterator(const LocaleChoice& choice) const {
    return locales::fallbackChain(choice.locale.value_or(getLocale()),
                                  choice.fallbackLocale.value_or(translator_.getFallbackLocale()));
}

std::string ZMI18n::translate(std::string_view key, const TranslateOptions& options) const {
    auto text = translator_.translate(key, options);
    // Without a translation the key itself is interpolated and shown, so a missing text is visible
    // as its key.
    return text ? std::move(*text) : Translator::interpolate(key, options);
}

Json ZMI18n::getNode(std::string_view key, const TranslateOptions& options) const {
    return translator_.getNode(key, options);
}

std::string ZMI18n::localizeImagePath(const std::string& path, const LocaleChoice& choice) {
    // The entry starts as the plain path, so a search that finds nothing is remembered as well and
    // doesn't ask for the files again.
    const auto [answer, isNew] = images_.try_emplace(choice.locale.value_or(getLocale()) + '.' + path, path);
    if (!isNew)
        return answer->second;
    for (const std::string& locale : fallbackIterator(choice)) {
        const std::string candidate = fmt::format("{}{}/{}", config_.localesFolder, locale, path);
        if (files_.exists(candidate))
            return answer->second = candidate;
    }
    return path;
}

SheetPaths ZMI18n::localizeImageSheet(const std::vector<std::string>& frames, const SheetPaths& sheet,
                                      const LocaleChoice& choice) {
    // The frames are part of the key, because a localized sheet may hold the frames of one request
    // and lack those of another.
    const std::string key =
        fmt::format("{}.{} {}", choice.locale.value_or(getLocale()), fmt::join(frames, "."), sheet.sheetInfo);
    const auto [answer, isNew] = sheets_.try_emplace(key, sheet);
    if (!isNew)
        return answer->second;
    for (const std::string& locale : fallbackIterator(choice)) {
        const SheetPaths candidate{fmt::format("{}{}/{}", config_.localesFolder, locale, sheet.imageSheet),
                                   fmt::format("{}{}.{}", config_.localesPath, locale, sheet.sheetInfo)};
        // A localized sheet that lacks even one wanted frame is passed over, and the next locale
        // is tried.
        if (hasFrames(candidate.sheetInfo, frames))
            return answer->second = candidate;
    }
    return sheet;
}

std::vector<std::string> ZMI18n::stylesheetPaths(const std::string& path, const LocaleChoice& choice) const {
    std::vector<std::string> paths;
    // Localized modules go ahead of the plain one, because localizeStylesheet() keeps the first
    // value that it finds for a style.
    for (const std::string& locale : fallbackIterator(choice))
        paths.push_back(fmt::format("{}{}.{}", config_.localesPath, locale, path));
    paths.push_back(path);
    return paths;
}

Json ZMI18n::localizeStylesheet(const std::string& path, const LocaleChoice& choice) const {
    Json styles = Json::object();
    // A stylesheet that the loader doesn't give is skipped; if none is found the result is an
    // empty object.
    for (const std::string& modulePath : stylesheetPaths(path, choice))
        if (const auto stylesheet = modules_.require<Json>(modulePath))
            fillStyles(styles, *stylesheet);
    return styles;
}

bool ZMI18n::choose(const std::string& field, const std::string& locale) {
    // The stored choice is read first, so that changing one field keeps the other.
    Json chosen = readChoice(tableToFile_);
    chosen[field] = locale;
    // `toldUnsaved_` makes a row of failures count once: the first failed write notes the trouble,
    // further ones add nothing, and the next good write reports it over.
    const bool stored = tableToFile_.write(chosen, kChoiceFile);
    // A language shown for the run alone would be gone after a restart without a word.
    if (!stored && !std::exchange(toldUnsaved_, true))
        databases_.note({.kind = SaveTrouble::Kind::NotSaving, .name = kChoiceFile});
    else if (stored && std::exchange(toldUnsaved_, false))
        databases_.noteSaved(kChoiceFile);
    setup();
    return stored;
}

void ZMI18n::loadStrings() {
    // The constructor comes here through setup(), so the loader must know the backend before a
    // ZMI18n is built, or building it throws.
    const auto backend = modules_.require<I18nBackend>(config_.backend);
    if (!backend)
        throw Error("ERROR : ZMI18n : setup - backend " + config_.backend + " not found!");
    const std::string libraryFolder = fmt::format("{}localization/", ZMConfig::libFolder);
    // The keys that loadContext() hands back only cause warnings, so an entry that is no text
    // doesn't stop the other folders and locales from loading.
    for (const std::string& locale : fallbackIterator())
        for (const std::string& folder : {config_.localesFolder, libraryFolder})
            for (const std::string& key :
                 translator_.loadContext(locale, backend->getLocaleData(folder, locale)))
                console_.print(
                    fmt::format("WARNING : ZMI18n : setup - '{}' in {} is not a text", key, folder));
}

// `sheetInfo` is a dotted module path: "i18n.de.ui" is read from i18n/de/ui.json. A descriptor
// without a `frameIndex` object never matches, while an empty list of frames needs nothing more
// than that object.
bool ZMI18n::hasFrames(const std::string& sheetInfo, const std::vector<std::string>& frames) const {
    const Json descriptor =
        tableToFile_.read(text::replaced(sheetInfo, ".", "/") + ".json", Directory::Resource);
    const Json& index = member(descriptor, "frameIndex");
    return index.is_object() && std::all_of(frames.begin(), frames.end(),
                                            [&](const std::string& frame) { return index.contains(frame); });
}

} // namespace mw::zm
