/// Localising a whole JSON record of parameters, field by field.
#pragma once

#include "base/JsonFwd.h"
#include "engine/system/Translator.h"

namespace mw::zm {

class ZMI18n;

/// Says which fields of a record hold what.
struct LocalizationFormat {
    struct Text {
        std::string_view field;
        /// Holds the text's own options, and is dropped from the result.
        std::string_view optionsField{};
    };

    std::vector<Text> texts{};
    /// Each holds a frame name or a record of them, from the sheet that "imageSheet" and "sheetInfo" name.
    std::vector<std::string_view> images{};
};

namespace formats {
inline const LocalizationFormat ButtonStyle{.images = {"defaultImage", "overImage"}};
inline const LocalizationFormat Image{.images = {"name"}};
inline const LocalizationFormat StateImage{.images = {"states"}};
inline const LocalizationFormat FacebookShare{
    .texts = {{"name"}, {"caption", "captionOptions"}, {"description", "descriptionOptions"}}};
inline const LocalizationFormat ZMShare{.texts = {{"message", "messageOptions"}}};
inline const LocalizationFormat LocalNotifications{.texts = {{"alert", "alertOptions"}}};
inline const LocalizationFormat TwitterShare{.texts = {{"message", "descriptionOptions"}, {"url"}}};
inline const LocalizationFormat Text{.texts = {{"label", "labelOptions"}}};
} // namespace formats

/// Reads options from a record of named values, in which "count", "locale" and "default" have their usual
/// meaning, or from a list of values. What it lacks comes from `defaults`.
[[nodiscard]] TranslateOptions translateOptionsOf(const Json& options, TranslateOptions defaults = {});

/// A localised copy of `data`. A text's own options win over `options`.
[[nodiscard]] Json localizeTable(ZMI18n& i18n, const LocalizationFormat& format, const Json& data,
                                 const TranslateOptions& options = {});

} // namespace mw::zm
