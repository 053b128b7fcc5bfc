#include "drive/Driver.h"

#include "game/Configs/GameDB.h"
#include "game/Screens/Routes.h"
#include "support/app/GameTest.h"
#include "zmlibrary/storage/ZMSettingsFile.h"

#include <fmt/format.h>

namespace mw::tools {
namespace {

using testing::HasSubstr;

class DriverTest : public test::GameTest {
protected:
    std::string run(std::string_view line) { return runCommand(device(), device().game(), line); }
};

TEST_F(DriverTest, OpensAReachedEntryThroughTheListOfDays) {
    ASSERT_EQ(run("reach 3"), "{}");
    EXPECT_EQ(game().gameDB.getSavedEntryIds(1), (std::vector{1, 2, 3}));
    ASSERT_TRUE(game().gameDB.getSavedPath(2).front().chosen) << "each day but the last is decided";

    game().settings.write("ReadCount", 1); // past the slides of a first reading
    ASSERT_EQ(run("entry 2"), "{}");
    device().wait(2s);
    EXPECT_EQ(device().screenPath(), game::paths::kEntry);
    EXPECT_EQ(device().screen().route().config<game::EntryConfig>().savedEntryId, 2);
    EXPECT_EQ(device().popupPath(), "") << "the list's own prompts stay away";

    // From one day straight to another, and back to the list as its back button leads.
    ASSERT_EQ(run("entry 3"), "{}");
    device().wait(2s);
    EXPECT_EQ(device().screen().route().config<game::EntryConfig>().savedEntryId, 3);
    device().back();
    device().wait(2s);
    EXPECT_EQ(device().screenPath(), game::paths::kEntrySelection);
}

TEST_F(DriverTest, NamesWhatTheSaveDoesNotReachAndStaysPut) {
    const std::string home = device().screenPath();
    const auto expectRefused = [&](const std::string& line, const std::string& error) {
        EXPECT_THAT(run(line), HasSubstr(error)) << line;
        device().wait(1s);
        EXPECT_EQ(device().screenPath(), home) << line;
    };
    const struct {
        std::string line;
        std::string error;
    } cases[] = {
        {"entry 2", "the save doesn't reach entry 2; it reaches 1"},
        {"entry 0", "entry takes a whole number from 1"},
        {"entry 1.5", "entry takes a whole number from 1"},
        {"entry", "entry takes 1 number"},
    };
    for (const auto& [line, error] : cases)
        expectRefused(line, error);

    // The first option of each day leads, however long the story, to an ending, and no further.
    const std::string beyond = run("reach 999");
    const std::vector<int> reached = game().gameDB.getSavedEntryIds(1);
    device().wait(1s);
    EXPECT_EQ(device().screenPath(), home);
    ASSERT_TRUE(game().gameDB.getSeasonComplete(1)) << beyond;
    EXPECT_THAT(beyond, HasSubstr(fmt::format("the story ends at entry {}", reached.back())));
    const int next = reached.back() + 1;
    expectRefused(
        fmt::format("entry {}", next),
        fmt::format("the save doesn't reach entry {}; it reaches {}\"", next, fmt::join(reached, ", ")));
}

} // namespace
} // namespace mw::tools
