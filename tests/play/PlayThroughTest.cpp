/// The shipped game from an empty data folder, by touch alone.
#include "game/Configs/GameDB.h"
#include "game/Managers/EquipmentShopManager/EquipmentShopManager.h"
#include "game/Managers/MagicBook/MagicBookManager.h"
#include "game/Managers/Reward/EnergyManager.h"
#include "game/Screens/Common/TutorialStatus.h"
#include "game/Screens/ContentCharacterCustomization/CharacterCustomizationConfig.h"
#include "game/Screens/ContentEntry/ContentEntry.h"
#include "game/Screens/ContentEntry/EntryColumn.h"
#include "game/Screens/Tutorial/Tutorial.h"
#include "support/app/Reading.h"
#include "support/app/SeededPlayer.h"
#include "support/app/TestGame.h"

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <map>

namespace mw::game {
namespace {

using testing::ContainsRegex;
using testing::Each;
using testing::IsEmpty;
using testing::Not;

class PlayThrough : public testing::Test {
protected:
    void TearDown() override { expectNoComplaints(); }

    /// Kills the game if it runs, and hands a new one to a new player.
    void start(const Device& phone = {}, std::uint64_t seed = 1) {
        if (device)
            expectNoComplaints();
        const auto listen = [this](Engine& engine) {
            reporting_ = engine.diagnostics().onError.connect(
                [this](std::string_view report, bool) { reports_.emplace_back(report); });
        };
        device.emplace(folders, test::TestGame::Options{.device = phone, .seed = seed},
                       test::TestGame::Player::New, listen);
        device->finishLoading();
        player.emplace(*device, seed);
    }

    void expectNoComplaints() {
        EXPECT_THAT(reports_, IsEmpty());
        // A desktop has no native extensions, and the shipped ad document has no interstitials.
        EXPECT_THAT(device->console, Each(ContainsRegex("Native extension .* not found|plug-in not found|"
                                                        "ZMInterstitial not configurated")));
    }

    /// Also looks, at every step, for a key or a piece of markup where the player should see words.
    [[nodiscard]] testing::AssertionResult playUntil(const std::function<bool()>& done) {
        const bool reached = player->playUntil([&] {
            for (const Scene::ShownText& shown : device->texts())
                EXPECT_THAT(shown.text, Not(ContainsRegex("[a-z][A-Z]|[{}<>|]")));
            device->keepShot(fmt::format("play-{:04}", ++steps_));
            return done() || HasFailure();
        });
        return reached ? testing::AssertionSuccess() : testing::AssertionFailure() << player->whereabouts();
    }

    [[nodiscard]] const GameServices& game() const { return device->services(); }
    [[nodiscard]] std::size_t days() const { return game().gameDB.getSavedEntries(1).size(); }
    /// The day on which the season ended, which the story sets: a season played to its end has saved an entry
    /// for each day up to it. Also expects the last choice to be one that the story ends the season with.
    [[nodiscard]] std::size_t dayOfTheEnding() const {
        const GameDB& story = game().gameDB;
        const auto last = story.getLastSavedEntry();
        if (const Block ended = story.getSavedPath(last->id).back().block;
            ended.kind == Block::Kind::Option) {
            EXPECT_FALSE(story.getOption(ended.id)->nextEntrygroup) << "option " << ended.id << " leads on";
        }
        return static_cast<std::size_t>(story.getEntry(last->entryId)->day);
    }
    [[nodiscard]] bool shows(std::string_view key) { return device->findText(device->t(key)).has_value(); }

    const test::TestFolders folders;
    std::optional<test::TestGame> device;
    std::optional<test::SeededPlayer> player;

private:
    std::vector<std::string> reports_;
    Subscription reporting_;
    int steps_ = 0;
};

struct Newcomer {
    const char* name;
    Device phone;
    std::uint64_t seed;

    // NOLINTNEXTLINE(readability-identifier-naming): the name by which the test library prints a value
    friend void PrintTo(const Newcomer& newcomer, std::ostream* out) { *out << newcomer.name; }
};

class Season : public PlayThrough, public testing::WithParamInterface<Newcomer> {};

TEST_P(Season, IsPlayedFromTheFirstStartToAnEndingAndThenToAnother) {
    start(GetParam().phone, GetParam().seed);
    ASSERT_EQ(device->screenPath(), paths::kWardrobe);
    ASSERT_TRUE(playUntil([&] { return player->hasReachedAnEnding(); }));
    EXPECT_EQ(days(), dayOfTheEnding());
    EXPECT_TRUE(game().tutorial.getTutorialFlag(tutorialFlags::CompletedGardenTutorial));
    const auto [spells, videos, packs, gardenVisits, bannersFollowed] = player->tally();
    EXPECT_THAT((std::vector{spells, videos, packs, gardenVisits, bannersFollowed}), Each(testing::Gt(0)));

    player->changeDestiny();
    ASSERT_FALSE(player->hasReachedAnEnding());
    EXPECT_FALSE(game().gameDB.getSavedPath(game().gameDB.getLastSavedEntry()->id).back().options.empty());
    ASSERT_TRUE(playUntil([&] { return player->hasReachedAnEnding(); }));
    EXPECT_EQ(days(), dayOfTheEnding());
}
INSTANTIATE_TEST_SUITE_P(
    Newcomers, Season,
    testing::Values(Newcomer{"EnglishPhone", {}, 1},
                    Newcomer{"PortugueseTablet", {.pixels = {768, 1024}, .locale = "pt-BR"}, 2}),
    testing::PrintToStringParamName());

/// Every chapter and garment that waits for the story, as "chapter Aloe" or "garment hat/flower".
std::vector<std::string> lockedByTheStory(const GameServices& game) {
    std::vector<std::string> locked;
    for (const SectionConfig& section : game.magicBook.sections())
        for (const ChapterConfig& chapter : section.chapters)
            if (game.magicBook.isChapterLockedByText(chapter.key))
                locked.push_back("chapter " + chapter.key);
    for (const auto& category : CharacterCustomizationConfig::categories)
        for (const EquipmentGroup* group :
             game.equipmentShop.getEquipmentGroupsByCategory(category.categoryName))
            if (group->isLocked() && !group->product())
                locked.push_back(fmt::format("garment {}/{}", category.categoryName, group->getName()));
    return locked;
}

/// Each unlock banner that the entry screens show, with the day, the scroll of the column as it comes down,
/// and when it comes and goes.
class BannerWatch {
public:
    struct Banner {
        int day = 0;
        /// A new one each time the reader opens a day.
        int visit = 0;
        double scroll = 0;
        /// The choices already confirmed on the day.
        std::size_t decided = 0;
        Milliseconds shown{};
        std::optional<Milliseconds> gone;
    };

    explicit BannerWatch(test::TestGame& device)
        : device_(device), watching_(device.engine().events().listen<LateFrameEvent>(
                               [this](const LateFrameEvent&) { look(); })) {}

    [[nodiscard]] const std::vector<Banner>& banners() const { return banners_; }

    /// For each day, the scroll of each banner that came while reading, how many came after a choice was
    /// confirmed, and the shortest time with the header clear between two banners of one reading, as
    /// "day 3: at 410, 733; 1 after confirming; clear for 7.2 s at least".
    [[nodiscard]] std::string figures() const {
        struct Day {
            std::vector<double> whileReading;
            std::size_t afterConfirming = 0;
            std::optional<Milliseconds> clear;
        };
        std::map<int, Day> byDay;
        for (std::size_t index = 0; index < banners_.size(); ++index) {
            const Banner& banner = banners_[index];
            Day& day = byDay[banner.day];
            if (banner.decided > 0)
                ++day.afterConfirming;
            else
                day.whileReading.push_back(banner.scroll);
            if (index > 0 && banners_[index - 1].visit == banner.visit)
                if (const std::optional<Milliseconds> gone = banners_[index - 1].gone)
                    day.clear = std::min(day.clear.value_or(banner.shown - *gone), banner.shown - *gone);
        }
        std::string words;
        for (const auto& [number, day] : byDay)
            words += fmt::format("day {}: at {:.0f}; {} after confirming{}\n", number,
                                 fmt::join(day.whileReading, ", "), day.afterConfirming,
                                 day.clear ? fmt::format("; clear for {:.1f} s at least",
                                                         static_cast<double>(day.clear->count()) / 1000)
                                           : "");
        return words;
    }

private:
    void look() {
        const bool onEntry = device_.screenPath() == paths::kEntry;
        const int savedEntryId = onEntry ? device_.screen().route().config<EntryConfig>().savedEntryId : 0;
        if (savedEntryId != shownEntry_)
            ++visit_;
        shownEntry_ = savedEntryId;

        // A banner that takes the place of the one before in the same frame is another.
        const zm::ZMContentStack& stack = device_.services().bannerStack;
        const zm::Content* const up = stack.isEmpty() ? nullptr : stack.peekContent();
        if (up != bannerUp_ && bannerUp_ && !banners_.empty())
            banners_.back().gone = device_.engine().time();
        if (up && up != bannerUp_ && onEntry) {
            const GameDB& story = device_.services().gameDB;
            const auto chosen = [](const GameDB::Step& step) { return step.chosen.has_value(); };
            banners_.push_back({.day = story.getEntry(story.getSavedEntry(savedEntryId)->entryId)->day,
                                .visit = visit_,
                                .scroll = -device_.screen<ContentEntry>().column().offset(),
                                .decided = static_cast<std::size_t>(
                                    std::ranges::count_if(story.getSavedPath(savedEntryId), chosen)),
                                .shown = device_.engine().time()});
        }
        bannerUp_ = up;
    }

    test::TestGame& device_;
    Subscription watching_;
    std::vector<Banner> banners_;
    int shownEntry_ = 0;
    int visit_ = 0;
    const zm::Content* bannerUp_ = nullptr;
};

class NaturalPace : public PlayThrough, public testing::WithParamInterface<Newcomer> {};

/// Drags the column on by 100 units at a time and reads for 4 seconds after each drag, settling included,
/// some 25 units a second, and taps no banner: each unlock has had its banner, which applies it, before such
/// a reader moves on. The first banner of a day comes once a screenful below the picture has been read, and
/// the header shows clear between two.
TEST_P(NaturalPace, EndsTheSeasonWithEverythingThatTheStoryUnlocks) {
    start(GetParam().phone, GetParam().seed);
    player->curiosity = 0;
    player->readingDrag = 100;
    player->readingTime = {{2000ms, 2000ms}};
    ASSERT_THAT(lockedByTheStory(game()), testing::SizeIs(testing::Gt(20)));
    const BannerWatch watch(*device);

    ASSERT_TRUE(playUntil([&] { return player->hasReachedAnEnding(); }));
    EXPECT_EQ(days(), dayOfTheEnding());
    EXPECT_THAT(lockedByTheStory(game()), IsEmpty());
    const auto& banners = watch.banners();
    ASSERT_THAT(banners, testing::SizeIs(testing::Gt(20)));
    for (std::size_t index = 0; index < banners.size(); ++index) {
        const BannerWatch::Banner& banner = banners[index];
        SCOPED_TRACE(fmt::format("day {}, banner {}", banner.day, index));
        if (index == 0 || banners[index - 1].visit != banner.visit)
            EXPECT_GE(banner.scroll, 240) << watch.figures();
        else
            EXPECT_GE(banner.shown - banners[index - 1].gone.value_or(banner.shown), 3s) << watch.figures();
    }
    // The figures that the pacing rules of the story are set on, for whoever moves an unlock.
    fmt::print("{}", watch.figures());
}
// These seeds took, between them, both forms of each day that has two in each language, and all four endings.
INSTANTIATE_TEST_SUITE_P(
    Readers, NaturalPace,
    testing::Values(Newcomer{"EnglishPhone", {}, 27}, Newcomer{"EnglishTablet", {.pixels = {768, 1024}}, 6},
                    Newcomer{"PortuguesePhone", {.locale = "pt-BR"}, 7},
                    Newcomer{"PortugueseTablet", {.pixels = {768, 1024}, .locale = "pt-BR"}, 25}),
    testing::PrintToStringParamName());

TEST_F(PlayThrough, TheTutorialGoesOnAfterAKillAtEachOfItsSavePoints) {
    start();
    for (const std::string_view savePoint :
         {"CompletedCharacterTutorial", "StartedGardenTutorial", "CompletedGardenSeedTutorial",
          "CompletedGardenWaterTutorial", "CompletedGardenTutorial"}) {
        SCOPED_TRACE(savePoint);
        const std::string saved = fmt::format(R"("stepName":"{}")", savePoint);
        ASSERT_TRUE(playUntil([&] {
            return folders.documents.read(Tutorial::kProgressFile).find(saved) != std::string::npos;
        }));
        start();
    }
    EXPECT_EQ(device->screenPath(), paths::kHome);
    EXPECT_TRUE(playUntil([&] { return days() == 4; }));
}

TEST_F(PlayThrough, ABannerLeadsToWhatTheStoryUnlockedAndTheWayBackToTheSameDay) {
    start();
    player->curiosity = 0;
    const auto follow = [&](std::string_view bannerKey) {
        ASSERT_TRUE(playUntil([&] { return shows(bannerKey); }));
        device->wait(500ms);
        device->tapText(device->t(bannerKey));
        device->wait(2s);
    };
    const auto goBack = [&] {
        device->back();
        device->wait(2s);
        ASSERT_EQ(device->screenPath(), paths::kEntry);
        EXPECT_EQ(device->screen().route().config<EntryConfig>().savedEntryId, 1);
    };

    follow("EntryNotificationBannerAvatar");
    ASSERT_EQ(device->screenPath(), paths::kWardrobe);
    EXPECT_FALSE(game().equipmentShop.getEquipmentByCategoryName("top", "dresspolka")->isLocked());
    goBack();

    follow("EntryNotificationBannerBook");
    ASSERT_EQ(device->screenPath(), paths::kMagicBook);
    EXPECT_EQ(device->screen().route().config<MagicBookConfig>().chapterKey, "Glowseed");
    EXPECT_TRUE(shows("MagicBookFamiliesGlowseedTitle"));
    goBack();
}

} // namespace
} // namespace mw::game
