/*
 * Gathers the problems of a whole story, and its length in each language, into one `Report`.
 * `check` passes the same report from step to step, and the order counts: `checkEndings` reads the
 * endings that the steps before it left there. Lengths are measured per locale at the end and add
 * no problems.
 */
#include "check/Check.h"

#include "base/Text.h"
#include "check/References.h"
#include "check/Walk.h"

#include <fmt/format.h>

#include <algorithm>

namespace mw::tools {
namespace {

int countWords(const std::string& source) {
    int words = 0;
    for (const auto& token : game::markup::tokenize(source)) {
        // Markup isn't read as words, so only the text tokens count.
        if (token.type == game::markup::Token::Type::Text) {
            // With line breaks turned into spaces, "one\ntwo" counts as 2. Double spaces give
            // empty pieces, which the count skips.
            const std::string line = text::replaced(token.value, "\n", " ");
            words += static_cast<int>(
                std::ranges::count_if(text::split(line, ' '), [](auto word) { return !word.empty(); }));
        }
    }
    return words;
}

Report::Length measure(const Story& story, std::string_view locale) {
    Report::Length length;
    for (const game::Block block : story.blocks()) {
        const int words = countWords(story.text(block, game::StoryText::Text, locale));
        length.words += words;
        // Options add to the total, but only entries set the shortest and the longest.
        if (block.kind == game::Block::Kind::Entry) {
            // 0 stands for "none yet", or the minimum would never leave it. Entries of 120, 80 and
            // 200 words give 80 and 200.
            length.shortestEntry = length.shortestEntry == 0 ? words : std::min(length.shortestEntry, words);
            length.longestEntry = std::max(length.longestEntry, words);
        }
    }
    return length;
}

/// A season of which every way ends in one entry leaves the reader no say in how it ends.
void checkEndings(const Story& story, Report& report) {
    std::map<int, std::vector<int>> endingsBySeason;
    for (const int id : report.endings)
        if (const game::Entry* entry = story.entryOf({game::Block::Kind::Entry, id}))
            endingsBySeason[entry->seasonId].push_back(id);
    // A season without a recorded ending isn't in the map, so nothing is said about it here.
    for (const auto& [season, endings] : endingsBySeason)
        if (endings.size() == 1)
            report.add(fmt::format("season {}", season),
                       fmt::format("every way through it ends in entry {}, so no choice decides how it ends",
                                   endings.front()));
}

} // namespace

void Report::add(std::string_view place, std::string_view problem) {
    problems.insert(fmt::format("{}: {}", place, problem));
}

Report check(const Story& story, const Catalogue& catalogue) {
    Report report;
    checkReferences(story, catalogue, report);
    checkStrings(catalogue, report);
    walkEveryPath(story, catalogue, report);
    checkEndings(story, report);
    for (const std::string_view locale : kLocales)
        report.lengthByLocale[locale] = measure(story, locale);
    return report;
}

} // namespace mw::tools
