/*
 * Finds the file behind a shipped page's address, trying the exact path before the language
 * folders, and turns file paths into addresses.
 */
#include "engine/web/ShippedPages.h"

#include "base/Text.h"
#include "engine/net/Url.h"
#include "engine/system/Encoding.h"
#include "engine/system/Files.h"

namespace mw {

bool isShipped(const Url& url) {
    return url.scheme == "resource";
}

std::optional<std::string> findShipped(const Files& files, const Url& url, std::string_view language) {
    if (!isShipped(url))
        return std::nullopt;
    // The first folder of such an address is parsed as its authority, so it is put back before the
    // path.
    const std::filesystem::path name = encoding::urlUnescape(url.authority.value_or("") + url.path);
    // An empty folder adds nothing to the path.
    const std::string languages[] = {"", url.queryValue("locale").value_or(""), std::string(language), "en"};
    for (const std::string& folder : languages)
        if (std::string found = name.parent_path() / folder / name.filename(); files.exists(found))
            return found;
    return std::nullopt;
}

std::string fileUrl(const std::filesystem::path& file) {
    return "file://" + text::replaced(encoding::urlEscape(file.string()), "%2F", "/");
}

} // namespace mw
