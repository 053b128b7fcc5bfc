/// The shipped days, as a reader meets them who taps an option as soon as both are on screen.
#include "game/Configs/GameDB.h"
#include "game/Configs/I18nDB.h"
#include "game/Managers/EquipmentShopManager/EquipmentShopManager.h"
#include "game/Managers/MagicBook/MagicBookManager.h"
#include "game/Managers/Reward/EnergyManager.h"
#include "game/Screens/ContentEntry/ContentEntry.h"
#include "game/Screens/ContentEntry/EntryColumn.h"
#include "support/app/Reading.h"
#include "support/app/TestGame.h"
#include "zmlibrary/storage/ZMSettingsFile.h"

#include <gmock/gmock.h>

namespace mw::game {
namespace {

struct Choice {
    int day;
    const char* locale;
    int option;
    /// Traced before the choice is made, if any.
    const char* spell;
    /// The chapter that the day unlocks just above its options.
    const char* chapter;
    /// What the option unlocks, as "chapter Clover" or "garment top/winter".
    const char* unlocked;

    // NOLINTNEXTLINE(readability-identifier-naming): the name by which the test library prints a value
    friend void PrintTo(const Choice& choice, std::ostream* out) {
        *out << "Day" << choice.day << (choice.locale == std::string_view("pt-BR") ? "Portuguese" : "English")
             << "Option" << choice.option;
    }
};

/// When each unlock banner came down and went up again, also one that takes the place of the one before in
/// the same frame.
class Banners {
public:
    struct Shown {
        Milliseconds came{};
        std::optional<Milliseconds> went;
    };

    explicit Banners(test::TestGame& game)
        : game_(game), watching_(game.engine().events().listen<LateFrameEvent>([this](const LateFrameEvent&) {
              const zm::ZMContentStack& stack = game_.services().bannerStack;
              const zm::Content* const up = stack.isEmpty() ? nullptr : stack.peekContent();
              if (up == up_)
                  return;
              if (up_)
                  shown_.back().went = game_.engine().time();
              if (up)
                  shown_.push_back({.came = game_.engine().time()});
              up_ = up;
          })) {}

    [[nodiscard]] const std::vector<Shown>& shown() const { return shown_; }
    [[nodiscard]] std::size_t cameBy(Milliseconds time) const {
        return static_cast<std::size_t>(
            std::ranges::count_if(shown_, [time](const Shown& banner) { return banner.came <= time; }));
    }

private:
    test::TestGame& game_;
    Subscription watching_;
    std::vector<Shown> shown_;
    const zm::Content* up_ = nullptr;
};

class QuickReader : public testing::TestWithParam<Choice> {
protected:
    /// Past the tutorial, with the first option of each day taken until the save reaches the day.
    void reach(int day) {
        game.emplace(folders, test::TestGame::Options{.device = {.locale = GetParam().locale}});
        game->finishLoading();
        services().settings.write(kReadCount, 1);
        services().energy.incrementCredits(10, {});
        GameDB& story = services().gameDB;
        const int season = story.getSavedSeasons().front().id;
        for (std::vector<int> reached = story.getSavedEntryIds(season); std::cmp_less(reached.size(), day);
             reached = story.getSavedEntryIds(season)) {
            const std::vector<GameDB::Step> path = story.getSavedPath(reached.back());
            ASSERT_FALSE(path.empty() || path.back().options.empty());
            ASSERT_TRUE(
                story.decide({reached.back(), path.back().options.front().id, 0}, services().energy.purse()));
        }
        game->open(zm::Route::to<ContentEntry>({story.getSavedEntryIds(season).back()}));
        game->settle();
    }

    /// How far the middle of the last option, where its title is, lies below the screen.
    [[nodiscard]] double optionsBelow() {
        const EntryBlock& last = game->screen<ContentEntry>().column().last();
        return last.localToContent({0, last.lastOptionY().value_or(0)}).y - services().screen.screenBottom;
    }

    [[nodiscard]] bool isLocked(std::string_view what) const {
        if (what.starts_with("chapter "))
            return services().magicBook.isChapterLockedByText(std::string(what.substr(8)));
        const std::string_view garment = what.substr(std::string_view("garment ").size());
        const std::size_t slash = garment.find('/');
        return services()
            .equipmentShop
            .getEquipmentByCategoryName(std::string(garment.substr(0, slash)),
                                        std::string(garment.substr(slash + 1)))
            ->isLocked();
    }

    [[nodiscard]] const GameServices& services() const { return game->services(); }

    const test::TestFolders folders;
    std::optional<test::TestGame> game;
};

/// Drags the column on by 100 units at a time, reading for 4 seconds after each drag, and the last time just
/// so far that the title of the last option is on screen; then taps the option, and Confirm as soon as it has
/// grown.
TEST_P(QuickReader, SeesTheUnlockAboveTheOptionsBeforeTheTapNoBannerOnTheChoiceAndTheHeaderClearBetweenTwo) {
    const Choice& choice = GetParam();
    reach(choice.day);
    const Banners banners(*game);
    for (int drags = 0; drags < 60 && optionsBelow() > 0; ++drags) {
        game->wait(4s);
        // The finger goes some 10 units before the column follows it.
        test::scrollOn(*game, std::min(optionsBelow() + 12, 100.0));
        game->wait(300ms);
    }
    ASSERT_LE(optionsBelow(), 0);

    game->tapText(I18nDB(services().databases, services().i18n)
                      .tdb(1, {.kind = Block::Kind::Option, .id = choice.option}, StoryText::Title));
    const Milliseconds tapped = game->engine().time();
    EXPECT_FALSE(services().magicBook.isChapterLockedByText(choice.chapter));
    game->wait(600ms);
    game->tapText(game->t("EntryConfirm"));
    const Milliseconds confirmed = game->engine().time();
    EXPECT_EQ(banners.cameBy(confirmed), banners.cameBy(tapped)) << "a banner came down on the choice";

    if (*choice.spell != '\0')
        test::castSpell(*game, choice.spell);
    // The option's own unlock, wherever it waits, comes once its text is read.
    for (int drags = 0; drags < 4; ++drags) {
        game->wait(4s);
        test::scrollOn(*game, 100);
    }
    game->wait(10s);
    EXPECT_FALSE(isLocked(choice.unlocked));
    const std::vector<Banners::Shown>& shown = banners.shown();
    ASSERT_THAT(shown, testing::SizeIs(testing::Ge(2U)));
    for (std::size_t index = 1; index < shown.size(); ++index) {
        ASSERT_TRUE(shown[index - 1].went);
        EXPECT_GE(shown[index].came - *shown[index - 1].went, 3s)
            << "between banners " << index - 1 << " and " << index;
    }
}
// The days whose last unlock above the options once came down with the tap's scroll, in the languages where
// it did and in the other where the text changed for it; on days 14 and 18 it also ran into the option's own
// banner.
INSTANTIATE_TEST_SUITE_P(
    Days, QuickReader,
    testing::Values(Choice{5, "en-US", 51, "Repellen", "RepellenNavittis", "chapter Fairygrass1"},
                    Choice{5, "pt-BR", 51, "Repellen", "RepellenNavittis", "chapter Fairygrass1"},
                    Choice{14, "en-US", 141, "", "ExterrirRetrahix", "garment top/winter"},
                    Choice{14, "pt-BR", 141, "", "ExterrirRetrahix", "garment top/winter"},
                    Choice{15, "pt-BR", 151, "Parvattis", "Therianthropes", "chapter Clover"},
                    Choice{18, "en-US", 181, "", "Hibiscus", "garment shoes/sandals"},
                    Choice{18, "pt-BR", 181, "", "Hibiscus", "garment shoes/sandals"},
                    Choice{19, "en-US", 191, "Luminus", "Enhancing", "garment neck/charmstone"},
                    Choice{19, "pt-BR", 191, "Luminus", "Enhancing", "garment neck/charmstone"}),
    testing::PrintToStringParamName());

} // namespace
} // namespace mw::game
