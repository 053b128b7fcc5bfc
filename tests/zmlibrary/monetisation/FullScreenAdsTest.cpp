/*
 * Covers interstitials and rewarded videos from fetch to close: fallback between networks,
 * placement rules, time limits, expiry, and the rule that two full-screen ads never overlap. In
 * the first fixture launch() builds a game around the given placements, and the tests then act as
 * the network by delivering, failing or closing ads. The second fixture runs the dummy networks on
 * a real stage and taps them as a player would. Follow-up work happens in later frames, so checks
 * on it come after settle(), frames() or wait().
 */
#include "engine/scene/Shapes.h"
#include "support/monetisation/TestAds.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace mw::zm {
namespace {

using namespace mw::test;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// Three networks that are always asked in the order of their names here, and one for videos.
class FullScreenAdsTest : public testing::Test {
protected:
    // Only mopub has an interstitial weight, so it is drawn first; inmobi follows at priority 2
    // and smaato, with none set, comes last. Double braces are literal ones for fmt. Calling this
    // again replaces the game but keeps the folders, which makes it a restart with saved data, and
    // the script pointers must be fetched anew for the new game.
    void launch(std::string_view placements, std::string_view config = "{}") {
        const std::string document = fmt::format(R"({{"configs": {{"interstitial": {}}}, "networks": [
            {{"name": "smaato", "enabled": true, "type": ["interstitial"]}},
            {{"name": "inmobi", "enabled": true, "type": ["interstitial"], "interstitialBackfillPriority": 2}},
            {{"name": "mopub", "enabled": true, "type": ["interstitial"], "weight": 1}},
            {{"name": "vungle", "enabled": true, "type": ["incentivizedInterstitial"], "weight": 1}},
            {{"name": "adcolony", "enabled": true, "type": ["incentivizedInterstitial"]}}],
            "types": {{"interstitials": {}}}}})",
                                                 config, placements);
        game.emplace(folders, document.c_str());
        first = &game->script("mopub");
        second = &game->script("inmobi");
        third = &game->script("smaato");
        videos = &game->script("vungle");
        spareVideos = &game->script("adcolony");
        game->start();
    }

    // True means the request was accepted, not that an ad is on screen; it may still be waiting
    // for a delivery.
    bool show(std::string_view placement) { return game->ads().showInterstitialIfNoCredits(placement); }
    bool ready(std::string_view placement) {
        return game->ads().hasInterstitialReadyForScreen(placement) != nullptr;
    }
    void settle() { game->frames(4); }
    // The frames after the close let the next request go out; without them the delivery would have
    // nothing to answer.
    void closeAndRestock() {
        first->callbacks.interstitial->close();
        settle();
        first->deliver();
        settle();
    }
    void stayAway(Seconds time) {
        game->engine().suspend();
        game->wait(time);
        game->engine().resume();
    }
    void offerVideo() {
        game->ads().showIncentivizedOffer([this](bool completed) { answers.push_back(completed); });
    }

    TestFolders folders;
    std::optional<TestAds> game;
    ScriptedNetwork *first{}, *second{}, *third{}, *videos{}, *spareVideos{};
    std::vector<bool> answers;
};

TEST_F(FullScreenAdsTest, ASlowNetworkIsJoinedByTheNextAndAFailurePassesOnAtOnce) {
    launch(R"({"Garden": {}})");
    // The ads' own time limits must keep running when the game cancels its timers.
    game->services().timers.cancelAll();
    game->wait(4900ms);
    EXPECT_THAT(first->asked, ElementsAre("Garden"));
    EXPECT_THAT(second->asked, IsEmpty());
    game->wait(200ms);
    ASSERT_THAT(second->asked, SizeIs(1));

    second->fail();
    game->frames();
    ASSERT_THAT(third->asked, SizeIs(1));
    third->deliver();
    // Arrives after smaato's ad but within its time limit, so both are in stock. mopub's is shown
    // first and smaato's keeps Garden ready.
    first->deliver();
    EXPECT_TRUE(show("Garden"));
    EXPECT_THAT(first->shown, SizeIs(1)) << "the slow answer was kept, and ranks higher";
    EXPECT_TRUE(ready("Garden"));
}

TEST_F(FullScreenAdsTest, AnAnswerThatIsLateOrForAnotherPlacementIsIgnored) {
    launch(R"({"Garden": {"networks": ["mopub"]}})");
    first->deliver("Book");
    EXPECT_FALSE(ready("Garden"));
    game->wait(15100ms);
    // Past 15 s the delivery no longer counts as stock, yet the network is left holding the ad,
    // and the show below must still find it there.
    first->held = first->deliver();
    EXPECT_FALSE(ready("Garden"));

    EXPECT_TRUE(show("Garden"));
    EXPECT_THAT(first->shown, ElementsAre("Garden")) << "what the network still holds can be shown";
}

TEST_F(FullScreenAdsTest, PlacementsAreFetchedOneAtATimeByTheirPriority) {
    // Lower numbers load first: Garden at 1, Book at 2, then Attic, which sets none. Cellar at -1
    // and Door with prob 0 are not fetched, so three requests are the total.
    launch(R"({"Attic": {}, "Book": {"initialLoadPriority": 2}, "Cellar": {"initialLoadPriority": -1},
               "Door": {"prob": 0, "initialLoadPriority": 0}, "Garden": {"initialLoadPriority": 1}})");
    for (const char* placement : {"Garden", "Book", "Attic"}) {
        settle();
        ASSERT_EQ(first->asked.back(), placement);
        first->deliver(placement);
    }
    settle();
    EXPECT_THAT(first->asked, SizeIs(3));
    EXPECT_FALSE(ready("Cellar"));
}

TEST_F(FullScreenAdsTest, OneAdServesSeveralPlacementsAndIsShownOnce) {
    // mopub's ad fits Book and Garden alike, but Other accepts only smaato. Its priority of -1
    // keeps it from adding requests of its own.
    launch(R"({"Book": {}, "Garden": {}, "Other": {"networks": ["smaato"], "initialLoadPriority": -1}})");
    const int& blocked = game->count(kZMWillBlockUI);
    first->deliver();
    EXPECT_TRUE(ready("Garden"));
    EXPECT_FALSE(ready("Other"));

    EXPECT_TRUE(show("Garden"));
    EXPECT_EQ(blocked, 1);
    EXPECT_FALSE(ready("Book"));
    EXPECT_FALSE(show("Book"));
    game->wait(10s);
    EXPECT_THAT(first->asked, SizeIs(1)) << "nothing is fetched behind an ad";
    first->callbacks.interstitial->close();
    settle();
    EXPECT_THAT(first->asked, SizeIs(2));
}

TEST_F(FullScreenAdsTest, AnAdThatArrivesAfterItsRequestIsShownUnlessTheScreenHasLeft) {
    launch(R"({"Garden": {}})");
    EXPECT_TRUE(show("Garden"));
    first->deliver();
    settle();
    EXPECT_THAT(first->shown, SizeIs(1));

    first->callbacks.interstitial->close();
    settle();
    EXPECT_TRUE(show("Garden"));
    // Cancels the waiting display but not the fetch, so the ad that arrives goes into stock and
    // Garden is ready.
    game->ads().ignorePendingInterstitial();
    first->deliver();
    settle();
    EXPECT_THAT(first->shown, SizeIs(1));
    EXPECT_TRUE(game->printed("Display aborted due to ignore pending"));
    EXPECT_TRUE(ready("Garden"));
}

TEST_F(FullScreenAdsTest, AnUnlistedPlacementShowsThreeTimesInTen) {
    launch("{}");
    EXPECT_THAT(first->asked, IsEmpty());
    EXPECT_TRUE(show("Garden"));
    game->ads().ignorePendingInterstitial();
    settle();
    EXPECT_THAT(first->asked, ElementsAre("defaultScreen"));
    first->deliver();
    settle();

    // Restocking after each display means that only chance decides the next call. At 0.3 per call,
    // 200 calls give about 60 displays, and the margin of 20 is roughly three standard deviations.
    for (int request = 0; request < 200; ++request)
        if (show("Garden"))
            closeAndRestock();
    EXPECT_NEAR(static_cast<double>(first->shown.size()), 60, 20);
}

TEST_F(FullScreenAdsTest, TheSkippedCallsAreCountedAcrossRestarts) {
    launch(R"({"Garden": {}})", R"({"showAfterCalls": 2})");
    EXPECT_FALSE(show("Garden"));
    // The first skipped call was counted by the previous game, so this one needs a single further
    // skip before the third call overall is shown.
    launch(R"({"Garden": {}})", R"({"showAfterCalls": 2})");
    first->deliver();
    EXPECT_FALSE(show("Garden"));
    EXPECT_TRUE(game->printed("Still skipping calls"));
    EXPECT_TRUE(show("Garden"));
}

TEST_F(FullScreenAdsTest, TheCutOffRunsFromTheLastAttemptThatPassedIt) {
    // Garden passes at 0 s, is refused at 30 s and passes at 61 s, so a refusal does not restart
    // the 60 s. Book ignores the limit at 91 s but does restart it: at 122 s Garden is only 31 s
    // behind Book and is refused, although 61 s have passed since its own last success.
    launch(R"({"Garden": {}, "Book": {"ignoreCutOff": true, "prob": 0}})", R"({"cutOffTimer": 60})");
    EXPECT_TRUE(show("Garden"));
    game->wait(30s);
    EXPECT_FALSE(show("Garden"));
    game->wait(31s);
    EXPECT_TRUE(show("Garden"));
    game->wait(30s);
    EXPECT_TRUE(show("Book"));
    game->wait(31s);
    EXPECT_FALSE(show("Garden"));
}

TEST_F(FullScreenAdsTest, AnAdThatIsNeverClosedEndsWithALongAbsenceOrAfterFifteenSeconds) {
    launch(R"({"Garden": {}})");
    const int& closed = game->count("closedInterstitial");
    first->deliver();
    settle();
    ASSERT_TRUE(show("Garden"));
    // An absence of 29 s leaves the ad open, while one of 31 s counts as its close and sends the
    // event.
    stayAway(29s);
    EXPECT_EQ(closed, 0);
    stayAway(31s);
    EXPECT_EQ(closed, 1);

    settle();
    first->deliver();
    ASSERT_TRUE(show("Garden"));
    game->wait(14s);
    EXPECT_FALSE(show("Garden"));
    // After 15 s in the foreground an unclosed ad stops blocking new requests, but no close event
    // is sent, so the count stays at 1.
    game->wait(2s);
    EXPECT_TRUE(show("Garden"));
    EXPECT_EQ(closed, 1);
}

TEST_F(FullScreenAdsTest, CachedAdsAreCheckedAfterEightHoursAway) {
    launch(R"({"Garden": {}})");
    first->deliver();
    settle();
    stayAway(9h);
    EXPECT_TRUE(ready("Garden"));
    // From here the network would deny having the ad. Seven hours away does not prompt the
    // question, so the ad still counts as ready; nine hours does, and the ad is dropped and
    // fetched again.
    first->keepsAds = false;
    stayAway(7h);
    EXPECT_TRUE(ready("Garden"));
    stayAway(9h);
    EXPECT_FALSE(ready("Garden"));
    settle();
    EXPECT_THAT(first->asked, SizeIs(2));
}

TEST_F(FullScreenAdsTest, AVideoEarnsOneAnswerAndIsReplaced) {
    launch("{}");
    const int& loaded = game->count(kZMAdsIncentivizedInterstitialLoaded);
    const int& unavailable = game->count(kZMAdsIncentivizedInterstitialUnavailable);
    offerVideo();
    EXPECT_FALSE(game->ads().hasIncentivizedOfferAvailable());
    settle();
    EXPECT_THAT(videos->asked, SizeIs(1));
    videos->deliver();
    EXPECT_EQ(loaded, 1);

    offerVideo();
    EXPECT_EQ(unavailable, 1);
    videos->endVideo(true);
    // A repeated end must not reward the player twice.
    videos->endVideo(true);
    settle();
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_THAT(game->tracker.eventsOf("ZM-Ads"),
                ElementsAre(EventHit{"ZM-Ads", "Accepted and Watched Ad", "Reward : Unknown"}));
    EXPECT_THAT(videos->asked, SizeIs(2));

    // deliver() runs first and returns the ad that is then invalidated, so stock is gained and
    // lost at once and a third fetch follows.
    videos->callbacks.incentivizedInterstitial->invalidate(videos->deliver());
    settle();
    EXPECT_EQ(unavailable, 2);
    EXPECT_THAT(videos->asked, SizeIs(3));
}

TEST_F(FullScreenAdsTest, VideosHaveTheirOwnTimeLimits) {
    launch("{}");
    game->wait(29s);
    EXPECT_THAT(spareVideos->asked, IsEmpty());
    // Now 241 s after the first request, vungle's answer is too late. adcolony was asked only
    // after 29 s had passed, so its answer is still in time.
    game->wait(212s);
    videos->deliver();
    EXPECT_FALSE(game->ads().hasIncentivizedOfferAvailable());
    spareVideos->deliver();
    EXPECT_TRUE(game->ads().hasIncentivizedOfferAvailable());
}

TEST_F(FullScreenAdsTest, AVideoAndAnInterstitialNeverMeet) {
    launch(R"({"Garden": {}})");
    videos->deliver();
    EXPECT_TRUE(show("Garden"));
    offerVideo();
    // The first offer is already playing its video, so this interstitial goes into stock instead
    // of on screen, and the second offer is answered with false before the first one ends.
    first->deliver();
    offerVideo();
    settle();
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_FALSE(show("Garden"));
    EXPECT_THAT(first->shown, IsEmpty());

    videos->endVideo(true);
    settle();
    videos->deliver();
    EXPECT_TRUE(show("Garden"));
    offerVideo();
    settle();
    EXPECT_THAT(answers, ElementsAre(false, true, false));
    EXPECT_THAT(videos->shown, SizeIs(1));
}

/// The dummy networks, over a game that notes every touch and tap that reaches it.
class DummyAdsTest : public testing::Test {
protected:
    DummyAdsTest() {
        folders.addShippedResources();
        // Lies under the ads and covers the screen, so any touch or tap an ad lets through is
        // counted; the destructor expects none after each test.
        const auto beneath = game.engine().stage().add<Rect>(Size{2000, 2000});
        beneath->onTouch([this](const TouchEvent&) { return ++leaks; }).detach();
        beneath->onTap([this](const TapEvent&) { return ++leaks; }).detach();
        game.start();
        game.wait(2600ms);
    }
    ~DummyAdsTest() override { EXPECT_EQ(leaks, 0); }

    Vec2 closeButton() {
        return {game.services().screen.screenRight - 22, game.services().screen.screenTop + 22};
    }

    TestFolders folders;
    TestAds game{folders, R"({"networks": [
        {"name": "dummyBanner", "enabled": true, "weight": 1, "type": ["banner"]},
        {"name": "dummyInterstitial", "enabled": true, "type": ["interstitial"]},
        {"name": "dummyIncentivizedInterstitial", "enabled": true, "type": ["incentivizedInterstitial"]}],
        "types": {"interstitials": {"Garden": {}}}})"};
    int leaks = 0;
};

TEST_F(DummyAdsTest, TheVideoRewardsOnlyWhoWaitsAndKeepsTouchesFromTheGame) {
    std::vector<bool> answers;
    const auto watch = [&] {
        game.ads().showIncentivizedOffer([&](bool watched) { answers.push_back(watched); });
    };
    watch();
    game.tap({20, 200});
    game.wait(2100ms);
    game.tap({160, 300});
    // A little over 2 s in, 3 s remain, so the reward takes about five. Leaving now with back()
    // earns false.
    EXPECT_TRUE(game.findText("3 seconds left for reward"));
    game.keepShot("dummy-video");
    game.back();
    game.wait(2200ms);

    watch();
    game.wait(9s);
    EXPECT_TRUE(game.findText("Thanks for \"watching\"."));
    game.tap(closeButton());
    game.frames(2);
    EXPECT_THAT(answers, ElementsAre(false, true));
    // Only the counting rectangle is left, so both videos have removed themselves from the stage.
    EXPECT_EQ(game.engine().stage().numChildren(), 1U);
}

TEST_F(DummyAdsTest, TheInterstitialClosesByItsButtonOrByOpeningTheSite) {
    const int& closed = game.count(kZMInterstitialClosedEvent);
    EXPECT_TRUE(game.ads().showInterstitial("Garden"));
    game.keepShot("dummy-interstitial");
    game.tap(closeButton());
    EXPECT_THAT(game.host().openedURLs, IsEmpty());
    game.wait(2600ms);
    EXPECT_TRUE(game.ads().showInterstitial("Garden"));
    // A tap beside the close button opens the site and closes the ad too, which makes the second
    // close event.
    game.tap({160, 300});
    EXPECT_THAT(game.host().openedURLs, SizeIs(1));
    EXPECT_EQ(closed, 2);
}

TEST_F(DummyAdsTest, TheBannerIsPlacedByItsAnchorAndHiddenBySuspension) {
    game.ads().showBanner();
    game.ads().setBannerAnchorPoint(ZMAds::bottomCenter);
    game.ads().setBannerPosition({160, 480});
    ASSERT_THAT(game.texts(), SizeIs(1));
    // Anchored at its bottom centre, the banner extends upwards from y 480, which puts its text 25
    // units higher, at 455.
    EXPECT_NEAR(game.findText("Dummy Banner Ad")->y, 455, 0.01);
    game.keepShot("dummy-banner");
    game.engine().suspend();
    EXPECT_THAT(game.texts(), IsEmpty());
    EXPECT_FALSE(game.ads().showingBanner());
}

} // namespace
} // namespace mw::zm
