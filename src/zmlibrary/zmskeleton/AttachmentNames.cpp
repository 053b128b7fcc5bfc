/*
 * Splits a name at its first slash into a kind or sheet and the rest, so "hair/a/b" is the frame
 * "a/b" of "Hair-sheet"; a leading underscore marks a custom kind.
 */
#include "zmlibrary/zmskeleton/AttachmentNames.h"

#include "base/Text.h"

namespace mw::zm {

std::optional<AttachmentNames> namesFromDataPath(std::string_view name) {
    const std::size_t slash = name.find('/');
    if (slash == std::string_view::npos)
        return std::nullopt;
    std::string prefix(name.substr(0, slash));
    const std::string rest(name.substr(slash + 1));
    if (prefix.starts_with('_'))
        return AttachmentNames{.customAttachmentType = prefix, .customAttachmentName = rest};
    prefix.replace(0, 1, text::uppered(prefix.substr(0, 1)));
    return AttachmentNames{.imageName = rest, .sheetName = prefix + "-sheet"};
}

} // namespace mw::zm
