/// Each store, and each plain document, failing its first reads at the start of a player who has done
/// everything once, as a disk does that answers with I/O errors for a moment. Whatever the game could not
/// read it must leave as it was, telling the player, and never take for damage or a loss: a clean start
/// afterwards shows all that the player had.
#include "support/storage/FailingReads.h"

#include "base/Json.h"
#include "base/Random.h"
#include "game/Configs/GameDB.h"
#include "game/Managers/FlowerVaseManager/FlowerVaseManager.h"
#include "game/Managers/Reward/EnergyManager.h"
#include "game/Screens/Common/TutorialStatus.h"
#include "game/ZMConfig/Products.h"
#include "soak/Soak.h"
#include "zmlibrary/monetisation/shop/ZMProducts.h"
#include "zmlibrary/storage/ZMCredits.h"
#include "zmlibrary/storage/ZMSettingsFile.h"
#include "zmlibrary/storage/sql/Databases.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sqlite3.h>

#include <fstream>

namespace mw::test::soak {
namespace {

namespace fs = std::filesystem;
using zm::SaveTrouble;

/// The most first reads that fail in a row: more than any start makes of a store before it gives up on it.
constexpr int kMostFailingReads = 16;
/// The short form tries this many counts for each store, the full form every count up to the most.
constexpr int kShortCounts = 1;

const std::string_view kProducts[] = {game::kProductRemoveAds, game::kProductAvatarSetMerlin,
                                      game::kProductAvatarSetHarry, game::kProductAvatarSetStar,
                                      game::kProductAvatarSetWicked};

/// All that a player who has done everything once holds, as a start shows it.
std::string holdingsOf(TestGame& game) {
    const auto& services = game.services();
    const Progress progress = Progress::of(game);
    const game::FlowerVase* vase = services.flowerVases.getFlowerVase(1);
    std::string held = fmt::format(
        "{} days, {} decisions, energy {}, {}planted, {}producing, {} s to the reward, no-ads {}, lessons {}",
        progress.days, services.settings.read("DecisionCount", 0), progress.energy,
        progress.planted ? "" : "not ", progress.producing ? "" : "not ",
        vase && vase->remainingSeconds() ? vase->remainingSeconds()->count() : -1,
        services.credits.getCredits(game::kCreditNoAds),
        services.tutorial.awaits(game::tutorialFlags::CompletedGardenTutorial) ? "to come" : "done");
    for (const std::string_view name : kProducts)
        if (const zm::Product* product = services.products.getProduct(name))
            held += fmt::format(", {} bought {}", name, services.products.getPurchaseCount(*product));
    return held;
}

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// The same saves as the simulator keeps them: each document of "tables.db" as a plain file of its name.
Snapshot asPlainFiles(const Snapshot& saves) {
    Snapshot plain = saves;
    plain.files.erase("tables.db");
    plain.files.erase("ZMTableToDiskMetadata.db");
    const TestFolders folders;
    saves.restore(folders);
    sqlite3* connection = nullptr;
    const fs::path rows = folders.documents.path() / "tables.db";
    if (sqlite3_open_v2(rows.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        throw Error("The recorded saves have no documents");
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(connection, "select file, content from tabletodb", -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW)
        plain.files[reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))] =
            reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
    sqlite3_finalize(statement);
    sqlite3_close_v2(connection);
    return plain;
}

struct Store {
    std::string file;
    bool simulator = false;
};

// NOLINTNEXTLINE(readability-identifier-naming): the name that GoogleTest looks for
void PrintTo(const Store& store, std::ostream* out) {
    *out << store.file << (store.simulator ? " in the simulator" : "");
}

class FirstReadsFailing : public testing::TestWithParam<Store> {};

TEST_P(FirstReadsFailing, LeaveAllThatThePlayerHadAndAreToldAsSuch) {
    const Store& store = GetParam();
    const Device device = store.simulator ? Device::simulatedPhone() : Device::phone();
    const Snapshot& recorded = Playthrough::recorded().seasonOver;
    const Snapshot saves = store.simulator ? asPlainFiles(recorded) : recorded;
    ASSERT_TRUE(saves.files.contains(store.file));
    const WallTime faulty = saves.now + 1h;
    const WallTime later = saves.now + 2h;

    const TestFolders folders;
    const std::string held = [&] {
        saves.restore(folders);
        TestGame game(folders, {.device = device, .now = later}, TestGame::Player::New);
        game.finishLoading();
        return holdingsOf(game);
    }();

    Random random(firstSeed() ^ std::hash<std::string>()(store.file));
    std::vector<int> counts;
    for (int count = 1; count <= kMostFailingReads; ++count)
        counts.push_back(count);
    if (!isFull()) {
        random.shuffle(counts);
        counts.resize(kShortCounts);
    }
    for (const int count : counts) {
        SCOPED_TRACE(
            fmt::format("the first {} reads of {} failing, seed {}", count, store.file, firstSeed()));
        saves.restore(folders);
        std::vector<SaveTrouble> told;
        {
            const FailingReads failing(store.file, count);
            TestGame game(folders, {.device = device, .now = faulty}, TestGame::Player::New);
            game.finishLoading();
            game.wait(2s);
            told = game.services().databases.troubles();
            EXPECT_GT(failing.failed(), 0) << "the game never read " << store.file;
            game.engine().suspend();
            game.engine().exit();
        }
        // A read that fails is neither damage nor a loss.
        for (const SaveTrouble& trouble : told) {
            EXPECT_THAT(trouble.kind,
                        testing::AnyOf(SaveTrouble::Kind::NotReading, SaveTrouble::Kind::NotSaving))
                << trouble;
            // A database that can't be read is left as it was, to the byte.
            if (trouble.kind == SaveTrouble::Kind::NotReading && trouble.name != "tables.db" &&
                saves.files.contains(trouble.name) && trouble.name.ends_with(".sqlite")) {
                EXPECT_TRUE(readFile(folders.documents.path() / trouble.name) == saves.files.at(trouble.name))
                    << trouble.name << " has changed";
            }
        }
        for (const auto& entry : fs::directory_iterator(folders.documents.path()))
            EXPECT_THAT(entry.path().filename().string(), testing::Not(testing::HasSubstr(".damaged")));

        TestGame game(folders, {.device = device, .now = later}, TestGame::Player::New);
        game.finishLoading();
        EXPECT_THAT(game.services().databases.troubles(), testing::IsEmpty());
        EXPECT_EQ(holdingsOf(game), held);
    }
}

INSTANTIATE_TEST_SUITE_P(Stores, FirstReadsFailing,
                         testing::Values(Store{"tables.db"}, Store{"save.sqlite"},
                                         Store{"characterSave.sqlite"}, Store{"equipmentShopSave.sqlite"},
                                         Store{"ZMTableToDiskMetadata.db"}, Store{"currenttutorial.json"},
                                         Store{"ZMSettingsFile.json", true},
                                         Store{"ZMCreditsFile.json", true},
                                         Store{"ZMProductsFile.json", true},
                                         Store{"flowerVase1Clocks.json", true}));

} // namespace
} // namespace mw::test::soak
