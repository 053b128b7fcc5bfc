/*
 * Translates the chosen fields of a JSON record and swaps its image sheet for a localised one.
 * localizeTable works on a copy, first the sheet and then each text, and translateOptionsOf merges
 * a text's own options over the shared ones.
 */
#include "zmlibrary/storage/LocalizationFormats.h"

#include "base/Json.h"
#include "zmlibrary/storage/ZMI18n.h"

namespace mw::zm {
namespace {

TextValue textValueOf(const Json& value) {
    // Numbers stay numeric instead of becoming text; values that are neither number nor string are
    // written out as JSON.
    if (value.is_number())
        return value.get<double>();
    return value.is_string() ? value.get<std::string>() : toJsonText(value);
}

void localizeSheet(ZMI18n& i18n, const LocalizationFormat& format, Json& data,
                   const TranslateOptions& options) {
    const auto imageSheet = textAt(data, "imageSheet");
    const auto sheetInfo = textAt(data, "sheetInfo");
    // The sheet stays as it is unless the format names image fields and the record holds both
    // paths.
    if (format.images.empty() || !imageSheet || !sheetInfo)
        return;

    std::vector<std::string> frames;
    // Walking a plain text yields the text itself.
    for (const std::string_view field : format.images)
        for (const Json& name : member(data, field))
            if (name.is_string())
                frames.push_back(name.get<std::string>());

    // All frame names go in together, because one pair of paths has to serve the whole record.
    const SheetPaths sheet =
        i18n.localizeImageSheet(frames, {*imageSheet, *sheetInfo}, {.locale = options.locale});
    data["imageSheet"] = sheet.imageSheet;
    data["sheetInfo"] = sheet.sheetInfo;
}

} // namespace

TranslateOptions translateOptionsOf(const Json& options, TranslateOptions defaults) {
    TranslateOptions result = std::move(defaults);
    if (options.is_array()) {
        // The list never shrinks, so defaults beyond the given values survive: a, b, c overlaid
        // with x gives x, b, c.
        result.list.resize(std::max(result.list.size(), options.size()), "");
        std::transform(options.begin(), options.end(), result.list.begin(), textValueOf);
    } else if (options.is_object()) {
        for (const auto& [name, value] : options.items())
            result.values.insert_or_assign(name, textValueOf(value));
    }
    // The three special names are also kept among the values by the loop above.
    if (const auto count = numberAt(options, "count"))
        result.count = count;
    if (const auto locale = textAt(options, "locale"))
        result.locale = locale;
    if (const auto defaultText = textAt(options, "default"))
        result.defaultText = defaultText;
    return result;
}

Json localizeTable(ZMI18n& i18n, const LocalizationFormat& format, const Json& data,
                   const TranslateOptions& options) {
    // Data that is not an object yields an empty record to fill.
    Json copy = data.is_object() ? data : Json::object();
    localizeSheet(i18n, format, copy, options);
    for (const auto& [field, optionsField] : format.texts) {
        // Keys and options are read from the untouched input, so changes to the copy cannot affect
        // later fields. A label with labelOptions holding count 2 is translated with that count.
        if (const auto key = textAt(data, field))
            copy[std::string(field)] =
                i18n.translate(*key, translateOptionsOf(member(data, optionsField), options));
        // The options are dropped even when the text itself is missing.
        copy.erase(std::string(optionsField));
    }
    return copy;
}

} // namespace mw::zm
