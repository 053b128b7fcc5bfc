/*
 * Checks how often the engine has to wake, by asking it when it is next busy instead of watching
 * pictures. Each test builds a game of its own on fresh folders, loads it, brings a screen to rest
 * and then asks. Screens where only idle loops move may skip every second step, a touch or a
 * gliding list needs every step, and a still screen may sleep unless something on it counts time.
 */
#include "engine/Engine.h"
#include "game/Configs/GameDB.h"
#include "game/Managers/FlowerVaseManager/FlowerVaseManager.h"
#include "game/Managers/Reward/EnergyManager.h"
#include "game/Screens/ContentEntrySelection/ContentEntrySelection.h"
#include "game/Screens/ContentGarden/ContentGarden.h"
#include "game/Screens/ContentHome/ContentHome.h"
#include "game/Screens/ContentPopupEnergy/ContentPopupEnergy.h"
#include "game/Screens/ContentSettings/ContentSettings.h"
#include "support/app/TestGame.h"
#include "zmlibrary/storage/ZMSettingsFile.h"

#include <gtest/gtest.h>

#include <cmath>

namespace mw::game {
namespace {

/// Whether the engine, after a step of even number, lets the picture wait a step more: all that moves on
/// the screen goes round by itself.
bool showsEverySecondStep(test::TestGame& device) {
    Engine& engine = device.engine();
    // The division may miss a whole number by a tiny error, hence the rounding. At an odd step one
    // more frame is run, so that the question is asked at an even one.
    if (std::lround(engine.time() / kFrameTime) % Engine::kAmbientSteps != 0)
        device.frames();
    const std::optional<Milliseconds> busy = engine.nextBusyTime();
    // One and a half frames lie midway between the next step and the one after, so small errors of
    // time can't tip the answer. Being busy one frame ahead gives false, and two frames ahead
    // gives true. No time at all means that nothing is due.
    return !busy || *busy > engine.time() + kFrameTime * 1.5;
}

TEST(Pace, AScreenOnWhichOnlyIdleLoopsMoveIsShownOnEverySecondStep) {
    struct Case {
        const char* what;
        test::TestGame::Player player;
        std::optional<zm::Route> route;
    };
    const Case cases[] = {
        {"home", test::TestGame::Player::PastTheTutorial, zm::Route::to<ContentHome>()},
        {"the list of days", test::TestGame::Player::PastTheTutorial,
         zm::Route::to<ContentEntrySelection>({1})},
        {"the tutorial's wardrobe, where the cat greets a new player", test::TestGame::Player::New, {}},
    };
    // Every case gets new folders and a new game, so no progress carries over. The case without a
    // route stays on the screen to which loading leads.
    for (const Case& tried : cases) {
        SCOPED_TRACE(tried.what);
        const test::TestFolders folders;
        test::TestGame device(folders, {}, tried.player);
        device.finishLoading();
        // Past the slides that the list of days shows on a first visit.
        device.services().settings.write("ReadCount", 1);
        if (tried.route)
            device.open(*tried.route);
        device.wait(4s);
        EXPECT_TRUE(showsEverySecondStep(device));
    }
}

TEST(Pace, TheListOfDaysIsShownOnEveryStepFromATouchUntilItComesToRest) {
    const test::TestFolders folders;
    test::TestGame device(folders);
    device.finishLoading();
    // More days than the screen holds, so that the list can glide.
    GameDB& story = device.services().gameDB;
    // Each round takes the newest saved day and decides it by the first option at the end of its
    // path, which adds a day to the list. A refused decision ends the test, or the loop would
    // never finish.
    while (story.getSavedEntries(1).size() < 12) {
        const int id = story.getLastSavedEntry()->id;
        ASSERT_TRUE(story.decide({id, story.getSavedPath(id).back().options[0].id},
                                 device.services().energy.purse()));
    }
    device.services().settings.write("ReadCount", 1);
    device.open(zm::Route::to<ContentEntrySelection>({1}));
    device.wait(2s);
    ASSERT_TRUE(showsEverySecondStep(device));

    device.down({160, 300});
    EXPECT_FALSE(showsEverySecondStep(device)) << "a finger on the list";
    device.move({160, 250});
    EXPECT_FALSE(showsEverySecondStep(device));
    // The finger is still moving as it lifts, which sends the list gliding. Only after the glide
    // may steps be skipped again.
    device.move({160, 150});
    device.up({160, 100});
    EXPECT_FALSE(showsEverySecondStep(device)) << "the list glides on";
    device.wait(3s);
    EXPECT_TRUE(showsEverySecondStep(device));
}

TEST(Pace, AStillScreenBesideAGrowingPlantSleepsWhileTheGardenAndTheEnergyPopupHearEveryTick) {
    const test::TestFolders folders;
    test::TestGame device(folders);
    device.finishLoading();
    FlowerVase& vase = *device.services().flowerVases.getFlowerVase(1);
    vase.plantFlower(kFlowerMarigold);
    vase.receiveCare(Care::Water);
    device.wait(11s);
    // Makes sure that the plant is really growing: with an idle vase, the quiet settings screen
    // would prove nothing.
    ASSERT_EQ(vase.getState(), VaseState::Producing);

    Engine& engine = device.engine();
    // Beyond a second is as good as never: the loop wakes once a second all the same.
    const auto wakesWithin = [&](Milliseconds time) {
        // No busy time counts as not waking. One frame is added to the limit, so that an event due
        // right at its edge is still within it.
        const std::optional<Milliseconds> busy = engine.nextBusyTime();
        return busy && *busy <= engine.time() + time + kFrameTime;
    };
    device.open(zm::Route::to<ContentSettings>());
    device.wait(3s);
    EXPECT_FALSE(wakesWithin(1s)) << "the settings stand still";

    device.openPopup(zm::Route::to<ContentPopupEnergy>());
    device.wait(3s);
    EXPECT_TRUE(wakesWithin(100ms)) << "the popup counts down";
    // Once the popup is closed the screen must fall quiet again, which shows that its countdown
    // does not go on behind the settings.
    device.back();
    device.wait(3s);
    EXPECT_FALSE(wakesWithin(1s)) << "the popup has gone";

    device.open(zm::Route::to<ContentGarden>());
    device.wait(3s);
    EXPECT_TRUE(wakesWithin(100ms)) << "the garden's gauge fills";
}

} // namespace
} // namespace mw::game
