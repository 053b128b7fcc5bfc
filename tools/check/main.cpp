/*
 * Runs all the checks over one folder and prints the problems, the lengths for each language and a
 * summary. The exit code is 0 without problems, 1 with some, and 2 for wrong usage or an
 * exception.
 */
#include "check/Book.h"
#include "check/Layout.h"

#include <fmt/format.h>

int main(int argc, char** argv) {
    using namespace mw::tools;

    // Anything that starts with a dash, such as "--help", gets the usage text instead of being
    // taken for a folder.
    if (argc != 2 || argv[1][0] == '-') {
        fmt::print(stderr, "Usage: moonwarden-check RESOURCES\n"
                           "Checks the story, the book and the strings in a folder of built resources.\n");
        return 2;
    }
    try {
        const Story story = loadStory(argv[1]);
        // `check` makes the report and the two calls after it add to it, so the problems can be
        // printed only when all three are done.
        Report report = check(story, loadCatalogue(argv[1]));
        checkLayout(story, argv[1], report);
        checkBook(loadBook(argv[1]), argv[1], report);
        for (const std::string& problem : report.problems)
            fmt::print("{}\n", problem);
        for (const auto& [locale, length] : report.lengthByLocale)
            fmt::print("{}: {} words; entries of {} to {}\n", locale, length.words, length.shortestEntry,
                       length.longestEntry);
        fmt::print("{} entries, {} options, {} endings, {} problems\n", story.entries.size(),
                   story.options.size(), report.endings.size(), report.problems.size());
        return report.problems.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "moonwarden-check: {}\n", error.what());
        return 2;
    }
}
