#include "engine/native/DesktopPopups.h"

#include "engine/desktop/UserFolders.h"
#include "support/base/AbsurdClocks.h"
#include "support/engine/EngineTest.h"

#include <gmock/gmock.h>

namespace mw {
namespace {

using testing::ElementsAre;

class Desktop : public test::EngineTest {
protected:
    DesktopPopups popups{engine, {.appName = "Game", .storePage = "resource://pages/{app}.html"}};
};

TEST_F(Desktop, OpensAShippedPageAsItsFileOrElseInTheWindow) {
    folders.resources.write("pages/en/a b.html", "About us");
    EXPECT_FALSE(popups.openURL("resource://pages/none.html"));
    EXPECT_FALSE(popups.openURL("resource://../../etc/passwd"));
    // The name is decoded to find "a b.html" in the "en" folder, then encoded again for the file
    // address, and the query is dropped. The two refused addresses before it never reach the host.
    EXPECT_TRUE(popups.openURL("resource://pages/a%20b.html?from=game"));
    EXPECT_THAT(device.host().openedURLs,
                ElementsAre("file://" + folders.resources.path().string() + "/pages/en/a%20b.html"));

    device.host().canOpenURLs = false;
    EXPECT_FALSE(popups.openURL("https://example.test"));
    // With no help from the host a web address fails, but a shipped page can still be shown in the
    // game's own window.
    EXPECT_TRUE(popups.openURL("resource://pages/a%20b.html"));
    device.frames(2);
    EXPECT_TRUE(device.findText("About us"));
}

TEST_F(Desktop, TellsWhetherAStorePageOpened) {
    folders.resources.write("pages/en/known.html", "Our game");
    EXPECT_FALSE(popups.showStorePage({.bundleID = "unknown"}, "google"));
    // The bundle ID takes the place of {app} in the store page's address, so "known" leads to
    // known.html, while "unknown" has no file and fails.
    EXPECT_TRUE(popups.showStorePage({.bundleID = "known"}, "google"));
    device.frames(2);
    EXPECT_TRUE(device.findText("Our game"));
    device.back();
    EXPECT_TRUE(device.texts().empty());
}

TEST_F(Desktop, ComposesAMailAsPlainText) {
    // The second address tries to smuggle in a bcc field, so its "?" and "=" must come out as %3F
    // and %3D. In the body the tags go, the line break becomes %0D%0A and the entity becomes "<",
    // then %3C.
    const MailOptions mail{{"a@b.test", "c?bcc=d"}, "Q&A", "<body>One<br>1 &lt; 2</body>", true};
    EXPECT_TRUE(popups.composeMail(mail));
    EXPECT_THAT(device.host().openedURLs,
                ElementsAre("mailto:a@b.test,c%3Fbcc%3Dd?subject=Q%26A&body=One%0D%0A1%20%3C%202"));
    device.host().canOpenURLs = false;
    EXPECT_FALSE(popups.canComposeMail());
    EXPECT_FALSE(popups.composeMail(mail));
}

TEST_F(Desktop, NeverSavesAPictureOverAnother) {
    folders.temporary.write("photo.png", "first");
    const auto first = popups.saveToPhotoLibrary({"photo.png"});
    // The source is overwritten under the same name, so the first copy keeps its contents only if
    // the second is saved under another name.
    folders.temporary.write("photo.png", "second");
    const auto second = popups.saveToPhotoLibrary({"photo.png"});
    EXPECT_EQ(folders.documents.read(*first), "first");
    EXPECT_EQ(folders.documents.read(*second), "second");
    EXPECT_FALSE(popups.saveToPhotoLibrary({"missing.png"}));
}

TEST(DesktopPictures, AClockThatReadsNoCalendarTimeGivesThePictureNoDate) {
    const test::TestFolders folders;
    folders.temporary.write("photo.png", "taken");
    for (const double absurd : test::kAbsurdClocks) {
        test::TestEngine device(folders, {.now = WallTime(Seconds(absurd))});
        DesktopPopups popups{device.engine(), {.appName = "Game"}};
        const auto saved = popups.saveToPhotoLibrary({"photo.png"});
        ASSERT_TRUE(saved) << absurd;
        // The folders outlast each round, so a picture may find Game.png taken and get a number of
        // one digit instead. A date would not match the pattern.
        EXPECT_THAT(saved->filename().string(), testing::MatchesRegex(R"(Game( \([0-9]\))?\.png)")) << absurd;
    }
}

TEST_F(Desktop, TheShareSheetSaysWhatBecameOfThePictureAndTheText) {
    folders.addImage("photo.png", {30, 40});
    std::vector<bool> outcomes;
    const auto share = [&](std::string_view button) {
        popups.showShareSheet(
            {.message = "Look", .url = "https://x.test", .image = {{"photo.png", Directory::Resource}}},
            [&](bool shared) { outcomes.push_back(shared); });
        device.tapText(button);
    };
    share("Cancel");
    // Cancelling must not even create the pictures folder.
    EXPECT_FALSE(std::filesystem::exists(device.host().pictures));

    share("Save and copy");
    EXPECT_EQ(device.host().clipboard, "Look\nhttps://x.test");
    EXPECT_TRUE(
        device.findText(std::filesystem::directory_iterator(device.host().pictures)->path().string()));
    device.back();

    // A path below a regular file can never become a folder, so saving has to fail, and the
    // outcome is false although the same button was pressed.
    device.host().pictures = folders.resources.path() / "photo.png/not a folder";
    share("Save and copy");
    EXPECT_TRUE(device.findText("could not be saved"));
    EXPECT_THAT(outcomes, ElementsAre(false, true, false));
}

TEST(UserFolders, FollowTheDesktopsSettings) {
    const test::ScratchFolder config;
    EXPECT_EQ(picturesFolderOf("/home/a", config.path()), "/home/a/Pictures");
    config.write("user-dirs.dirs", "XDG_MUSIC_DIR=\"$HOME/Música\"\nXDG_PICTURES_DIR=\"$HOME/Imagens\"\n");
    // The pictures entry is picked from behind the music one, and $HOME is replaced by the home
    // folder passed in.
    EXPECT_EQ(picturesFolderOf("/home/a", config.path()), "/home/a/Imagens");
}

} // namespace
} // namespace mw
