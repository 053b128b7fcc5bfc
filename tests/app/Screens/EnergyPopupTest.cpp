/*
 * Plays the energy popup and the clock checks of a running game through a simulated device: buying
 * a pack, watching videos, running out of energy, and a wall clock that jumps. The fixture's
 * helpers tap translated labels and let time pass, so each step goes the way a player's would,
 * while the checks read either the screen or the managers behind it. Energy, settings and vase
 * state carry over a restart, and several tests depend on that. The last test goes through the
 * popups in two languages and two screen sizes, looking for raw keys and texts off the screen.
 */
#include "base/Json.h"
#include "engine/time/WallClock.h"
#include "game/Managers/FlowerVaseManager/FlowerVaseManager.h"
#include "game/Managers/Reward/EnergyManager.h"
#include "game/Screens/ContentGarden/ContentGarden.h"
#include "game/Screens/ContentPopupEnergy/ContentPopupEnergy.h"
#include "game/Screens/ContentPopupNotificationOffer/ContentPopupNotificationOffer.h"
#include "game/Screens/ContentPopupTimeTravel/ContentPopupTimeTravel.h"
#include "game/Screens/ContentSettings/ContentSettings.h"
#include "support/app/GameTest.h"
#include "zmlibrary/services/ZMLocalNotifications.h"
#include "zmlibrary/storage/ZMSettingsFile.h"

#include <fmt/core.h>

namespace mw::game {
namespace {

class EnergyPopupTest : public test::GameTest {
protected:
    void open() {
        device().openPopup(zm::Route::to<ContentPopupEnergy>());
        device().settle();
    }
    // Looks the label up by its key, so a tap works in whatever language the device speaks. The
    // 1.5 seconds let a popup that the tap opens or closes finish before the next check.
    void tap(std::string_view key) {
        device().tapText(device().t(key));
        device().wait(1500ms);
    }
    void back() {
        device().back();
        device().wait(1500ms);
    }
    bool shows(std::string_view key) { return device().findText(device().t(key)).has_value(); }
    bool offersVideo() { return device().popup<ContentPopupEnergy>().offersVideo(); }
    int energy() { return game().energy.getCurrentCredits(); }
    // Takes away exactly what is there, so at 0 it passes a change of 0; the notification test
    // relies on such a call counting as running out once more.
    void runOutOfEnergy() { game().energy.incrementCredits(-energy(), {}); }

    // The time before going back decides the outcome: 1 second breaks the video off and 5 seconds
    // see it through.
    void watchVideo(Seconds time) {
        tap("PopupEnergyVideoAdsButtonLabel");
        device().wait(time);
        back();
    }
};

TEST_F(EnergyPopupTest, APackIsCreditedAtOnceWhateverTheCap) {
    device().open(zm::Route::to<ContentGarden>());
    open();
    // The topmost of the two buttons is the big pack's.
    tap("PopupEnergyBuyButtonLabel");
    EXPECT_EQ(energy(), 40);
    EXPECT_TRUE(device().findText("40"));
    EXPECT_TRUE(shows("PurchaseFeedbackTitlePurchaseSuccessful"));
    tap("PurchaseFeedbackButtonClosePurchaseSuccessful");
    EXPECT_EQ(device().popupPath(), "");
}

TEST_F(EnergyPopupTest, OnlyAWholeVideoPaysAndThreeADayAtMost) {
    open();
    watchVideo(1s);
    EXPECT_TRUE(shows("PurchaseFeedbackTitleVideoFailed"));
    // The values are the energy before each video. The broken-off one left it at 10, and three
    // whole ones raise it to 11, 12 and 13.
    for (const int expected : {10, 11, 12}) {
        EXPECT_EQ(energy(), expected);
        back();
        open();
        ASSERT_TRUE(offersVideo());
        watchVideo(5s);
        EXPECT_TRUE(shows("PurchaseFeedbackTitleVideoSuccessful"));
    }
    EXPECT_EQ(energy(), 13);

    // 23 hours after the third video the day's limit still holds, also across a restart; the hour
    // added further down makes it 24, and videos are offered again.
    restart({.now = game().engine.wallClock().now() + 23h});
    open();
    EXPECT_FALSE(offersVideo());
    tap("PopupEnergyVideoAdsButtonLabel");
    device().keepShot("energy-no-video");
    back();
    game().engine.wallClock().advance(1h);
    open();
    EXPECT_TRUE(offersVideo());
}

TEST_F(EnergyPopupTest, ItCountsDownAndLeadsToTheGardenAndBack) {
    device().open(zm::Route::to<ContentSettings>());
    open();
    // No flower is growing yet, so there is no next reward to count down to.
    EXPECT_TRUE(shows("PopupEnergyTimerLabelInfinite"));
    tap("PopupEnergyAdsLabel");
    ASSERT_EQ(device().screenPath(), paths::kGarden);

    FlowerVase& vase = *game().flowerVases.getFlowerVase(1);
    vase.plantFlower(kFlowerMarigold);
    vase.receiveCare(Care::Water);
    open();
    device().wait(3500ms);
    EXPECT_TRUE(device().findText("More in 00:05"));

    // With the garden already behind the popup, the same label must close the popup and keep the
    // screen. Comparing addresses tells the same garden from a new one, and the single step back
    // to the settings shows that no second garden was stacked.
    const zm::Content* const garden = &device().screen();
    tap("PopupEnergyAdsLabel");
    EXPECT_EQ(&device().screen(), garden);
    back();
    EXPECT_EQ(device().screenPath(), paths::kSettings);
}

TEST_F(EnergyPopupTest, ClosingItWithoutEnergyOffersNotificationsOnce) {
    runOutOfEnergy();
    open();
    back();
    tap("PopupLocalNotificationOfferButtonYes");
    EXPECT_TRUE(game().localNotifications.getEnableLocalNotifications());
    // Energy is still 0 here, yet no second offer comes, since the energy has not run out anew.
    open();
    back();
    EXPECT_EQ(device().popupPath(), "");

    // The third time is the next at which it is offered; leaving it unanswered is a no.
    runOutOfEnergy();
    runOutOfEnergy();
    open();
    back();
    ASSERT_EQ(device().popupPath(), paths::kPopupNotificationOffer);
    back();
    EXPECT_FALSE(game().localNotifications.getEnableLocalNotifications());
}

TEST_F(EnergyPopupTest, AClockSetBackDuringASuspensionIsNoticedOnResume) {
    // Each shift is measured from its own suspension, so the last 0s round passes although the
    // clock stands an hour behind where it began. The first element has to spell out std::pair,
    // because the others are bare braces from which no type can be deduced.
    for (const auto& [shift, noticed] :
         {std::pair{0s, false}, {60s, false}, {-2s, true}, {-3600s, true}, {0s, false}}) {
        game().engine.suspend();
        game().engine.wallClock().advance(shift);
        game().engine.resume();
        device().settle();
        ASSERT_EQ(device().popupPath() == paths::kPopupTimeTravel, noticed) << shift.count();
        // Closes the notice, or the next round would find it still open and take it for its own.
        if (noticed)
            tap("PopupTimeTravelButton");
    }
}

TEST_F(EnergyPopupTest, AClockPutBackWhileTheGameWasClosedGoesUntoldAndTheVaseWaitsTheLonger) {
    FlowerVase& vase = *game().flowerVases.getFlowerVase(1);
    vase.plantFlower(kFlowerMarigold);
    vase.receiveCare(Care::Water);
    const Seconds cycle = vase.getFlowerInfo()->secondsToProduce;
    const WallTime now = game().engine.wallClock().now();
    constexpr Seconds kAhead = 24h * 365;
    restart({.now = now + kAhead});
    // One second past a whole cycle brings a reward with the clock a year ahead, so the wait for
    // the next one is timed from that future clock.
    device().wait(cycle + 1s);
    const auto waitAhead = game().flowerVases.timeToNextReward();
    ASSERT_TRUE(waitAhead);
    const WallTime due = game().engine.wallClock().now() + *waitAhead;
    game().engine.exit();

    restart({.now = now + 1h});
    device().settle();
    device().keepShot("time-travel-at-start");
    EXPECT_NE(device().popupPath(), paths::kPopupTimeTravel);
    // The next reward is due when it was, which the clock put back has a year longer to reach.
    const auto wait = game().flowerVases.timeToNextReward();
    ASSERT_TRUE(wait);
    // Both sides are measured against the clock after it was put back. It stands at now + 1h and
    // the reward is due later than now + a year, which leaves more than a year less one hour.
    EXPECT_NEAR(wait->count(), (due - game().engine.wallClock().now()).count(), 1);
    EXPECT_GT(*wait, kAhead - 1h);
    // The next suspend remembers the clock as it reads now.
    game().engine.suspend();
    game().engine.resume();
    device().settle();
    EXPECT_NE(device().popupPath(), paths::kPopupTimeTravel);
}

TEST_F(EnergyPopupTest, AClockSetToNoCalendarTimeIsNotRememberedAsTheLastOne) {
    game().engine.exit();
    const Json last = game().settings.read("kLastSavedTime");
    ASSERT_TRUE(last.is_number());
    // NaN fails every ordered comparison, 3e19 seconds exceeds a signed 64-bit count (about
    // 9.2e18), and -1e6 lies before the epoch. Each has to leave the number saved by the first
    // exit as it was.
    for (const double absurd : {std::numeric_limits<double>::quiet_NaN(), 3e19, -1e6}) {
        SCOPED_TRACE(absurd);
        restart({.now = WallTime(Seconds(absurd))});
        game().engine.exit();
        EXPECT_EQ(game().settings.read("kLastSavedTime"), last);
    }
}

TEST_F(EnergyPopupTest, EveryTextIsTranslatedAndOnScreen) {
    using enum PurchaseFeedback;
    const auto feedback = [](PurchaseFeedback type) {
        return zm::Route::to<ContentPopupPurchaseFeedback>({type});
    };
    const zm::Route popups[] = {zm::Route::to<ContentPopupEnergy>(),
                                feedback(PurchaseSuccessful),
                                feedback(VideoSuccessful),
                                feedback(VideoFailed),
                                zm::Route::to<ContentPopupNotificationOffer>(),
                                zm::Route::to<ContentPopupTimeTravel>()};
    for (const Device& phone : {Device{},
                                {.locale = "pt-BR"},
                                {.pixels = {768, 1024}},
                                {.pixels = {768, 1024}, .locale = "pt-BR"}}) {
        restart({.device = phone});
        device().open(zm::Route::to<ContentGarden>());
        for (int number = 0; const zm::Route& popup : popups) {
            device().openPopup(popup);
            device().keepShot(fmt::format("energy-{}-{}-{}", phone.language(), phone.pixels.width, ++number));
            for (const auto& shown : device().texts()) {
                // An untranslated key shows up as itself and would match "Popup" plus a capital,
                // or "Feedback"; a percent sign would be a placeholder that was not filled in.
                EXPECT_THAT(shown.text, testing::Not(testing::ContainsRegex("Popup[A-Z]|Feedback|%")));
                EXPECT_TRUE(game().screen.bounds().contains(shown.center)) << shown.text;
            }
            back();
        }
    }
}

} // namespace
} // namespace mw::game
