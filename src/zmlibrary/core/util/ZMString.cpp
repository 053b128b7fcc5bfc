/*
 * Cuts texts at separators and resolves module paths, whose folders are divided by dots, against
 * the module that names them.
 */
#include "zmlibrary/core/util/ZMString.h"

#include "base/Text.h"

namespace mw::zm {
namespace {

constexpr auto npos = std::string_view::npos;
constexpr std::string_view kClimb = "../";

/// Keeps the dot that ends the folder.
std::string_view withoutLastName(std::string_view path) {
    // The dot kept by an earlier call must go first, or the search would find it again and never
    // climb: "A.B." becomes "A.".
    if (path.ends_with('.'))
        path.remove_suffix(1);
    const std::size_t dot = path.rfind('.');
    return path.substr(0, dot == npos ? 0 : dot + 1);
}

} // namespace

std::vector<std::string> ZMString::split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t end = 0; !separator.empty() && (end = text.find(separator, start)) != npos;) {
        // Only a separator at the very start is skipped, so "a,,b" still gives an empty middle
        // piece.
        if (end > 0)
            pieces.emplace_back(text.substr(start, end - start));
        start = end + separator.size();
    }
    if (start < text.size())
        pieces.emplace_back(text.substr(start));
    return pieces;
}

std::string relativePath(std::string_view path, std::string_view origin) {
    // With origin "A.B.D" and path "../C" the folder goes from "A.B." to "A.", giving "A.C".
    std::string_view folder = withoutLastName(origin);
    for (std::size_t climb = path.find(kClimb); climb != npos;
         climb = path.find(kClimb, climb + kClimb.size()))
        folder = withoutLastName(folder);
    return std::string(folder) + text::replaced(path, kClimb, "");
}

} // namespace mw::zm
