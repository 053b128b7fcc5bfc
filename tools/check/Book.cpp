/*
 * Lays out the magic book with the game's own code and measures what comes out. `checkBook` looks
 * for repeated chapter keys once, then starts a game for each locale and hands its services to a
 * `BookCheck`, which goes through the locks and the sections. The measuring methods file problems
 * under `place_`, so they have to run inside `at`, which sets it. Words are compared with the
 * margins and with their neighbours in the coordinates of the group that holds them.
 */
#include "check/Book.h"

#include "app/Game.h"
#include "engine/desktop/Harness.h"
#include "engine/system/TemporaryFolder.h"
#include "game/GameServices.h"
#include "game/Screens/ContentMagicBook/LayoutBuilders.h"
#include "game/Screens/ContentMagicBook/Trivia/Trivia.h"
#include "game/Screens/ContentMagicBook/Trivia/TriviaStylesheet.h"
#include "zmlibrary/style/ZMStyle.h"

#include <fmt/format.h>

namespace mw::tools {
namespace {

namespace styles = game::ContentMagicBookStylesheet;

/// What the ruled border of a page leaves for words.
constexpr Bounds kWritingArea{-120, -184, 120, 176};
/// Whatever is written outside of it can be read before the riddle is solved.
constexpr Bounds kSealedArea = Bounds::around({0, styles::kSealY}, styles::kSealSize);
// The widest that the heading of a seal may be.
constexpr double kHeadingRoom = 140;
/// Things that are set edge to edge may differ by rounding.
constexpr double kTolerance = 0.5;

// Only the first line of a longer text, to keep the report short.
std::string nameOf(const Node& node) {
    const std::string_view words = node.shownText();
    return words.empty() ? "a picture" : fmt::format("'{}'", words.substr(0, words.find('\n')));
}

// The largest overshoot of the four sides, negative when the box lies well inside. A box that ends
// at 125 in an area that ends at 120 gives 5.
double reachBeyond(const Bounds& area, const Bounds& box) {
    return std::max({area.xMin - box.xMin, area.yMin - box.yMin, box.xMax - area.xMax, box.yMax - area.yMax});
}

class BookCheck {
public:
    BookCheck(const game::GameServices& game, std::string_view locale, Report& report)
        : game_(game), locale_(locale), report_(report) {}

    void checkSection(const game::SectionConfig& section) {
        at("section " + section.title, [&] {
            checkLabel(*newLine(styles::text::Title, section.title), styles::kMaxTitleWidth, "its title");
        });
        for (const game::ChapterConfig& chapter : section.chapters) {
            // Pages count from 1. Each has its own place, so one that throws doesn't keep the next
            // from being checked.
            for (int page = 1; page <= chapter.pageCount(); ++page)
                at(fmt::format("chapter {}, page {}", chapter.key, page), [&] { checkPage(chapter, page); });
            if (chapter.lockedByTrivia)
                at(fmt::format("chapter {}, riddle", chapter.key),
                   [&] { checkSeal(game::Trivia(game_, game_.mainStack, {.id = *chapter.lockedByTrivia})); });
        }
    }

    void checkLocks() {
        at("the locked page", [&] { checkSeal(game::PageLocked(game_)); });
        at("the riddle notice",
           [&] { checkSeal(game::OverlayTrivia(game_, game_.style, game_.i18n, styles::Paper::Light)); });
        at("the riddle's button", [&] {
            checkLabel(*newLine(game::TriviaStylesheet::text::ButtonText, "TriviaSubmitButtonLabel"),
                       game::TriviaStylesheet::kButtonLabelWidth, "its label");
        });
    }

private:
    /// A check that throws has found a problem, too.
    void at(std::string_view place, const std::function<void()>& check) {
        // Set before the check runs, because both the problems it adds and an error it throws are
        // filed under it.
        place_ = fmt::format("{} ({})", place, locale_);
        try {
            check();
        } catch (const Error& error) {
            report_.add(place_, error.what());
        }
    }

    [[nodiscard]] std::shared_ptr<Node> newLine(const zm::TextStyle& style, const std::string& key) const {
        return game_.style.newText({.style = style, .label = key, .localize = true});
    }

    void checkPage(const game::ChapterConfig& chapter, int pageIndex) {
        // The style itself isn't needed here; the call is made so that an error over the
        // background is reported for this page.
        std::ignore = styles::imageStyle(chapter.background);
        const auto page = game::LayoutBuilders::build(game_, chapter, pageIndex);
        // Words on a locked chapter must keep within both areas, the margins and the seal.
        Bounds area = chapter.lockedByTrivia ? kWritingArea.intersected(kSealedArea) : kWritingArea;
        // A page that is a container has a box of its own, which narrows the area further.
        if (const auto* const clip = dynamic_cast<const Container*>(page.get()))
            area = area.intersected(*clip->box());
        // Comes before the start below, so a page whose animation throws still has its words
        // reported.
        checkWords(*page, area);
        // Only its start shows whether a spell has the animation that the chapter names.
        if (auto* const moving = dynamic_cast<zm::ZMGameObject*>(page.get()))
            moving->gameObject_start();
    }

    void checkSeal(const game::Seal& seal) {
        checkWords(seal.column(), kWritingArea);
        checkLabel(*seal.heading().label, kHeadingRoom, "its heading");
    }

    void checkLabel(const Node& label, double room, std::string_view what) {
        // Labels get no tolerance, and the excess is rounded up: 140.2 in a room of 140 is
        // reported as 1 too wide.
        if (const double over = label.width() - room; over > 0)
            report_.add(place_, fmt::format("{} is {} too wide", what, std::ceil(over)));
    }

    void checkWords(const Group& items, const Bounds& area) {
        for (const auto& words : items.children()) {
            // Pictures aren't held to the margins, but they still count as neighbours in the inner
            // loop.
            if (words->shownText().empty())
                continue;
            const Bounds box = words->boundsInParent();
            if (const double over = reachBeyond(area, box); over > kTolerance)
                report_.add(place_,
                            fmt::format("{} lies {} beyond the margin", nameOf(*words), std::ceil(over)));
            // Goes through the whole group again, so two texts that overlap are reported from both
            // sides, while a text over a picture is reported once.
            for (const auto& other : items.children()) {
                const Bounds shared = box.intersected(other->boundsInParent());
                // A text always overlaps itself, so it is left out. The shared part must exceed
                // the tolerance in width and in height: boxes that merely touch along an edge
                // pass.
                if (other != words && std::min(shared.width(), shared.height()) > kTolerance)
                    report_.add(place_, fmt::format("{} runs into {}", nameOf(*words), nameOf(*other)));
            }
        }
    }

    // Held by reference, so the running game and the report must outlive the check.
    const game::GameServices& game_;
    std::string_view locale_;
    Report& report_;
    std::string place_;
};

void checkKeys(const game::ContentMagicBookData& book, Report& report) {
    Names keys;
    for (const game::SectionConfig& section : book.sectionConfigs)
        for (const game::ChapterConfig& chapter : section.chapters)
            if (!keys.insert(chapter.key).second)
                report.add("chapter " + chapter.key, "another chapter has this key");
}

} // namespace

void checkBook(const game::ContentMagicBookData& book, const std::filesystem::path& resources,
               Report& report) {
    // Keys are the same in every language, so this stays outside the loop.
    checkKeys(book, report);
    for (const std::string_view locale : kLocales) {
        // A new folder for each locale, so no save carries over from the last. Declared first, it
        // is destroyed last, after the game and the harness that use it.
        const TemporaryFolder scratch("moonwarden-check");
        Harness harness({.device = {.locale = std::string(locale)},
                         .folders = {resources, scratch.path(), scratch.path(), scratch.path()}});
        const app::Game running(harness.engine());

        BookCheck check(running.services(), locale, report);
        check.checkLocks();
        for (const game::SectionConfig& section : book.sectionConfigs)
            check.checkSection(section);
    }
}

} // namespace mw::tools
