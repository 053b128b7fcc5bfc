/*
 * Checks the debugging helpers by what reaches the screen, the console and the log file. The
 * fixture builds a debug game over temporary folders, and one test adds a release build over the
 * same folders to show the helpers staying silent. Most checks act as a user would, by tapping,
 * pressing keys and reading text or pixel colours, so they depend on the waits between steps.
 */
#include "base/Json.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Shapes.h"
#include "support/core/TestCore.h"
#include "zmlibrary/core/debug/ZMDebug.h"
#include "zmlibrary/core/debug/ZMLeakDetector.h"
#include "zmlibrary/core/debug/ZMLogger.h"
#include "zmlibrary/core/platform/ZMNativePluginLoader.h"

#include <gmock/gmock.h>

namespace mw::zm {
namespace {

using testing::ElementsAre;

struct DebugAidsTest : testing::Test {
    test::TestFolders folders;
    // Declared after the folders it uses and before the engine reference taken from it, since
    // members are built in this order.
    test::TestCore game{folders, {}, {.debug = true}};
    Engine& engine = game.engine();
};

TEST_F(DebugAidsTest, AReleaseBuildShowsAndLogsNothing) {
    test::TestCore release(folders);
    ZMDebug debug(release.services());
    debug.showFPS({});
    ZMLogger(release.engine().console(), release.engine().files(), false).log("secret");
    EXPECT_FALSE(debug.isEnabled() || debug.currentDisplayLine() || release.printed("secret"));
    EXPECT_EQ(folders.documents.read("log.txt"), "");
}

TEST_F(DebugAidsTest, TheOverlayStaysOnTopAndThreeQuickTapsToggleIt) {
    ZMDebug debug(game.services());
    debug.showFPS({});
    // Added after the overlay and as large as the screen, so it would cover the line if the
    // overlay did not move itself back to the end of the stage's children.
    engine.stage().add<Rect>(game.services().screen.bounds())->setFillColor(Color::hex(0x705090));
    game.wait(1s);
    game.keepShot("debug-overlay");
    EXPECT_EQ(engine.stage().children().back().get(), debug.currentDisplayLine());

    // The position is looked up once, while the line is visible, because the last series has to
    // tap the same spot when no text is there to find.
    const Vec2 line = game.findText("60/60/60 fps").value();
    const auto tapThrice = [&](Milliseconds pause) {
        for (int tap = 0; tap < 3; ++tap) {
            game.tap(line);
            game.wait(pause);
        }
        return game.findText("fps").has_value();
    };
    // With 1.1 second pauses the first and third taps are 2.2 seconds apart and do nothing. With
    // 0.5 second pauses they are 1 second apart and toggle the line.
    EXPECT_TRUE(tapThrice(1.1s));
    EXPECT_FALSE(tapThrice(0.5s));
    EXPECT_TRUE(tapThrice(0.5s));
}

TEST_F(DebugAidsTest, KeysSwitchTheDrawModes) {
    ZMDebug debug(game.services());
    debug.addDebugToggles({.wireframe = "w", .physicsHybrid = "h"});
    const auto box = engine.stage().add<Rect>(Bounds{100, 100, 200, 200});
    Physics physics(engine.events());
    const Body body(physics, *box, {.shape = {{-20, -20.25}, {20, -20.25}, {0, 20}}});
    const auto look = [&](const std::string& key) {
        game.press(key);
        game.keepShot("draw-mode-" + key);
        // This point lies inside the box but left of the body, which spans x 130 to 170, so it
        // tells only whether the box is filled.
        const bool filled = game.colorAt({110, 150}).r > 0.9;
        // The body's top edge is at 150 - 20.25 = 129.75. The check needs a filled box, since
        // without the fill a low red value there would not prove an outline.
        const bool bodyOutlined = filled && game.colorAt({150, 129.75}).r < 0.9;
        return std::pair{filled, bodyOutlined};
    };
    EXPECT_EQ(look("w"), std::pair(false, false));
    EXPECT_EQ(look("w"), std::pair(true, false));
    EXPECT_EQ(look("w"), std::pair(false, false));
    // Pressed while wireframe is on, the hybrid key replaces that mode, so the fill returns
    // together with the outline.
    EXPECT_EQ(look("h"), std::pair(true, true));
}

TEST_F(DebugAidsTest, TheLogGrowsAndEndsAListAtItsFirstGap) {
    folders.documents.write("log.txt", "earlier\n");
    ZMLogger logger(engine.console(), engine.files(), true);
    logger.log(LogLevel::Critical, {"a", 2, nullptr, "b"});
    logger.log("plain");
    // The list ends at the null, so "b" is dropped. Blank lines, levels and item numbers go to the
    // console alone, and the file gets the bare values after its earlier text.
    EXPECT_THAT(game.console, ElementsAre("", "CRITICAL:1: a", "CRITICAL:2: 2", "", "INFO:1: plain"));
    EXPECT_EQ(folders.documents.read("log.txt"), "earlier\na\n2\nplain\n");
}

TEST_F(DebugAidsTest, TheLeakDetectorListsOnlyWhatIsStillHeld) {
    ZMLeakDetector detector(game.services());
    const auto leaked = std::make_shared<int>();
    const auto forgiven = std::make_shared<int>();
    detector.track(leaked, "leaked");
    detector.track(forgiven, "forgiven");
    // The temporary pointer is the sole owner and dies with this statement, so the object can be
    // freed only if the detector does not own what it tracks.
    detector.track(std::make_shared<int>(), "freed");
    detector.untrack(forgiven);

    std::vector<std::string> listed;
    detector.start({.print = [&](const std::string& label) { listed.push_back(label); }});
    game.wait(1.2s);
    detector.stop();
    game.wait(1s);
    // Two listings fit into the first 1.2 seconds, and none follows stop().
    EXPECT_THAT(listed, ElementsAre("leaked", "leaked"));
}

TEST_F(DebugAidsTest, AMissingPluginIsReportedAndStoodInFor) {
    const auto plugin = ZMNativePluginLoader::loadPlugin(game.services(), "plugin.compass", {"north"});
    plugin->at("north")(Json::array({1}));
    EXPECT_THAT(game.errorHits, ElementsAre(testing::StartsWith("Error loading 'plugin.compass': ")));
    EXPECT_TRUE(game.printed("plugin.compass: Calling method 'north': [1]"));
}

} // namespace
} // namespace mw::zm
