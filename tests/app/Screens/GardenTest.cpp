/*
 * Plays the garden screen through simulated touches and a wall clock that can be moved, checking
 * what the vase display shows, what the tools do and what energy is paid. The fixture opens the
 * screen with 3 energy, and its accessors look nodes up anew on each call, so positions follow
 * whatever is moving. Time runs two ways: device().wait() lets animations and held care play,
 * while skip() jumps the wall clock that growth, needs and rewards go by. Some tests act by touch
 * and others feed care straight to the vase, depending on whether the gesture or its outcome
 * matters.
 */
#include "base/Random.h"
#include "engine/particles/Emitter.h"
#include "engine/time/WallClock.h"
#include "game/Managers/FlowerVaseManager/FlowerVaseManager.h"
#include "game/Managers/Reward/EnergyManager.h"
#include "game/Screens/Common/TutorialStatus.h"
#include "game/Screens/ContentGarden/Butterfly.h"
#include "game/Screens/ContentGarden/ContentGarden.h"
#include "game/Screens/ContentGarden/GardenStylesheet.h"
#include "game/Screens/ContentGarden/VaseDisplay.h"
#include "game/Screens/ContentGarden/WateringCan.h"
#include "game/Screens/ContentHome/ContentHome.h"
#include "game/ZMConfig/ZMAudioConfig.h"
#include "support/app/FindNodes.h"
#include "support/app/GameTest.h"
#include "support/engine/FullDisk.h"
#include "zmlibrary/stage/ZMAudio.h"
#include "zmlibrary/zmskeleton/ZMSkeleton.h"

#include <numeric>

namespace mw::game {
namespace {

using enum DisplayState;

class GardenTest : public test::GameTest {
protected:
    // Energy is set before the screen opens; the later counts build on it, such as 5 after bloom()
    // from 3 plus one payment of 2.
    GardenTest() {
        setEnergy(3);
        device().open(zm::Route::to<ContentGarden>());
    }

    ContentGarden& garden() { return device().screen<ContentGarden>(); }
    FlowerVase& vase() { return *game().flowerVases.getFlowerVase(1); }
    std::optional<DisplayState> shown() { return garden().vaseDisplay().state(); }
    Vec2 pot() { return garden().vaseDisplay().localToContent(); }
    Vec2 can() { return garden().wateringCan().localToContent(); }
    Vec2 packet() { return garden().marigoldSeeds().localToContent(); }

    // The energy manager takes a change, not a total, so the difference is passed: going from 5 to
    // 3 adds -2. The override keeps the maximum from cutting the amount asked for.
    void setEnergy(int amount) {
        game().energy.incrementCredits(amount - game().energy.getCurrentCredits(), {.overrideMax = true});
    }
    /// The number on the energy button.
    std::string counter() {
        // Finds the text by place, taking the first one whose centre lies inside the energy
        // button. With no such text the result is an empty string, which fails a comparison with a
        // number.
        for (const auto& shown : device().texts())
            if (garden().energyButton().contentBounds().contains(shown.center))
                return shown.text;
        return {};
    }
    // The clock jumps in one step, then 200 ms of play let the screen react. Animations therefore
    // get only those 200 ms, however long the jump, and tests that need them finished wait
    // further.
    void skip(Seconds time) {
        game().engine.wallClock().advance(time);
        device().wait(200ms);
    }
    /// Leaves a grown plant that has paid once, and no butterfly.
    void bloom() {
        // Care goes directly to the vase, so no tool moves. The 10 s take the plant through its
        // growth to its first payment, and the screen is opened anew last, once that is over.
        vase().plantFlower(kFlowerMarigold);
        vase().receiveCare(Care::Water);
        skip(10s);
        device().open(zm::Route::to<ContentGarden>());
    }
    /// Drags the can over the vase and keeps the finger down.
    void holdCanOverVase() {
        // The start is read once, because can() changes as soon as the drag moves the can. Ten
        // moves follow, the last ending exactly at pouring(), and there is no up(): the caller
        // must lift the finger or leave the screen.
        const Vec2 from = can();
        device().down(from);
        for (int step = 1; step <= 10; ++step)
            device().move(from + (pouring() - from) * (step / 10.0));
    }
    // Up and to the left of the pot, as y grows downwards.
    Vec2 pouring() { return pot() + Vec2{-55, -110}; }
    /// The opening of the pot as its picture draws it, from the soil's far edge to its near one.
    Bounds soil() {
        // Measured from the picture in the skeleton's "pot" slot, so it follows the pot on any
        // screen shape. A picture from x 100 to 200 with its top at y 300 gives soil from x 126 to
        // 174 and y 322 to 338.
        const Bounds picture = test::findAll<zm::ZMSkeleton>(garden().vaseDisplay())
                                   .at(0)
                                   ->getObjectFromSlot<Node>("pot")
                                   ->contentBounds();
        return {picture.xMin + 26, picture.yMin + 22, picture.xMax - 26, picture.yMin + 38};
    }
    /// Where the can's drops are that have come down as low as the soil.
    std::vector<Vec2> fallenDrops() {
        const Emitter& water = *test::findAll<Emitter>(garden().wateringCan()).at(0);
        std::vector<Vec2> drops;
        // Particle positions are in the emitter's own space and must be converted before they are
        // compared with the soil. There is no lower limit, so a drop that has fallen past the soil
        // is returned too and shows up as a miss.
        for (const Vec2 place : water.particlePositions())
            if (const Vec2 drop = water.localToContent(place); drop.y >= soil().yMin)
                drops.push_back(drop);
        return drops;
    }
    // The finger swings sideways along a cosine, one full swing taking about 31 frames (2π times
    // 5). A swing covers four times the reach, so 120 units at the default 30 but only 36 at a
    // reach of 9. No time passes after the finger lifts, so callers can still see the petting
    // state.
    void stroke(Milliseconds time, double reach = 30) {
        device().down(pot());
        for (int frame = 0; frame < time / kFrameTime; ++frame)
            device().move(pot() + Vec2{reach * std::cos(frame / 5.0), 0});
        device().up(pot());
    }
};

TEST_F(GardenTest, DraggingPlantsAndWaters) {
    const Vec2 holder = packet();
    const Vec2 canHolder = can();
    device().keepShot("garden-empty");
    // Let go short of the pot, the packet must plant nothing and return to its holder.
    device().drag(holder, holder + Vec2{-120, 20});
    device().settle();
    EXPECT_EQ(shown(), Available);
    EXPECT_LT((packet() - holder).length(), 1);

    device().drag(holder, pot());
    device().wait(1500ms);
    EXPECT_EQ(shown(), Planted);
    EXPECT_EQ(garden().shownHelp(), Care::Water);
    EXPECT_GT(packet().x, game().screen.screenRight);
    device().keepShot("garden-planted");

    holdCanOverVase();
    // One second over the vase is too short: lifting the can drops the display back to Planted.
    // The next hold, of 1.2 s, gets as far as Sprouting.
    device().wait(1s);
    EXPECT_EQ(shown(), Watering0);
    device().keepShot("garden-watering");
    device().up(pouring());
    device().wait(3s);
    EXPECT_EQ(shown(), Planted);
    EXPECT_FALSE(game().audio.isPlaying(sounds::GardenWater));
    EXPECT_LT((can() - canHolder).length(), 1);

    holdCanOverVase();
    device().wait(1200ms);
    EXPECT_EQ(shown(), Sprouting);
    device().up(pouring());
    device().wait(4s);
    EXPECT_EQ(shown(), Growing);
    EXPECT_FALSE(garden().shownHelp());
    // About 4 s of the 10 s that growing takes have gone by, which leaves 6 on the clock.
    EXPECT_TRUE(device().findText("00:06"));
    device().keepShot("garden-growing");
}

TEST_F(GardenTest, TappingAToolAndThenTheVaseDoesTheSame) {
    const Vec2 canHolder = can();
    device().tap(can());
    device().tap(pot());
    device().settle();
    EXPECT_LT((can() - canHolder).length(), 1) << "there is nothing to water yet";

    device().tap(packet());
    // Picking the packet must leave the can unselected, so that the next tap on the pot plants.
    EXPECT_FALSE(garden().wateringCan().isSelected());
    device().tap(pot());
    device().settle();
    EXPECT_EQ(shown(), Planted);

    device().tap(can());
    device().keepShot("garden-selected");
    device().tap(pot());
    device().settle();
    EXPECT_TRUE(garden().wateringCan().isPouring());
    device().keepShot("garden-tap-watering");
    device().wait(3s);
    EXPECT_EQ(vase().getState(), VaseState::Growing);
    EXPECT_FALSE(garden().wateringCan().isPouring() || garden().wateringCan().isSelected());
    EXPECT_LT((can() - canHolder).length(), 1);

    // Touching the can calls it back, and leaves the plant free to be stroked.
    for (const Milliseconds away : {100ms, 800ms}) {
        device().tap(can());
        device().tap(pot());
        // The two waits call the can back once just after it was sent and once later. The short
        // stroke then proves that the pot answers touches again, which a can still selected or
        // pouring would prevent.
        device().wait(away);
        device().tap(can());
        device().wait(1500ms);
        EXPECT_EQ(shown(), Growing);
        EXPECT_FALSE(garden().wateringCan().isPouring() || garden().wateringCan().isSelected());
        stroke(100ms);
        EXPECT_EQ(shown(), Petting1);
    }
}

TEST_F(GardenTest, TheWaterFallsOnTheSoilThroughTheWholeSway) {
    namespace tool = GardenStylesheet::tool;
    device().tap(packet());
    device().tap(pot());
    device().settle();
    // Measured once, before the can moves; from here on the name means this rectangle and not the
    // fixture's method.
    const Bounds soil = this->soil();
    const Vec2 rest = pot() + tool::kPouring;
    // The half unit on each side allows for rounding at the ends of the sway. Frames with the can
    // outside it, on its way to the pot or back, are skipped.
    const Bounds sway{rest.x - 0.5, rest.y - 0.5, rest.x + tool::kSway.x + 0.5, rest.y + tool::kSway.y + 0.5};

    device().tap(can());
    device().tap(pot());
    int swaying = 0;
    std::vector<double> landings;
    for (int frame = 0; frame < 300; ++frame) {
        device().frames();
        if (!garden().wateringCan().isPouring() || !sway.contains(can()))
            continue;
        if (++swaying == 60)
            device().keepShot("garden-pouring");
        for (const Vec2 drop : fallenDrops()) {
            ASSERT_TRUE(soil.contains(drop))
                << "a drop at (" << drop.x << ", " << drop.y << ") misses the soil, the can at x " << can().x;
            landings.push_back(drop.x);
        }
    }
    // Guards against passing on nothing: the can must have swayed over the pot for more than 1.8
    // s, and the drops recorded must outnumber those frames. A drop seen on several frames counts
    // each time.
    EXPECT_GT(swaying * kFrameTime, 1800ms);
    ASSERT_THAT(landings, testing::SizeIs(testing::Gt(swaying)));
    // The stream falls on the middle of the soil, not on one side of it.
    EXPECT_NEAR(std::accumulate(landings.begin(), landings.end(), 0.0) / static_cast<double>(landings.size()),
                soil.center().x, 5);
}

TEST_F(GardenTest, TheWaterOfADraggedCanFallsOnTheSoilWhereverItIsHeldOverThePot) {
    // From the watering guide's centre, the fingertip at the end of the drag that its frames show.
    constexpr Vec2 kGuideFingerEnd{-5, 28};
    for (const Device& shape : {Device::phone(), Device::tablet()}) {
        // A fresh game for each shape, so the seed has to be planted again before there is
        // anything to water.
        restart({.device = shape});
        device().open(zm::Route::to<ContentGarden>());
        device().tap(packet());
        device().tap(pot());
        device().settle();
        const Vec2 holder = can();
        // Where the guide leads the finger, and a wander over every side of the pot, rim and belly.
        const std::vector<std::pair<std::string, std::vector<Vec2>>> drags{
            {"the guide's drag", {holder + GardenStylesheet::guide::kWatering + kGuideFingerEnd}},
            {"over the pot",
             {pot() + Vec2{0, -60}, pot() + Vec2{30, -110}, pot() + Vec2{30, 25}, pot() + Vec2{-70, 25},
              pot() + Vec2{-70, -110}, pot() + Vec2{0, -20}}},
        };
        // Both drags use the same plant, so the second waters one that is past its first watering.
        // The can must be back in its holder in between, as each drag picks it up there.
        for (const auto& [name, stops] : drags) {
            SCOPED_TRACE(name + " on a " + std::to_string(shape.pixels.height) + "-pixel screen");
            Vec2 finger = holder;
            int checked = 0;
            // Every frame once the finger has come over the pot and the water from before has fallen.
            const auto check = [&] {
                // A fatal assertion in a lambda leaves only the lambda. The calls are wrapped in
                // ASSERT_NO_FATAL_FAILURE so that a failure ends the test too.
                ASSERT_TRUE(garden().wateringCan().isWatering())
                    << "the finger at " << finger.x << ", " << finger.y;
                for (const Vec2 drop : fallenDrops()) {
                    // The soil is measured again for every drop, so it stays right if the pot's
                    // picture moves during the care.
                    ASSERT_TRUE(soil().contains(drop))
                        << "a drop at " << drop.x << ", " << drop.y << " with the finger at " << finger.x
                        << ", " << finger.y << ", the soil from " << soil().xMin << ", " << soil().yMin
                        << " to " << soil().xMax << ", " << soil().yMax;
                    ++checked;
                }
            };
            device().down(holder);
            for (std::size_t stop = 0; stop < stops.size(); ++stop) {
                const Vec2 from = finger;
                // Slowly, as a player takes aim, and then held there.
                for (int step = 1; step <= 30; ++step) {
                    finger = from + (stops[stop] - from) * (step / 30.0);
                    device().move(finger);
                    // The way to the first stop is not checked, nor are the first 30 frames held
                    // there. From the second stop on, moves and holds are checked throughout; the
                    // guide's drag has one stop, so only its hold counts.
                    if (stop > 0) {
                        ASSERT_NO_FATAL_FAILURE(check());
                    }
                }
                for (int frame = 0; frame < 120; ++frame) {
                    device().frames();
                    if (stop > 0 || frame >= 30) {
                        ASSERT_NO_FATAL_FAILURE(check());
                    }
                }
            }
            device().keepShot("garden-drag-" + std::to_string(shape.pixels.height) + "-" +
                              std::to_string(stops.size()));
            // Without a minimum, a can that dropped no water would pass.
            EXPECT_GT(checked, 20);
            device().up(finger);
            device().settle();
            EXPECT_LT((can() - holder).length(), 1);
            EXPECT_NE(vase().getState(), VaseState::Planted) << "the first watering is done";
        }
    }
}

TEST_F(GardenTest, ThePlantAsksToBeStrokedAndWatered) {
    bloom();
    skip(9min);
    EXPECT_EQ(garden().shownHelp(), Care::Fondle);
    device().wait(1400ms);
    device().keepShot("garden-sad");
    // With a reach of 9 the finger moves too little to count, so even 4 s leave the plant sad.
    stroke(4s, 9);
    EXPECT_EQ(shown(), Sad2);
    stroke(1s);
    device().keepShot("garden-petting");
    EXPECT_EQ(shown(), Petting2);
    // One second of proper stroking shows petting but does not satisfy the plant, which is sad
    // again 250 ms after the finger lifts. The 2 s that follow do satisfy it.
    device().wait(250ms);
    EXPECT_EQ(shown(), Sad2);
    stroke(2s);
    device().wait(250ms);
    EXPECT_EQ(shown(), Producing);
    EXPECT_FALSE(game().audio.isPlaying(sounds::GardenPlantFondle));

    skip(9min);
    // Nine more minutes make both needs due, and the help shows water first.
    EXPECT_EQ(garden().shownHelp(), Care::Water);
    device().wait(1500ms);
    device().keepShot("garden-dry");
    device().tap(can());
    device().tap(pot());
    device().wait(1200ms);
    device().keepShot("garden-watering-adult");
    device().wait(2s);
    // Watering ends the thirst, but the stroking is 9 minutes old by now, so the plant is sad
    // rather than producing.
    EXPECT_EQ(shown(), Sad2);
}

TEST_F(GardenTest, WhatIsAnnouncedDuringAOneShotIsAllCaughtUpWith) {
    vase().plantFlower(kFlowerMarigold);
    // The watering starts the sprouting animation, and the start and stop that follow make the
    // vase report again while it plays. After the jump of 10 s the plant is grown, yet the display
    // still shows Sprouting; once the animation ends it must reach Producing.
    vase().receiveCare(Care::Water);
    vase().startCare(Care::Water);
    vase().stopCare(Care::Water);
    skip(10s);
    EXPECT_EQ(shown(), Sprouting);
    device().wait(6s);
    EXPECT_EQ(shown(), Producing);
}

TEST_F(GardenTest, AfterTheFirstWateringThePlantIsShownAsItGrows) {
    // The vase says that it grows twice while the sprouting plays: once as the care completes, once as the
    // can leaves. Neither may be left over to undo the grown plant later.
    device().tap(packet());
    device().tap(pot());
    device().settle();
    holdCanOverVase();
    // Held well beyond the 1.2 s that a watering needs, so the care completes while the can is
    // still over the vase and the lift comes as a separate event.
    device().wait(3s);
    device().up(pouring());
    device().wait(6s);
    EXPECT_EQ(shown(), Growing);
    skip(10s);
    device().wait(6s);
    EXPECT_EQ(vase().getState(), VaseState::Producing);
    EXPECT_EQ(shown(), Producing);
}

TEST_F(GardenTest, NoFlurryOfTouchesLeavesAToolOrACareStuck) {
    const Vec2 canHolder = can();
    const Vec2 holder = packet();
    // A fixed seed makes a failing flurry repeat exactly; the flurry's number is printed with the
    // failure.
    Random chance(7);
    const auto somewhere = [&] {
        // The can is listed twice, so it is picked two times in six. The packet's place is the
        // stored one, because after planting the packet itself is off the screen.
        const Vec2 places[] = {can(), can(), pot(), pouring(), holder, {160, 500}};
        return places[chance.integer(0, std::ssize(places) - 1)];
    };
    for (int flurry = 0; flurry < 40; ++flurry) {
        for (int touch = 0; touch < 5; ++touch) {
            const Vec2 from = somewhere();
            chance.unit() < 0.6 ? device().tap(from) : device().drag(from, somewhere(), 100ms);
            // Up to 400 ms between touches, short enough for many to land in the middle of an
            // animation or a care.
            device().wait(chance.between(0, 400) * 1ms);
        }
        // Time for whatever the last touch began to play out, so anything still pouring or petting
        // is stuck.
        device().wait(3500ms);
        ASSERT_LT((can() - canHolder).length(), 1) << flurry;
        ASSERT_FALSE(garden().wateringCan().isPouring()) << flurry;
        ASSERT_THAT(shown(),
                    testing::Not(testing::AnyOf(Watering0, Watering1, Watering2, Petting1, Petting2)))
            << flurry;
    }
}

TEST_F(GardenTest, LeavingStopsACareInProgress) {
    vase().plantFlower(kFlowerMarigold);
    holdCanOverVase();
    // The finger is still down when the screen changes. Five seconds would be plenty to complete
    // the watering if it went on, so the vase must still be Planted.
    device().open(zm::Route::to<ContentHome>());
    device().wait(5s);
    EXPECT_EQ(vase().getState(), VaseState::Planted);
    EXPECT_FALSE(game().audio.isPlaying(sounds::GardenWater));
}

TEST_F(GardenTest, AButterflyHoldsItsRewardBackUntilItIsCollected) {
    bloom();
    EXPECT_FALSE(garden().butterfly());
    EXPECT_EQ(counter(), "5");

    skip(20min);
    device().wait(2s);
    device().keepShot("garden-butterfly");
    EXPECT_EQ(counter(), "5");
    // Held weakly, so the test does not keep the butterfly alive and can see that it is gone after
    // being collected.
    const auto first = weakNode(*garden().butterfly());
    device().tap(first.lock()->localToContent());
    EXPECT_EQ(counter(), "7");
    device().wait(350ms);
    device().keepShot("garden-collect");
    device().wait(2s);
    EXPECT_TRUE(first.expired());

    skip(20min);
    skip(20min);
    // Two more payments of 2 bring 7 to 11, without a tap on any butterfly.
    EXPECT_EQ(counter(), "11");
    EXPECT_FALSE(device().findText("Full"));

    // Only for the tutorial does a reward that the cap has cut bring one.
    game().tutorial.setActive(false);
    // The maximum is 12, so 11 plus 2 is cut to a gain of 1.
    skip(20min);
    EXPECT_FALSE(garden().butterfly());
    EXPECT_TRUE(device().findText("Full"));
    game().tutorial.setActive(true);
    // Back to 11, so that the next payment is cut in the same way and only the tutorial setting
    // differs.
    setEnergy(11);
    skip(20min);
    EXPECT_TRUE(garden().butterfly());

    device().back();
    device().settle();
    EXPECT_EQ(device().screenPath(), paths::kHome);
    // The butterfly was never tapped, yet its cut reward is in the balance after leaving: 11 plus
    // 1.
    EXPECT_EQ(game().energy.getCurrentCredits(true), 12);
}

TEST_F(GardenTest, AWateringOnAFullDiskIsToldAtOnceAndKeptIfThereIsRoomBeforeTheEnd) {
    bloom();
    skip(18min);
    // After 18 minutes both needs are due. Meeting the stroking directly leaves thirst alone,
    // hence Dry2.
    vase().receiveCare(Care::Fondle);
    device().settle();
    ASSERT_EQ(shown(), Dry2);
    const std::string told = device().t("SaveNotSavingTitle");
    {
        // The disk is full only while this object lives, so the braces set how long saving fails.
        const test::FullDisk full;
        device().tap(can());
        device().tap(pot());
        device().wait(3s);
        EXPECT_TRUE(device().findText(told));
    }
    device().keepShot("garden-watered-on-a-full-disk");
    device().tapText("OK");
    device().settle();
    EXPECT_EQ(vase().getCurrentFlowerState(), Producing) << "the watering holds while the game runs";

    // With room again by the next suspend it is kept, and a failure after that is told again.
    game().engine.suspend();
    game().engine.resume();
    {
        const test::FullDisk full;
        // The disk has room again before the screen settles, but the failed save must still be
        // told.
        vase().receiveCare(Care::Fondle);
    }
    device().settle();
    EXPECT_TRUE(device().findText(told));
    device().tapText("OK");

    // Starting a minute later than the old game's clock keeps time running forward. The plant is
    // found Producing because the watering was saved at the suspend.
    restart({.now = game().engine.wallClock().now() + 1min});
    EXPECT_EQ(vase().getCurrentFlowerState(), Producing);
}

TEST_F(GardenTest, AClockSetBackAnHourWhileAwayMakesTheWaitAnHourLonger) {
    bloom();
    skip(100s);
    device().settle();
    // Payments are 20 minutes apart, so 100 s leave about 18:20. Only the minutes are matched,
    // since the waits use up some seconds.
    ASSERT_TRUE(device().findText("18:"));
    const int energy = game().energy.getCurrentCredits();

    game().engine.suspend();
    game().engine.wallClock().advance(-1h);
    game().engine.resume();
    device().settle();
    EXPECT_EQ(device().popupPath(), paths::kPopupTimeTravel);
    device().keepShot("garden-clock-set-back");
    EXPECT_TRUE(device().findText("01:18:"));
    EXPECT_EQ(game().energy.getCurrentCredits(), energy);

    device().tapText(device().t("PopupTimeTravelButton"));
    skip(1h);
    device().settle();
    EXPECT_TRUE(device().findText("18:"));
    // Needed beside the line before it, because "18:" is also part of "01:18:".
    EXPECT_FALSE(device().findText("01:18:"));
    EXPECT_EQ(game().energy.getCurrentCredits(), energy) << "the hour gone back is waited for, not paid";
}

TEST_F(GardenTest, TheVaseAtEverySizeAndInEveryLanguage) {
    bloom();
    for (const PixelSize pixels : {PixelSize{640, 1136}, {768, 1024}, {640, 960}}) {
        // Each round starts 130 minutes after the last, long enough for energy to reach its
        // maximum of 12 and for the plant to be thirsty.
        restart({.device = {.pixels = pixels, .locale = "pt-BR"},
                 .now = game().engine.wallClock().now() + 130min});
        device().open(zm::Route::to<ContentGarden>());
        device().settle();
        device().keepShot("garden-pt-" + std::to_string(pixels.height));
        EXPECT_EQ(counter(), "12");
        EXPECT_TRUE(device().findText("Cheia"));
        // On a short screen a can that rested too near the vase would water it from its holder.
        device().tap(can());
        // Lifts the can by just 20 units and lets go. The 3 s after it would be enough for a
        // watering to finish, so Dry2 shows that none began.
        device().drag(can(), can() + Vec2{0, -20});
        device().wait(3s);
        EXPECT_EQ(shown(), Dry2);
    }
}

} // namespace
} // namespace mw::game
