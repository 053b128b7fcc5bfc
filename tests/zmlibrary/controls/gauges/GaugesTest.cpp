/*
 * Runs level bars, life bars, a power bar and marker rows through simulated time and compares
 * positions, scales, labels, sounds and logged callbacks with worked values. The fixture supplies
 * the parameters, and the tests vary them before building a control. Waits are chosen to stop part
 * of the way through a move, so changing a duration or a speed shifts the expected numbers. Pauses
 * are followed by long waits to show that time no longer moves the control.
 */
#include "support/controls/ControlTest.h"
#include "zmlibrary/controls/gauges/LevelBar.h"
#include "zmlibrary/controls/gauges/PageMarker.h"
#include "zmlibrary/controls/gauges/ZMLevelIndicator.h"
#include "zmlibrary/controls/gauges/ZMLifeBar.h"
#include "zmlibrary/controls/gauges/ZMPowerBar.h"
#include "zmlibrary/stage/ZMAudio.h"
#include "zmlibrary/style/text/ZMText.h"

namespace mw::zm {
namespace {

using testing::ElementsAre;

class GaugesTest : public test::ControlTest {
protected:
    std::shared_ptr<LevelBar> addLevelBar() {
        // The fill's x is minX plus the percentage, so 30 percent puts it at -70.
        return stage().insert(
            newLevelBar(services(), {.style = levelStyle, .options = {.initialPercent = 30, .minX = -100}}));
    }

    /// Of three segments of 10.
    static ZMLifeBar::Params lifeBar(decltype(ZMLifeBar::Params::animation) animation) {
        return {.backgroundImage = block(104, 24, 0x444444),
                .fillImages = {block(100, 20, 0xcc3333), block(100, 20, 0xddbb33), block(100, 20, 0x33aa55)},
                .mask = "window.png",
                .barValue = 10,
                .totalValue = 30,
                .animation = std::move(animation),
                .finalAngle = 90,
                .x = 160,
                .y = 40};
    }

    LevelBarStyle levelStyle{textStyle(), block(104, 24, 0x444444), block(100, 20, 0x33aa55), "window.png"};
    ZMAudio& audio = services().audio;
};

TEST_F(GaugesTest, ALevelBarRisesInTimeAndFallsAtOnceWithoutShifting) {
    const auto bar = addLevelBar();
    const Vec2 origin = bar->localToContent();
    bar->setPercentComplete({.percent = 80, .sound = "hum"});
    game.wait(300ms);
    bar->pause();
    game.wait(3s);
    // Going from 30 to 80 moves x from -70 to -20, and -45 is the midpoint. The 3 s spent paused
    // add nothing, and the remaining half takes another 300 ms.
    EXPECT_NEAR(bar->fill().x(), -45, 0.1);
    game.keepShot("level-bar");
    bar->resume();
    EXPECT_TRUE(audio.isPlaying("hum"));
    game.wait(300ms);
    EXPECT_EQ(bar->fill().x(), -20);
    EXPECT_FALSE(audio.isPlaying("hum"));

    // A lower value needs no travel time: a few frames are enough to reach -50.
    bar->setPercentComplete(50);
    game.frames();
    EXPECT_EQ(bar->fill().x(), -50);
    bar->setPercentComplete({.percent = 0, .sound = "hum", .notAnimated = true});
    EXPECT_TRUE(audio.isPlaying("hum"));
    // The fill moves inside the bar, so the bar's own origin must stay where it was.
    EXPECT_EQ(bar->localToContent(), origin);

    levelStyle.fill.width.reset();
    EXPECT_THAT([&] { addLevelBar(); },
                testing::ThrowsMessage<Error>(testing::EndsWith("Cant find level bar fill\nnil")));
}

TEST_F(GaugesTest, ALevelBarQueuesWhatComesWhileItMoves) {
    const auto bar = addLevelBar();
    bar->setPercentComplete({.percent = 50, .sound = "hum"});
    // The label keeps LEVEL 01 until the fill has run its course, and the callback comes after the
    // change, which is why it logs LEVEL 02.
    bar->levelUp({.level = 2,
                  .callback = [&] { log.push_back(bar->levelTextLabel().text()); },
                  .sound = "chime",
                  .barSound = "hum"});
    bar->setPercentComplete(10, [&] { log.push_back("ten"); });
    bar->setPercentComplete(20);

    game.wait(500ms);
    EXPECT_TRUE(audio.isPlaying("hum")) << "the end of one move must not silence the next";
    EXPECT_TRUE(game.findText("LEVEL 01"));
    game.wait(1s);
    EXPECT_TRUE(audio.isPlaying("chime") && !audio.isPlaying("hum"));
    EXPECT_THAT(log, ElementsAre("LEVEL 02", "ten"));
    // The fill is at -100 + 10, so the move to 20 queued last has not been carried out.
    EXPECT_EQ(bar->fill().x(), -90) << "a callback holds the queue up";

    bar->setPercentComplete({.percent = 90, .sound = "hum"});
    // Removing a moving bar has to end its sound too, since the move will never finish to do so.
    bar->removeSelf();
    EXPECT_FALSE(audio.isPlaying("hum"));
}

TEST_F(GaugesTest, ALifeBarRunsThroughItsSegmentsInOrder) {
    // Holds the completion of the animated step in progress. It is declared before the bar because
    // the bar's animation callback writes to it.
    ZMLifeBar::Done pending;
    ZMLifeBar bar(services(),
                  lifeBar([&](ZMLifeBar&, std::size_t segment, double fraction, bool animated, auto done) {
                      // An entry reads segment, then > for animated or = for immediate, then
                      // tenths of the fill: "1>5" animates segment 1 to one half.
                      log.push_back(std::to_string(segment) + (animated ? ">" : "=") +
                                    std::to_string(static_cast<int>(fraction * 10)));
                      animated ? void(pending = done) : done();
                  }));
    const auto stepsTo = [&](double value) {
        log.clear();
        bar.setValue(value, true, [&] { log.push_back("done"); });
        while (pending)
            std::exchange(pending, nullptr)();
        return log;
    };
    // 15 is one full segment of 10 and half of the next. Segments outside the move are set at
    // once, then the others run in turn: upwards when the value rises, downwards when it falls. 99
    // and -1 act as 30 and 0.
    EXPECT_THAT(stepsTo(15), ElementsAre("2=0", "0>10", "1>5", "done"));
    EXPECT_THAT(stepsTo(99), ElementsAre("0>10", "1>10", "2>10", "done"));
    EXPECT_THAT(stepsTo(20), ElementsAre("0=10", "2>0", "1>10", "done"));
    EXPECT_THAT(stepsTo(-1), ElementsAre("2>0", "1>0", "0>0", "done"));

    bar.setValue(30, true);
    bar.stop();
    log.clear();
    // A completion that arrives after stop must not start the next segment.
    pending();
    EXPECT_THAT(log, ElementsAre());
}

TEST_F(GaugesTest, EveryKindOfLifeBarShowsItsShare) {
    using enum ZMLifeBar::Kind;
    struct Case {
        ZMLifeBar::Kind kind;
        double speed;
        double (*read)(ZMLifeBar&);
        double empty, half;
    };
    double y = 0;
    // Cases with a speed are set to take 200 ms: 50 units at 0.25 per ms, a scale of 0.5 at
    // 0.0025, or 45 degrees at 0.225. Those with speed 0 must keep the same time. An empty scale
    // is 0.00001 rather than zero.
    for (const auto& [kind, speed, read, empty, half] : std::vector<Case>{
             {Move, 0.25, [](ZMLifeBar& bar) { return bar.fillImage(0).x(); }, -100, -50},
             {MoveMask, 0, [](ZMLifeBar& bar) { return bar.fillGroup().maskPlacement().position.x; }, -100,
              -50},
             {ScaleFill, 0, [](ZMLifeBar& bar) { return bar.fillImage(0).xScale(); }, 0.00001, 0.5},
             {ScaleMask, 0.0025, [](ZMLifeBar& bar) { return bar.fillGroup().maskPlacement().scale.x; },
              0.00001, 0.5},
             {Rotate, 0.225, [](ZMLifeBar& bar) { return bar.fillImage(0).rotation(); }, 0, 45}}) {
        ZMLifeBar::Params params = lifeBar(kind);
        params.fillImages.resize(1);
        params.speed = speed;
        params.y = y += 40;
        const auto bar = stage().add<ZMLifeBar>(services(), params);
        EXPECT_DOUBLE_EQ(read(*bar), empty);
        // 5 is half of the single segment of 10, whatever the total of 30 says.
        bar->setValue(5, true);
        game.wait(100ms);
        EXPECT_NEAR(read(*bar), (empty + half) / 2, 0.01);
        game.wait(150ms);
        EXPECT_DOUBLE_EQ(read(*bar), half);
    }
    game.keepShot("life-bars");
}

TEST_F(GaugesTest, ALabelledLifeBarCountsAlongUnderTheStandardMask) {
    // With no mask in the parameters the bar takes this image, so it must exist before the bar is
    // built.
    folders.addImage("assets/General/mask_loading_bar.png", {100, 20});
    ZMLifeBar::Params params = lifeBar(ZMLifeBar::Kind::Move);
    params.mask.reset();
    params.initialValue = 2;
    const auto bar = stage().add<ZMLabeledLifeBar>(
        services(), params, ZMLabeledLifeBar::Label{.labelStyle = textStyle(), .totalLabelFormat = "%d%%"});
    EXPECT_EQ(bar->label().text(), "2/30%");

    bar->setValue(26, true);
    game.wait(50ms);
    bar->pause();
    game.wait(1s);
    EXPECT_THAT(bar->label().value(), testing::AllOf(testing::Gt(2), testing::Lt(26)));
    bar->resume();
    game.wait(1s);
    EXPECT_EQ(bar->label().text(), "26/30%");
    game.keepShot("labelled-life-bar");
}

TEST_F(GaugesTest, APowerBarRunsItsLegsAndAnnouncesItsValue) {
    const Subscription heard = game.engine().events().listen<PowerBarEvent>([&](const PowerBarEvent& event) {
        const std::array<std::string, 4> phases{"start ", "pause ", "resume ", "stop "};
        // The phase's number is the index here, so the texts must follow the order of the enum.
        // Values are rounded to whole numbers.
        log.push_back(phases.at(static_cast<int>(event.phase)) + std::to_string(std::lround(event.value)));
    });
    const auto bar =
        stage().add<ZMPowerBar>(services(), ZMPowerBar::Params{.backgroundImage = block(20, 100, 0x444444),
                                                               .markerImage = block(30, 6)});
    bar->setPosition(160, 240);
    bar->startWithValue(40, 3);
    game.wait(500ms);
    bar->pause();
    game.wait(2s);
    game.keepShot("power-bar");
    bar->resume();
    game.wait(900ms);
    EXPECT_THAT(std::exchange(log, {}), ElementsAre("start 0", "pause 75", "resume 75"));
    game.wait(100ms);
    bar->start(10);
    bar->start(99);
    game.wait(5s);
    // No time passes between the two starts, so both announce 40, and a single "stop 0" follows
    // for the pair.
    EXPECT_THAT(log, ElementsAre("stop 40", "stop 40", "start 40", "start 40", "stop 0"));

    // 150 turns back at 100 and -50 turns back at 0, both giving 50. 400 reads 100, where folding
    // again and again would give 0.
    for (const auto& [set, read] : {std::pair{150, 50}, {-50, 50}, {400, 100}}) {
        bar->setValue(set);
        EXPECT_DOUBLE_EQ(bar->getValue(), read);
    }
}

TEST_F(GaugesTest, RowsOfMarkersIgnoreWhatLiesBeyondThem) {
    const auto levels = stage().add<ZMLevelIndicator>(
        services().style,
        ZMLevelIndicator::Params{.levels = {4, {block(16, 16, 0x444444), block(20, 20, 0xddbb33)}},
                                 .offset = {.x = 5, .width = 90}});
    levels->setPosition(115, 200);
    EXPECT_EQ(levels->markers()[1]->x(), 30);
    // The level is held between 0 and the four markers. Going from 9 to 3 also shows that a full
    // marker is emptied again.
    for (const auto& [level, full] : {std::pair{-1, 0}, {9, 4}, {3, 3}}) {
        levels->setLevel(level);
        EXPECT_EQ(std::ranges::count_if(levels->markers(), &ZMLevelIndicator::Marker::isFull), full);
    }

    const auto pages = stage().insert(newPageMarker(
        services(),
        {.style = PageMarkerStyle{block(4, 4, 0x888888), block(8, 8)}, .pageNumber = 3, .y = 240}));
    for (const int index : {2, 3, -1})
        pages->setIndex(index);
    // Index 2 still stands: 3 and -1 lie beyond the three pages and change nothing.
    EXPECT_EQ(pages->currentMarker().localToContent(), (Vec2{170, 240}));
    game.keepShot("markers");
}

} // namespace
} // namespace mw::zm
