/*
 * Checks how the stacks for screens, popups and banners share touches and the back key, above all
 * while their contents come and go. Plain contents made by factories stand in the stacks, and one
 * of them counts the input that reaches it. Callbacks add names to a list of events, whose order
 * and length show what was closed and how often. Most tests end by poking the screen, to make sure
 * that no lock has stayed behind.
 */
#include "engine/scene/Shapes.h"
#include "game/Screens/Common/Screen.h"
#include "game/Screens/ContentEntry/ContentEntry.h"
#include "game/Screens/ContentGarden/ContentGarden.h"
#include "game/Screens/ContentHome/ContentHome.h"
#include "game/Screens/ContentNotificationBanner/ContentNotificationBanner.h"
#include "game/Screens/ContentPopupBase/ContentPopupBase.h"
#include "game/Screens/ContentSettings/ContentSettings.h"
#include "game/Screens/ContentSpell/ContentSpell.h"
#include "support/app/GameTest.h"
#include "zmlibrary/core/ZMRequire.h"
#include "zmlibrary/stage/ContentModules.h"
#include "zmlibrary/stage/ZMBackKeyListeners.h"

namespace mw::game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Banner = ContentNotificationBanner;

/// A screen that can't be shown without its configuration, such as the day to read, is reached only with one.
template <class Screen>
constexpr bool kReachableWithoutConfig = requires {
    zm::Route::to<Screen>();
};
// The compiler checks these: giving one of the first two screens a route without a configuration
// stops the build, not just a test.
static_assert(!kReachableWithoutConfig<ContentEntry> && !kReachableWithoutConfig<ContentSpell>);
static_assert(kReachableWithoutConfig<ContentGarden> && kReachableWithoutConfig<ContentHome>);

/// A content that doesn't say whether it needs a configuration is reached by no route, and isn't provided.
struct Unsaid {
    static constexpr std::string_view kPath = "Screens.Unsaid";
    struct Config {};
};
// A call that its constraints reject makes the expression false. An error inside the body of the
// called function would not be caught here and would break the build, so the refusal has to stand
// in the declaration.
template <class Screen>
constexpr bool kReachableWithConfig = requires {
    zm::Route::to<Screen>(typename Screen::Config{});
};
template <class Screen>
constexpr bool kProvidable = requires(const GameServices& services) {
    zm::provideContent<Screen>(services);
};
static_assert(!kReachableWithoutConfig<Unsaid> && !kReachableWithConfig<Unsaid> && !kProvidable<Unsaid>);
static_assert(kReachableWithConfig<ContentEntry> && kProvidable<ContentEntry>);

/// Counts the touches and back keys that reach it.
class PlainScreen final : public Screen {
public:
    PlainScreen(const GameServices& game, zm::ZMContentStack& stack, zm::Route route)
        : Screen(game, stack, std::move(route)) {
        add<Rect>(game.screen.bounds())
            ->onTouch([this](const TouchEvent& event) {
                // Only the beginning of a touch counts, so a tap adds one although the finger also
                // lifts.
                inputs += event.phase == TouchEvent::Phase::Began;
                return true;
            })
            .detach();
    }

    [[nodiscard]] bool hasFinish() const override { return finishable; }

    // Tests clear this to play a screen that offers no way to finish.
    bool finishable = true;
    int inputs = 0;

private:
    void onStart() override {
        // The listener is bound to the life of the screen, which keeps the captured pointer from
        // being used after the screen has gone.
        whileAlive(game_.backKey.insertBackKeyListener([this] { ++inputs; }));
    }
};

class Stacks : public test::GameTest {
protected:
    Stacks() { device().open(plainScreen()); }

    // The route carries its own factory, so the screen needs no registered path. The factory
    // captures the fixture, which therefore has to outlive the route.
    zm::Route plainScreen() {
        return zm::Route::toModule([this](zm::ZMContentStack& stack, zm::Route route) {
            return std::make_shared<PlainScreen>(game(), stack, std::move(route));
        });
    }
    // The name serves as the banner's title and also as the event that is noted when the popup
    // closes.
    zm::Route popup(const std::string& name) {
        return zm::Route::toModule([this, name](zm::ZMContentStack& stack, zm::Route route) {
            return std::make_shared<ContentPopupBase>(
                game(), stack, std::move(route),
                ContentPopupBaseParams{
                    .width = 240, .height = 240, .bannerTitle = name, .onClose = note(name)});
        });
    }
    void pushBanner(Banner::Type type) {
        game().bannerStack.pushContentAndStart(
            zm::Route::to<Banner>({.notificationType = type,
                                   .chapterKey = "chapter",
                                   .returnRoute = zm::Route::to<ContentSettings>(),
                                   .onClose = note("banner")}));
    }

    std::function<void()> note(std::string event) {
        return [this, event = std::move(event)] { events.push_back(event); };
    }
    PlainScreen& screen() { return device().screen<PlainScreen>(); }
    /// How many of a tap and a back key reach the screen.
    int poke() {
        // 2 means that the screen is free, 0 that both inputs were held back, and 1 that only one
        // came through. The count is reset first, so earlier input does not mix in.
        screen().inputs = 0;
        device().tap(game().screen.center());
        device().back();
        return screen().inputs;
    }

    const Vec2 onBanner{160, 20};
    const Vec2 besidePopup{5, 300};
    std::vector<std::string> events;
};

TEST_F(Stacks, FadesLockTheScreenAndFollowOneAnother) {
    // Both fades are asked for at once. The second must wait until the first has opened the cover
    // again, and not replace it.
    game().mainStack.fade({note("in 1"), note("out 1")});
    game().mainStack.fade({note("in 2"), note("out 2")});
    while (game().mainStack.isFading() && !HasFailure()) {
        const int reached = poke();
        // Poking takes time, so the fade may end in the middle of it. Input may then get through,
        // but never while the cover still moves. A failure ends the loop, which could otherwise
        // run on.
        EXPECT_TRUE(reached == 0 || !game().mainStack.isFading());
    }
    EXPECT_THAT(events, ElementsAre("in 1", "out 1", "in 2", "out 2"));
    EXPECT_EQ(poke(), 2);
}

TEST_F(Stacks, AScreenLeavesOnceHoweverOftenItIsAsked) {
    // Three requests to leave, through the screen and through the stack. The first wins, and the
    // callback of the second is never called.
    screen().leaveFor(plainScreen());
    screen().finish(note("again"));
    game().mainStack.leaveFor(plainScreen());
    device().wait(3s);
    EXPECT_EQ(game().mainStack.getAmountContents(), 1);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(poke(), 2);
}

TEST_F(Stacks, TheCoverOpensAgainAfterAFailureUnderIt) {
    game().mainStack.fade({[] { throw Error("no such picture"); }});
    device().settle();
    // Takes the error out of the device's list as it checks it, which leaves the list empty.
    EXPECT_THAT(std::exchange(device().errors, {}), ElementsAre(HasSubstr("no such picture")));
    EXPECT_EQ(poke(), 2);
}

TEST_F(Stacks, PopupsCloseFromTheTopByTheBackKeyOrTheBackgroundButNotWhileTheyMove) {
    device().openPopup(popup("lower"));
    // The upper popup is still opening when the tap beside it and the back key come, so both are
    // ignored. The later tap falls on the popup itself, which does not close it either.
    game().popupStack.pushContentAndStart(popup("upper"));
    device().tap(besidePopup);
    device().back();
    device().settle();
    device().tap(game().screen.center());
    device().settle();
    EXPECT_EQ(game().popupStack.getAmountContents(), 2);

    // Three requests in a row close only the upper popup. The lower one must not take those that
    // come while the upper one is leaving.
    device().back();
    device().back();
    device().tap(besidePopup);
    device().settle();
    EXPECT_THAT(events, ElementsAre("upper"));

    device().tap(besidePopup);
    device().settle();
    EXPECT_THAT(events, ElementsAre("upper", "lower"));
    EXPECT_EQ(screen().inputs, 0);
    EXPECT_EQ(poke(), 2);
}

TEST_F(Stacks, APopupThatIsFinishedAsItOpensLeavesNoLockBehind) {
    const auto opening = game().popupStack.pushContentAndStart(popup("closed"));
    device().wait(100ms);
    // The popup is asked to finish while it still opens, and then a second time. Only the first
    // callback runs, and the event of its own closing, named closed, is not noted at all.
    opening->finish(note("finished"));
    opening->finish(note("twice"));
    device().settle();
    EXPECT_THAT(events, ElementsAre("finished"));
    EXPECT_EQ(poke(), 2);
}

TEST_F(Stacks, ABannerHoldsTheBackKeyUntilItHasGoneByItself) {
    pushBanner(Banner::Type::Avatar);
    device().wait(5800ms);
    // The tap in the middle reaches the screen, but the banner takes the back key, and without
    // closing. It goes by itself shortly afterwards, and only then is its callback called.
    EXPECT_EQ(poke(), 1);
    EXPECT_THAT(events, IsEmpty());
    device().wait(300ms);
    EXPECT_THAT(events, ElementsAre("banner"));
    EXPECT_TRUE(game().bannerStack.isEmpty());
    EXPECT_EQ(poke(), 2);
}

TEST_F(Stacks, ABannersWordsStandAboveTheFringeOfItsStrip) {
    for (const Banner::Type type : {Banner::Type::Avatar, Banner::Type::Book}) {
        pushBanner(type);
        device().settle();
        const auto words = device().findText(device().t(
            type == Banner::Type::Book ? "EntryNotificationBannerBook" : "EntryNotificationBannerAvatar"));
        ASSERT_TRUE(words);
        device().keepShot(type == Banner::Type::Book ? "banner-book" : "banner-avatar");
        // The middle of the strip lies 32 below the top of the screen, which puts the words at 20.
        EXPECT_DOUBLE_EQ(words->y, game().screen.screenTop + 32 - 12) << "12 above the middle of the strip";
        device().wait(6s);
    }
}

TEST_F(Stacks, ATapOnABannerLeadsToTheUnlockEvenFromUnderAnotherContent) {
    // A plain screen is provided under the path of the magic book, so the tap can lead there
    // without the real book being built.
    game().modules.provideValue(paths::kMagicBook, plainScreen().module());
    pushBanner(Banner::Type::Book);
    game().mainStack.pushContentAndStart(popup("cover"));
    device().settle();
    device().tap(onBanner);
    device().wait(7s);
    // Both the first screen and the content that covered it have gone. The banner's return route
    // has become that of the new screen, and neither the cover nor the banner has reported a
    // closing.
    ASSERT_THAT(game().mainStack.paths(), ElementsAre(paths::kMagicBook));
    EXPECT_EQ(device().screen().route().config<MagicBookConfig>().returnRoute->path(), paths::kSettings);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_TRUE(game().bannerStack.isEmpty());
    EXPECT_FALSE(game().backKey.isLocked());
}

TEST_F(Stacks, OverAScreenWithoutAFinishATappedBannerOnlyHides) {
    // Without a finish the screen can't be left by the banner, so the tap must keep it where it
    // is, with its input free again.
    screen().finishable = false;
    pushBanner(Banner::Type::Avatar);
    device().settle();
    device().tap(onBanner);
    device().wait(2s);
    EXPECT_TRUE(game().bannerStack.isEmpty());
    EXPECT_EQ(poke(), 2);
}

TEST_F(Stacks, ABannerDoesNotCallBackIntoAScreenThatHasGone) {
    pushBanner(Banner::Type::Avatar);
    // The banner outlasts the change of screen and goes in its own time. Only its callback, which
    // belongs to the former screen, is dropped.
    screen().leaveFor(plainScreen());
    device().wait(7s);
    EXPECT_TRUE(game().bannerStack.isEmpty());
    EXPECT_THAT(events, IsEmpty());
}

} // namespace
} // namespace mw::game
