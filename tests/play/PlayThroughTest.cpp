/// The shipped game from an empty data folder, by touch alone.
#include "game/Configs/GameDB.h"
#include "game/Managers/EquipmentShopManager/EquipmentShopManager.h"
#include "game/Managers/MagicBook/MagicBookManager.h"
#include "game/Managers/Reward/EnergyManager.h"
#include "game/Screens/Common/TutorialStatus.h"
#include "game/Screens/ContentCharacterCustomization/CharacterCustomizationConfig.h"
#include "game/Screens/Tutorial/Tutorial.h"
#include "support/app/Reading.h"
#include "support/app/SeededPlayer.h"
#include "support/app/TestGame.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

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

class NaturalPace : public PlayThrough, public testing::WithParamInterface<Newcomer> {};

/// Reads a screenful every 15 to 20 seconds, settling included, and taps no banner: each unlock has had its
/// banner, which applies it, before such a reader moves on.
TEST_P(NaturalPace, EndsTheSeasonWithEverythingThatTheStoryUnlocks) {
    start(GetParam().phone, GetParam().seed);
    player->curiosity = 0;
    player->readingTime = {{13s, 18s}};
    ASSERT_THAT(lockedByTheStory(game()), testing::SizeIs(testing::Gt(20)));

    ASSERT_TRUE(playUntil([&] { return player->hasReachedAnEnding(); }));
    EXPECT_EQ(days(), dayOfTheEnding());
    EXPECT_THAT(lockedByTheStory(game()), IsEmpty());
}
// These seeds took, between them, both forms of each day that has two in each language, and all four endings.
INSTANTIATE_TEST_SUITE_P(
    Readers, NaturalPace,
    testing::Values(Newcomer{"EnglishPhone", {}, 27}, Newcomer{"EnglishTablet", {.pixels = {768, 1024}}, 21},
                    Newcomer{"PortuguesePhone", {.locale = "pt-BR"}, 24},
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
