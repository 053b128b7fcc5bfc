/// Each saved file cut short or garbled, as a failing disk or a careless copy leaves it.
#include "soak/ChildRun.h"
#include "soak/Soak.h"
#include "zmlibrary/storage/sql/Databases.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <set>

namespace mw::test::soak {
namespace {

struct Damage {
    const char* name;
    std::function<std::string(std::string)> apply;
};

const Damage kDamages[] = {
    {"Emptied", [](std::string) { return std::string(); }},
    {"CutInHalf", [](std::string bytes) { return bytes.substr(0, bytes.size() / 2); }},
    {"CutByOneByte",
     [](std::string bytes) {
         return bytes.substr(0, bytes.size() - std::min<std::size_t>(1, bytes.size()));
     }},
    {"HeadGarbled",
     [](std::string bytes) {
         return bytes.replace(0, std::min<std::size_t>(100, bytes.size()),
                              std::min<std::size_t>(100, bytes.size()), '\x5a');
     }},
    {"MiddleGarbled",
     [](std::string bytes) {
         for (std::size_t i = bytes.size() / 3; i < bytes.size() * 2 / 3; i += 7)
             bytes[i] = static_cast<char>(bytes[i] ^ 0xA5);
         return bytes;
     }},
    {"Binary", [](std::string bytes) { return std::string(bytes.size() + 1, '\xff'); }},
};

/// The databases that hold the player's progress; the others are rebuilt from what can be read.
const std::set<std::string> kProgress = {"save.sqlite", "characterSave.sqlite", "equipmentShopSave.sqlite"};

TEST(Damage, NoSavedFileCanCrashOrHangTheGameAndAnUnreadableDatabaseIsKeptAside) {
    const Playthrough& recorded = Playthrough::recorded();
    const Snapshot& played = recorded.activities.back().before;
    const TestFolders folders;
    for (const auto& [file, sound] : played.files)
        for (const Damage& damage : kDamages) {
            SCOPED_TRACE(fmt::format("{} {}", file, damage.name));
            Snapshot damaged = played;
            damaged.files[file] = damage.apply(sound);
            damaged.restore(folders);
            // A crash or a hang must not end the soak, so the first start is a child of its own.
            const ChildEnding ending = runInChild(
                folders,
                [&](StorageFaults&, int) {
                    TestGame game(folders, {.now = played.now}, TestGame::Player::New);
                    game.finishLoading();
                },
                60s);
            ASSERT_NE(ending.kind, ChildEnding::Kind::Broke) << "The game " << ending.description;
            damaged.restore(folders);
            expectPlayable(folders, played.now + 1h, [&](TestGame& game) {
                const auto& troubles = game.services().databases.troubles();
                const auto told = std::ranges::find(troubles, file, &zm::SaveTrouble::name);
                std::optional<std::string> kept;
                for (const auto& entry : std::filesystem::directory_iterator(folders.documents.path()))
                    if (entry.path().filename().string().starts_with(file + ".damaged"))
                        kept = folders.documents.read(entry.path().filename());
                if (kept) {
                    EXPECT_TRUE(*kept == damaged.files[file])
                        << "the save that was set aside is not as it was";
                    EXPECT_TRUE(!kProgress.contains(file) || told != troubles.end())
                        << "the player was not told";
                }
                if (told != troubles.end()) {
                    EXPECT_TRUE(kept) << "the player was told of a save set aside that is not there";
                }
            });
        }
}

} // namespace
} // namespace mw::test::soak
