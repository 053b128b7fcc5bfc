/*
 * Covers scene changes behind a loading screen, on a phone and on a desktop. The scenes write
 * their building, entering and leaving into a shared log, so a test can compare the exact order of
 * events. On the phone the target scene is built first and entered only when the load time is
 * over; on the desktop the change is immediate.
 */
#include "zmlibrary/controls/ZMLoadingScreen.h"

#include "support/style/TestStyle.h"

#include <gtest/gtest.h>

namespace mw::zm {
namespace {

using Log = std::vector<std::string>;

class LoggingScene final : public SceneView {
public:
    explicit LoggingScene(Log& log) : log_(log) { log_.emplace_back("built"); }

    // The cast needs exactly a std::string, which go() supplies; other contents would make it
    // throw.
    void onEnter(const std::any& params) override { log_.push_back(std::any_cast<std::string>(params)); }
    void onExit() override { log_.emplace_back("left"); }

private:
    Log& log_;
};

struct Setting {
    explicit Setting(const Device& device = {}) : game(folders, {.device = device}) {
        for (const char* name : {"menu", "level"})
            scenes.defineScene(name, [this](const std::any&) { return std::make_shared<LoggingScene>(log); });
    }
    void go(const std::string& name) {
        loading.gotoSceneWithLoading(name, {.loadTime = 2s, .sceneParams = "entered " + name});
    }

    test::TestFolders folders;
    test::TestStyle game;
    Log log;
    SceneManager& scenes = *game.engine().stage().add<SceneManager>();
    ZMLoadingScreen loading{game.services(), scenes};
};

TEST(ZMLoadingScreenTest, APhonePreloadsTheSceneAndEntersItWhenTheBarIsFull) {
    Setting phone;
    phone.folders.addImage("Default.png", {4, 4}, {0, 0, 1});
    phone.go("menu");
    phone.game.wait(1s);
    phone.game.keepShot("loading-screen");
    EXPECT_EQ(phone.game.colorAt({160, 100}), (Color{0, 0, 1}));
    EXPECT_TRUE(phone.game.findText("Loading..."));
    // Halfway through the two seconds the scene exists but has not been entered.
    EXPECT_EQ(phone.log, Log{"built"});

    phone.game.wait(1050ms);
    EXPECT_FALSE(phone.loading.isShown());
    EXPECT_EQ(phone.log, (Log{"built", "entered menu"}));
    EXPECT_THROW(phone.go("nowhere"), Error);
    EXPECT_FALSE(phone.loading.isShown());
}

TEST(ZMLoadingScreenTest, HidingForgetsTheTargetAndAPlainScreenStays) {
    Setting phone;
    phone.go("menu");
    phone.loading.hideLoadingScreen();
    phone.loading.showLoadingScreen({});
    // Six seconds are well past the load time of two, so a remembered target would have been
    // entered by now.
    phone.game.wait(6s);
    EXPECT_TRUE(phone.loading.isShown());
    EXPECT_EQ(phone.scenes.currentSceneName(), "");
}

TEST(ZMLoadingScreenTest, OtherDevicesChangeAtOnceAndScenesAreBuiltOnlyOnce) {
    Setting desktop({.platformName = "Mac OS X"});
    for (const char* name : {"menu", "level", "menu"})
        desktop.go(name);
    EXPECT_FALSE(desktop.loading.isShown());
    // The level is built before the menu is left, and the return to the menu builds nothing.
    EXPECT_EQ(desktop.log,
              (Log{"built", "entered menu", "built", "left", "entered level", "left", "entered menu"}));
}

} // namespace
} // namespace mw::zm
