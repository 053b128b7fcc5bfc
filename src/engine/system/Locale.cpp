/*
 * Works out which locales to search for a text, and which plural form a count takes, by comparing
 * and shortening the codes as plain text.
 */
#include "engine/system/Locale.h"

#include <algorithm>

namespace mw::locales {
namespace {

constexpr std::string_view kJoiners = "-_";

// The joiner has to follow directly: pt is a parent of pt-BR but not of ptx, nor of itself.
bool isParent(std::string_view parent, std::string_view code) {
    return code.size() > parent.size() && code.starts_with(parent) &&
           kJoiners.find(code[parent.size()]) != std::string_view::npos;
}

void appendAncestry(std::vector<std::string>& chain, std::string code) {
    std::replace(code.begin(), code.end(), '_', '-');
    while (!code.empty()) {
        chain.push_back(code);
        const std::size_t joiner = code.rfind('-');
        code.resize(joiner == std::string::npos ? 0 : joiner);
    }
}

} // namespace

std::string_view root(std::string_view code) {
    return code.substr(0, code.find_first_of(kJoiners));
}

std::vector<std::string> fallbackChain(std::string_view code, std::string_view fallback) {
    std::vector<std::string> chain;
    // With the code pt and the fallback pt-BR, the fallback's own ancestry already gives pt-BR,
    // pt.
    if (!isParent(code, fallback))
        appendAncestry(chain, std::string(code));
    if (code != fallback && !isParent(fallback, code))
        appendAncestry(chain, std::string(fallback));
    return chain;
}

std::string_view pluralCategory(double count) {
    return count == 1 ? "one" : "other";
}

} // namespace mw::locales
