/// A player's saves that can't be read at the start, behind another program's lock or on a disk whose first
/// reads fail, are told of and never written over, whatever the player does while the game runs.
#include "game/Configs/GameDB.h"
#include "game/Managers/FlowerVaseManager/FlowerInfo.h"
#include "game/Managers/FlowerVaseManager/FlowerVaseManager.h"
#include "game/Managers/MagicBook/MagicBookManager.h"
#include "game/Managers/Reward/EnergyManager.h"
#include "game/ZMConfig/Products.h"
#include "support/app/TestGame.h"
#include "support/storage/FailingReads.h"
#include "zmlibrary/monetisation/shop/ZMProducts.h"
#include "zmlibrary/storage/ZMCredits.h"
#include "zmlibrary/storage/ZMSettingsFile.h"
#include "zmlibrary/storage/sql/Database.h"
#include "zmlibrary/storage/sql/Databases.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace mw::app {
namespace {

namespace fs = std::filesystem;
using zm::SaveTrouble;

constexpr std::string_view kChapter = "Umbrae";
/// When the player made the saves, and when each later start is.
constexpr WallTime kMade{1'800'000'000s};
constexpr WallTime kFaulty = kMade + 1h;
constexpr WallTime kLater = kMade + 2h;

/// What a player twenty days in holds, beside the story itself.
struct Holdings {
    std::size_t days = 0;
    int decisions = 0;
    int energy = 0;
    bool planted = false;
    std::optional<Seconds> toReward;
    bool chapterOpen = false;
    double noAds = 0;
    int adsBought = 0;
    bool operator==(const Holdings&) const = default;
};

Holdings holdingsOf(const test::TestGame& device) {
    const game::GameServices& game = device.services();
    const game::FlowerVase& vase = *game.flowerVases.getFlowerVase(1);
    return {.days = game.gameDB.getSavedEntries(1).size(),
            .decisions = game.settings.read("DecisionCount", 0),
            .energy = game.energy.getCurrentCredits(),
            .planted = vase.getFlowerInfo() != nullptr,
            .toReward = vase.remainingSeconds(),
            .chapterOpen = !game.magicBook.isChapterLockedByText(kChapter),
            .noAds = game.credits.getCredits(game::kCreditNoAds),
            .adsBought = game.products.getPurchaseCount(*game.products.getProduct(game::kProductRemoveAds))};
}

std::ostream& operator<<(std::ostream& out, const Holdings& held) {
    return out << fmt::format("{} days, {} decisions, energy {}, {}planted, {} s to the reward, chapter {}, "
                              "no-ads {}, bought {}",
                              held.days, held.decisions, held.energy, held.planted ? "" : "not ",
                              held.toReward ? held.toReward->count() : -1,
                              held.chapterOpen ? "open" : "locked", held.noAds, held.adsBought);
}

/// The saves of a player twenty days into the story, with a growing marigold, a chapter of the book that the
/// story opened, energy to spare and the ads bought away, on a phone or in the simulator's plain files.
const std::map<std::string, std::string>& twentyDaysIn(bool simulator) {
    static std::map<bool, std::map<std::string, std::string>> made;
    auto& files = made[simulator];
    if (!files.empty())
        return files;
    const test::TestFolders folders;
    {
        test::TestGame device(
            folders, {.device = simulator ? Device::simulatedPhone() : Device::phone(), .now = kMade});
        device.finishLoading();
        const game::GameServices& game = device.services();
        while (game.gameDB.getSavedEntries(1).size() < 20) {
            const int id = game.gameDB.getLastSavedEntry()->id;
            if (!game.gameDB.decide({id, game.gameDB.getSavedPath(id).back().options.at(0).id},
                                    game.energy.purse()))
                throw Error("The story ended before twenty days");
        }
        game.settings.write("DecisionCount", 19);
        game.magicBook.setChapterLockedByText(kChapter, false);
        game.flowerVases.getFlowerVase(1)->plantFlower(game::kFlowerMarigold);
        game.flowerVases.getFlowerVase(1)->receiveCare(game::Care::Water);
        game.products.buyProduct(*game.products.getProduct(game::kProductRemoveAds),
                                 zm::ProductRules::Payment::Store);
        game.credits.setCredits(game::kCreditEnergy, 9);
        device.wait(1s);
        device.engine().exit();
    }
    for (const auto& entry : fs::recursive_directory_iterator(folders.documents.path()))
        if (entry.is_regular_file()) {
            const fs::path name = fs::relative(entry.path(), folders.documents.path());
            files[name.string()] = folders.documents.read(name);
        }
    return files;
}

/// What the player does once the saves read well: each change is saved at once where it can be, and
/// everything is saved once more on the way out.
void playOn(test::TestGame& start) {
    const game::GameServices& game = start.services();
    const int id = game.gameDB.getLastSavedEntry()->id;
    static_cast<void>(
        game.gameDB.decide({id, game.gameDB.getSavedPath(id).back().options.at(0).id}, game.energy.purse()));
    game.settings.write("EntryTextSize", 18);
    game.credits.addCredits(game::kCreditVideoOffer);
    game.flowerVases.getFlowerVase(1)->receiveCare(game::Care::Fondle);
    start.wait(2s);
    start.engine().suspend();
    start.engine().exit();
}

Holdings laterHoldings(const test::TestFolders& folders, const Device& device) {
    test::TestGame later(folders, {.device = device, .now = kLater});
    later.finishLoading();
    EXPECT_THAT(later.services().databases.troubles(), testing::IsEmpty());
    return holdingsOf(later);
}

struct Fault {
    const char* name;
    bool simulator;
    /// The file whose reads fail, or that is held, and the trouble that the player is told of.
    std::string file;
    /// How many of its first reads fail; none where another program holds it instead.
    int failingReads;
    /// Whether the file reads well again before the player plays on, so that what the play pays for is
    /// saved; where it doesn't, the play lasts only as long as the run.
    bool playKept;
};

/// Another program's lock on a database, as a backup or a sync takes it.
class HeldLock {
public:
    explicit HeldLock(const fs::path& file) : other_(file, {}) {
        if (!other_.execute({"begin exclusive"}))
            throw Error("No lock on " + file.string());
    }
    void release() { static_cast<void>(other_.execute({"rollback"})); }

private:
    zm::Database other_;
};

TEST(UnreadSaves, AreToldAndNeverWrittenOverWhateverThePlayerDoes) {
    const Fault faults[] = {
        {"tables.db held", false, "tables.db", 0, false},
        {"tables.db failing its first 3 reads", false, "tables.db", 3, true},
        {"tables.db failing its first 10 reads", false, "tables.db", 10, false},
        {"the settings failing a read", true, "ZMSettingsFile.json", 1, true},
        {"the vase's clocks failing a read", true, "flowerVase1Clocks.json", 1, true},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        const Device device = fault.simulator ? Device::simulatedPhone() : Device::phone();
        const auto& saves = twentyDaysIn(fault.simulator);
        ASSERT_TRUE(saves.contains(fault.file));
        const test::TestFolders folders;
        for (const auto& [name, bytes] : saves)
            folders.documents.write(name, bytes);
        const auto sound = [&] {
            auto folder = std::make_unique<test::TestFolders>();
            for (const auto& [name, bytes] : saves)
                folder->documents.write(name, bytes);
            return folder;
        };
        // What the saves hold later without the run, and after the same play on saves that read well, where
        // the play is kept. The vase keeps its care in each of these files, and so the care of a run that
        // couldn't read it is never saved, as the vase finds; whatever the play leads to in the story, it is
        // the same.
        const Holdings held = [&] {
            const auto untouched = sound();
            Holdings expected = laterHoldings(*untouched, device);
            if (!fault.playKept)
                return expected;
            const auto played = sound();
            {
                test::TestGame start(*played, {.device = device, .now = kFaulty});
                start.wait(1s);
                start.finishLoading();
                playOn(start);
            }
            const std::optional<Seconds> toReward = expected.toReward;
            expected = laterHoldings(*played, device);
            expected.toReward = toReward;
            return expected;
        }();

        {
            std::optional<HeldLock> lock;
            std::optional<test::FailingReads> failing;
            if (fault.failingReads == 0)
                lock.emplace(folders.documents.path() / fault.file);
            else
                failing.emplace(fault.file, fault.failingReads);
            test::TestGame start(folders, {.device = device, .now = kFaulty});
            start.wait(1s);
            // What can't be read can't be saved either, as the vase finds; one notice tells of both.
            const auto& troubles = start.services().databases.troubles();
            EXPECT_THAT(troubles,
                        testing::Contains(testing::Field(&SaveTrouble::kind, SaveTrouble::Kind::NotReading)));
            EXPECT_THAT(troubles, testing::Each(testing::Field(&SaveTrouble::name, fault.file)));
            EXPECT_TRUE(start.findText(start.t("SaveNotReadingTitle")));
            EXPECT_TRUE(start.findText(start.t("SaveNotReadingPartMessage")));
            if (lock)
                lock->release();
            failing.reset();
            start.tapText("OK");
            start.finishLoading();

            // The player plays on once the file reads well again.
            playOn(start);
        }
        EXPECT_EQ(laterHoldings(folders, device), held);
    }
}

TEST(UnreadSaves, LeaveTheCountOfDecisionsThatTellsOfALostStory) {
    const test::TestFolders folders;
    for (const auto& [name, bytes] : twentyDaysIn(false))
        folders.documents.write(name, bytes);
    {
        const test::FailingReads failing("tables.db", 3);
        test::TestGame start(folders);
        start.finishLoading();
        start.engine().exit();
    }
    fs::remove(folders.documents.path() / game::GameDB::kSaveFile);
    test::TestGame later(folders);
    later.finishLoading();
    later.wait(1s);
    EXPECT_THAT(later.services().databases.troubles(),
                testing::Contains(testing::Field(&SaveTrouble::kind, SaveTrouble::Kind::Lost)));
    EXPECT_TRUE(later.findText(later.t("SaveLostMessage")));
}

TEST(UnreadSaves, AReadErrorOfTheRecordOfTheDocumentsSetsNothingAside) {
    // The integrity check is the first to read past the file's header.
    for (const int passing : {2, 3}) {
        SCOPED_TRACE(fmt::format("read {} of the record failing", passing + 1));
        const test::TestFolders folders;
        const auto& saves = twentyDaysIn(false);
        for (const auto& [name, bytes] : saves)
            folders.documents.write(name, bytes);
        {
            const test::FailingReads failing("ZMTableToDiskMetadata.db", 1, passing);
            test::TestGame start(folders, {.now = kFaulty});
            start.finishLoading();
            EXPECT_EQ(failing.failed(), 1);
            EXPECT_THAT(
                start.services().databases.troubles(),
                testing::Each(testing::Field(&SaveTrouble::kind, testing::Ne(SaveTrouble::Kind::SetAside))));
            start.engine().exit();
        }
        for (const auto& entry : fs::directory_iterator(folders.documents.path()))
            EXPECT_THAT(entry.path().filename().string(), testing::Not(testing::HasSubstr(".damaged")));
        EXPECT_TRUE(folders.documents.read("ZMTableToDiskMetadata.db") ==
                    saves.at("ZMTableToDiskMetadata.db"))
            << "the record was written over";
    }
}

} // namespace
} // namespace mw::app
