/*
 * Plays the tutorial as a player would, with drags, taps and the back key on a test device, and
 * checks which page stands and how often the closing is reported. The fixture opens the home
 * screen first, and each test pushes the tutorial over it. The count of closings is shared: the
 * callback handed to the tutorial raises it, and checks at that moment that home is the current
 * screen again.
 */
#include "engine/scene/Shapes.h"
#include "game/Screens/ContentHome/ContentHome.h"
#include "game/Screens/ContentTutorial/ContentTutorial.h"
#include "game/Screens/ContentTutorial/ContentTutorialStylesheet.h"
#include "game/Screens/PageMarker.h"
#include "support/app/GameTest.h"
#include "zmlibrary/stage/ZMBackKeyListeners.h"

namespace mw::game {
namespace {

using testing::ElementsAre;

class HowToPlay : public test::GameTest {
protected:
    HowToPlay() { device().open(zm::Route::to<ContentHome>()); }

    void show() {
        game().mainStack.pushContentAndStart(zm::Route::to<ContentTutorial>({[this] {
            EXPECT_EQ(device().screenPath(), paths::kHome);
            ++closings;
        }}));
    }
    const PageMarker& marker() { return device().screen<ContentTutorial>().pageMarker(); }
    /// Answers the page that the dots show afterwards.
    std::size_t swipe(double way) {
        const Vec2 center = game().screen.center();
        device().drag(center, center + Vec2{way, 0});
        device().settle();
        return marker().currentIndex().value();
    }

    int closings = 0;
};

TEST_F(HowToPlay, SwipesAndDotsLeadToTheLastPageWhoseButtonCloses) {
    show();
    device().settle();
    // Nothing lies before the first page, so a drag to the right leaves it in place. To the left,
    // 40 is too short to turn a page and 80 is enough.
    EXPECT_EQ(swipe(80), 0);
    EXPECT_EQ(swipe(-40), 0);
    EXPECT_EQ(swipe(-80), 1);

    // The last dot leads to the last page, index 4, and another swipe forward stays there.
    device().tap(*marker().children().back());
    device().settle();
    EXPECT_EQ(swipe(-80), 4);
    device().tapText(device().t("PopupTutorialYesButton"));
    device().settle();
    EXPECT_EQ(closings, 1);
}

TEST_F(HowToPlay, NothingOfTheScreenBehindShowsAmongTheDotsOrBetweenThemAndThePage) {
    const auto behind = device().screen().add<Rect>(game().screen.bounds());
    show();
    device().settle();
    const Vec2 dots = marker().localToContent();
    const double pageBottom = game().screen.centerY + ContentTutorialStylesheet::kPageSize.height / 2;
    for (const Vec2 point :
         {dots + Vec2{0, -10}, Vec2{dots.x, pageBottom + 1}, Vec2{dots.x - 40, pageBottom + 2}}) {
        SCOPED_TRACE(testing::Message() << point.x << ", " << point.y);
        // The same point is read over white and then over black. If the two agree within 0.03,
        // nothing of the rectangle behind shows through there, whatever colour the tutorial itself
        // has.
        behind->setFillColor(kWhite);
        const Color overWhite = device().colorAt(point);
        behind->setFillColor(kBlack);
        const Color overBlack = device().colorAt(point);
        EXPECT_NEAR(overWhite.r, overBlack.r, 0.03);
        EXPECT_NEAR(overWhite.g, overBlack.g, 0.03);
        EXPECT_NEAR(overWhite.b, overBlack.b, 0.03);
    }
}

TEST_F(HowToPlay, TheBackdropAndTheBackKeyCloseThemOnlyOnceTheyHaveArrived) {
    const Vec2 backdrop{160, game().screen.screenBottom - 20};
    const std::function<void()> ways[] = {[&] { device().tap(backdrop); }, [&] { device().back(); }};
    for (const auto& close : ways) {
        closings = 0;
        show();
        // The screen is still arriving, so this must be ignored. The later tap at the left edge,
        // level with the middle of the page, must not close it either.
        close();
        device().settle();
        device().tap({5, game().screen.centerY});
        device().settle();
        EXPECT_EQ(closings, 0);

        // Asked twice in a row: the second request comes while the screen leaves, and must neither
        // report a second closing, nor take home off the stack, nor leave the back key locked.
        close();
        close();
        device().settle();
        EXPECT_EQ(closings, 1);
        EXPECT_THAT(game().mainStack.paths(), ElementsAre(paths::kHome));
        EXPECT_FALSE(game().backKey.isLocked());
    }
}

} // namespace
} // namespace mw::game
