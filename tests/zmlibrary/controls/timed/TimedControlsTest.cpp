/*
 * Runs timed controls for measured waits and checks what they show, report and remember. Callbacks
 * and events append words to the fixture's log, whose order is then compared. The alert tests
 * imitate separate runs of a game by building a new alert object over the same engine, or a new
 * engine over the same folders, so a limit that still holds must have been kept outside the alert
 * object.
 */
#include "engine/time/WallClock.h"
#include "support/base/AbsurdClocks.h"
#include "support/controls/ControlTest.h"
#include "zmlibrary/controls/timed/ZMAlert.h"
#include "zmlibrary/controls/timed/ZMAnimatedLabel.h"
#include "zmlibrary/controls/timed/ZMChronometer.h"
#include "zmlibrary/controls/timed/ZMTimedButton.h"

namespace mw::zm {
namespace {

using TimedControlsTest = test::ControlTest;

TEST_F(TimedControlsTest, AChronometerCountsAStopButNotAPause) {
    ZMChronometer watch(services(), {});
    watch.start();
    game.wait(1500ms);
    watch.pause();
    game.wait(5s);
    watch.pause();
    EXPECT_NEAR(watch.time().count(), 1.5, 0.02);
    watch.resume();
    game.wait(600ms);
    // The watch has counted 1.5 + 0.6 = 2.1 seconds but reads 2, because while it runs the reading
    // moves on at ticks. The pause above brought it to an exact 1.5 between two ticks.
    EXPECT_NEAR(watch.time().count(), 2, 0.04);
    EXPECT_EQ(watch.tickCount(), 2);

    watch.stop();
    game.wait(4900ms);
    watch.start();
    game.wait(1100ms);
    // Time spent stopped counts, unlike the five paused seconds: 2.1 + 4.9 + 1.1 = 8.1, which
    // reads as 8 at the latest tick.
    EXPECT_NEAR(watch.time().count(), 8, 0.06);
}

TEST_F(TimedControlsTest, ACountdownKeepsSayingThatItsTimeIsUp) {
    const Subscription heard = game.engine().events().listen<ChronometerEvent>([&](const auto& event) {
        log.push_back(event.phase == ChronometerEvent::Phase::TimeUp ? "up" : "changed");
    });
    ZMChronometer countdown(services(), {.tick = -1s, .countdown = true, .initialTime = 1.5s});
    countdown.start();
    game.wait(3100ms);
    EXPECT_THAT(log, testing::ElementsAre("changed", "changed", "up", "up"));
    // The 1.5 seconds run out between the first and the second tick. From then on the time is held
    // at zero instead of going negative, while the elapsed time goes on to 3.
    EXPECT_EQ(countdown.time(), 0s);
    EXPECT_NEAR(countdown.elapsedTime().count(), 3, 0.04);
}

TEST_F(TimedControlsTest, ATimedButtonAlwaysCoolsOffForItsWholeTime) {
    // Declared before the button is built because the release callback captures this pointer by
    // reference. The callback runs on a tap, by which time the assignment has filled it.
    std::shared_ptr<ZMTimedButton> button;
    button = stage().add<ZMTimedButton>(
        services(), ZMTimedButton::Params{
                        .enabledButtonParams = {.style = buttonStyle(),
                                                .label = "Cast",
                                                .onRelease = [&] { button->delay(); }},
                        .disabledButtonParams = {.style = buttonStyle(Color::gray(0.5)), .label = "Wait"},
                        .fillImage = block(80, 20, 0x66aaff),
                        .fillMask = "window.png",
                        .fillInitialOffset = {},
                        .fillFinalOffset = {}});
    button->setPosition(160, 100);
    game.tapText("Cast");
    game.wait(500ms);
    button->delay();
    // The fill is halfway along its 20 units after 500 ms. The second delay() must not send it
    // back to its start.
    EXPECT_NEAR(button->fillImage().y(), 10, 1);
    game.keepShot("timed-button");

    // Restoring halfway must also drop the running cool-off. If it lived on, it would end about
    // 500 ms into the next one and bring "Cast" back before the 900 ms check.
    button->restore();
    game.tapText("Cast");
    game.wait(900ms);
    EXPECT_TRUE(game.findText("Wait"));
    game.wait(150ms);
    EXPECT_TRUE(game.findText("Cast"));
}

TEST_F(TimedControlsTest, AnAnimatedLabelCallsBackOnceHoweverItEnds) {
    const auto label = stage().add<ZMAnimatedLabel>(
        services(), ZMAnimatedLabel::Params{.label = "+10",
                                            .defaultStyle = textStyle(),
                                            .shadowStyle = textStyle(Color::hex(0xff0000))});
    label->play([&] { log.push_back("stopped"); });
    game.wait(250ms);
    game.keepShot("animated-label");
    label->stop();
    label->stop();
    // The second stop() neither moves the label nor calls back again, so the log gets a single
    // "stopped".
    EXPECT_NEAR(label->y(), 235, 0.1);

    label->play([&] {
        log.push_back("played");
        label->removeSelf();
    });
    game.wait(1s);
    // The second run sets out from 235, where stop() left the label, and covers 20 units. The
    // label has removed itself by now, but the local pointer keeps it alive for this reading.
    EXPECT_NEAR(label->y(), 215, 0.1);
    EXPECT_THAT(log, testing::ElementsAre("stopped", "played"));
}

TEST_F(TimedControlsTest, AnAlertsLimitsOutlastTheRun) {
    // The quote and the SQL words must be handled as plain text, or the limits kept under this
    // title would not be found again.
    const std::string title = "Don't'); DROP TABLE alerts; --";
    const auto showsInARun = [&] {
        ZMAlert alerts(game.engine());
        // An alert has to be added to each new object before it can be shown, even when its limits
        // are already known.
        EXPECT_FALSE(alerts.displayAlert(title));
        EXPECT_TRUE(alerts.addAlert({.title = title, .buttons = {"Fine"}}, 2));
        const bool shown = alerts.displayAlert(title);
        if (shown)
            game.tapText("Fine");
        // An alert shows once per run. This refusal must not use up the limit of 2, or the second
        // run would show nothing.
        EXPECT_FALSE(alerts.displayAlert(title));
        return shown;
    };
    EXPECT_TRUE(showsInARun());
    EXPECT_TRUE(showsInARun());
    EXPECT_FALSE(showsInARun());
    EXPECT_TRUE(ZMAlert(game.engine()).resetAlert(title));
    EXPECT_TRUE(showsInARun());
    // After the reset only one of the two showings is used, so the refusal that follows comes from
    // this call and not from the limit.
    EXPECT_TRUE(ZMAlert(game.engine()).dontShowAgain(title));
    EXPECT_FALSE(showsInARun());
}

TEST_F(TimedControlsTest, ATimedAlertWaitsItsIntervalAcrossRuns) {
    WallClock& clock = game.engine().wallClock();
    // The interval starts at the first attempt, which is itself refused. The running minutes are
    // 0, 59, 60, 119 and 120, so the alert shows at 60 and again 60 minutes after that.
    for (const auto& [later, shows] :
         {std::pair{0min, false}, {59min, false}, {1min, true}, {59min, false}, {1min, true}}) {
        clock.advance(later);
        ZMAlert alerts(game.engine());
        EXPECT_TRUE(alerts.addTimeControledAlert({.title = "Rest"}, -1, 60min));
        EXPECT_EQ(alerts.displayAlert("Rest"), shows);
    }
    EXPECT_EQ(ZMAlert(game.engine()).getLastTimeDisplayed("Rest"),
              std::chrono::floor<std::chrono::seconds>(clock.now()));
}

TEST_F(TimedControlsTest, AnAlertWaitsForAClockThatReadsACalendarTimeAndAnAnswerIsKept) {
    for (const double absurd : test::kAbsurdClocks) {
        SCOPED_TRACE(absurd);
        const test::TestFolders elsewhere;
        {
            // The inner scope ends this engine before another opens the same folders.
            test::TestEngine wrong(elsewhere, {.now = WallTime(Seconds(absurd))});
            ZMAlert alerts(wrong.engine());
            EXPECT_TRUE(alerts.addTimeControledAlert({.title = "Rest"}, -1, 60min));
            EXPECT_TRUE(alerts.addAlert({.title = "Never"}));
            EXPECT_FALSE(alerts.displayAlert("Never"));
            EXPECT_TRUE(alerts.dontShowAgain("Never"));
        }
        test::TestEngine right(elsewhere, {.now = WallTime(1'000'000s)});
        ZMAlert alerts(right.engine());
        EXPECT_TRUE(alerts.addTimeControledAlert({.title = "Rest"}, -1, 60min));
        EXPECT_TRUE(alerts.addAlert({.title = "Never"}));
        // In fresh folders a first attempt would only start the hour. Here the earlier run under
        // the absurd clock was the first attempt, and the alert is due at once.
        EXPECT_TRUE(alerts.displayAlert("Rest"));
        EXPECT_FALSE(alerts.displayAlert("Never"));
    }
}

} // namespace
} // namespace mw::zm
