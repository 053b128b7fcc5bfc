/*
 * Splits an address into its parts, puts it together again, resolves links against it and looks up
 * query fields. parse() cuts from both ends and leaves the rest as the path. An absent part
 * differs from an empty one, so text() can give back "a?" with its mark.
 */
#include "engine/net/Url.h"

#include "base/Text.h"
#include "engine/system/Encoding.h"

#include <algorithm>
#include <cctype>

namespace mw {
namespace {

/// Cuts off what follows the first `mark`.
std::optional<std::string> takeAfter(std::string_view& text, char mark) {
    const std::size_t at = text.find(mark);
    if (at == text.npos)
        return std::nullopt;
    std::string rest(text.substr(at + 1));
    text = text.substr(0, at);
    return rest;
}

bool isScheme(std::string_view name) {
    return !name.empty() && std::isalpha(static_cast<unsigned char>(name.front())) &&
           std::all_of(name.begin(), name.end(), [](unsigned char letter) {
               return std::isalnum(letter) || letter == '+' || letter == '-' || letter == '.';
           });
}

// "/a/b/../c" becomes "/a/c". The first segment, empty for a path from the root, is never dropped,
// so "/.." gives "/".
std::string withoutDotSegments(std::string_view path) {
    std::vector<std::string> kept;
    bool endsInDots = false;
    for (const std::string_view segment : text::split(path, '/')) {
        endsInDots = segment == "." || segment == "..";
        if (!endsInDots)
            kept.emplace_back(segment);
        else if (segment == ".." && kept.size() > 1)
            kept.pop_back();
    }
    return text::join(kept, "/") + (endsInDots ? "/" : "");
}

} // namespace

Url Url::parse(std::string_view text) {
    Url url;
    // The fragment goes first, since it may itself hold a question mark.
    url.fragment = takeAfter(text, '#');
    url.query = takeAfter(text, '?');
    if (const std::size_t colon = text.find(':'); colon != text.npos && isScheme(text.substr(0, colon))) {
        url.scheme = text::lowered(text.substr(0, colon));
        text.remove_prefix(colon + 1);
    }
    if (text.starts_with("//")) {
        const std::size_t end = std::min(text.find('/', 2), text.size());
        url.authority = text.substr(2, end - 2);
        text.remove_prefix(end);
    }
    url.path = text;
    return url;
}

std::string Url::text() const {
    return (scheme.empty() ? "" : scheme + ':') + (authority ? "//" + *authority : "") + path +
           (query ? '?' + *query : "") + (fragment ? '#' + *fragment : "");
}

Url Url::resolve(std::string_view link) const {
    Url target = parse(text::trimmed(link));
    if (!target.scheme.empty())
        return target;
    target.scheme = scheme;
    if (!target.authority) {
        target.authority = authority;
        if (target.path.empty()) {
            target.path = path;
            target.query = target.query ? target.query : query;
        } else if (!target.path.starts_with('/')) {
            // Without a slash in the path, rfind() gives npos, npos + 1 wraps to 0, and nothing of
            // the old path is kept.
            target.path = (path.empty() ? "/" : path.substr(0, path.rfind('/') + 1)) + target.path;
        }
    }
    target.path = withoutDotSegments(target.path);
    return target;
}

std::optional<std::string> Url::queryValue(std::string_view name) const {
    if (!query)
        return std::nullopt;
    // The first field of that name wins. Names are compared as written, the value is unescaped,
    // and a field without "=" gives an empty text.
    for (std::string_view field : text::split(*query, '&'))
        if (const auto value = takeAfter(field, '='); field == name)
            return encoding::urlUnescape(value.value_or(""));
    return std::nullopt;
}

} // namespace mw
