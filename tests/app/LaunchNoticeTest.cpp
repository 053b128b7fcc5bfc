#include "app/LaunchNotice.h"

#include "engine/desktop/Launch.h"
#include "support/engine/TestEngine.h"

#include <gmock/gmock.h>

namespace mw::app {
namespace {

namespace fs = std::filesystem;

/// How a start of the game went, with the notice of its window taken down instead of shown.
struct Started {
    int status = 0;
    bool ran = false;
    std::vector<EngineOptions> told;
};

Started start(const std::vector<std::string>& options) {
    Started started;
    const Program program{
        .name = "moonwarden",
        .folderName = "moonwarden",
        .description = "Moonwarden",
        .version = "1",
        .tellUnwritableFolder = [&](const EngineOptions& refused) { started.told.push_back(refused); }};
    std::vector<const char*> argv{program.name.c_str()};
    for (const std::string& option : options)
        argv.push_back(option.c_str());
    started.status = launch(program, static_cast<int>(argv.size()), argv.data(),
                            [&](const Launch&) { started.ran = true; });
    return started;
}

TEST(LaunchNotice, AFolderThatCantBeWrittenIsToldInAWindowInTheDevicesLanguageAndNothingElseIs) {
    const test::TestFolders folders;
    folders.addShippedResources();
    const std::string resources = folders.resources.path().string();
    // Nobody can make a folder inside a file, whatever their rights, as nobody can on a read-only disk.
    folders.documents.write("file", "");
    const fs::path saves = folders.documents.path() / "file/saves";

    const std::pair<std::string, std::string> languages[] = {{"en", "The game can’t start"},
                                                             {"pt-BR", "Não é possível abrir o jogo"}};
    for (const auto& [locale, title] : languages) {
        SCOPED_TRACE(locale);
        const Started started =
            start({"--data-dir", saves.string(), "--resources", resources, "--locale", locale});
        EXPECT_EQ(started.status, 1);
        EXPECT_FALSE(started.ran);
        ASSERT_EQ(started.told.size(), 1U);
        EXPECT_EQ(started.told[0].folders.documents, saves);
        const LaunchNotice notice = unwritableFolderNotice(started.told[0]);
        EXPECT_EQ(notice.title, title);
        EXPECT_THAT(notice.message, testing::HasSubstr(saves.string()));
    }

    // A mistyped option is for the terminal that typed it, and a folder that takes saves is played in.
    EXPECT_THAT(start({"--device", "toaster"}).told, testing::IsEmpty());
    const Started played = start({"--data-dir", folders.documents.path().string(), "--resources", resources});
    EXPECT_TRUE(played.ran);
    EXPECT_THAT(played.told, testing::IsEmpty());
}

} // namespace
} // namespace mw::app
