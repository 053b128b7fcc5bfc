/*
 * Words the notice for an unwritable data folder and shows it in an error window. It needs only
 * the engine options, and reads the game's own string files directly, with fixed English texts as
 * the last resort.
 */
#include "app/LaunchNotice.h"

#include "base/Json.h"
#include "engine/EngineOptions.h"
#include "engine/desktop/WindowHost.h"
#include "engine/system/Locale.h"
#include "engine/system/Translator.h"

namespace mw::app {

LaunchNotice unwritableFolderNotice(const EngineOptions& options) {
    // Nothing of the game is up yet, and the texts are read as its localisation reads them.
    const Files files(options.folders);
    Translator strings;
    strings.setLocale(options.device.locale);
    // A locale without a file is passed over, and a file that doesn't parse counts as an empty
    // object, so neither stops the notice.
    for (const std::string& locale :
         locales::fallbackChain(options.device.locale, strings.getFallbackLocale()))
        if (const auto text = files.read("Localization/" + locale + "/Strings.json"))
            strings.loadContext(locale, parseJson(*text).valueOr(Json::object()));
    const std::string folder = options.folders.documents.string();
    const TranslateOptions naming{.values = {{"folder", folder}}};
    // If no locale has the texts, a folder of /data gives the message "Cannot write to the data
    // folder /data".
    return {.title = strings.translate("LaunchUnwritableTitle").value_or("Moonwarden"),
            .message = strings.translate("LaunchUnwritableMessage", naming)
                           .value_or("Cannot write to the data folder " + folder)};
}

void tellUnwritableFolder(const EngineOptions& options) {
    const LaunchNotice notice = unwritableFolderNotice(options);
    showErrorWindow(notice.title, notice.message);
}

} // namespace mw::app
