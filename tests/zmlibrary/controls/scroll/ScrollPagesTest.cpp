/*
 * Checks lists that build their pages on demand and the controllers that scroll them. A model
 * packs page builders into lines, a controller turns touches and calls into a scroll position, and
 * that position decides which pages exist. The fixture inserts the builders first and then starts
 * the list; tests drag it, wait, and read the position, the focus or the pages. Three controllers
 * take turns: free scrolling, snapping to a focusable item, and flipping one page per swipe.
 */
#include "zmlibrary/controls/scroll/ScrollPages.h"

#include "engine/scene/Shapes.h"
#include "support/zmskeleton/TestSkeletons.h"
#include "zmlibrary/controls/buttons/ButtonBasic.h"
#include "zmlibrary/controls/scroll/LineMosaicSnapScroll.h"
#include "zmlibrary/controls/scroll/LineSnapScroll.h"

#include <gmock/gmock.h>

namespace mw::zm {
namespace {

using testing::ElementsAre;

// Being a node and a game object at once, a page can be asked both whether it was removed and
// whether it is dead.
struct Page : Group, ZMGameObject {
    using ZMGameObject::ZMGameObject;
};

class ScrollPagesTest : public testing::Test {
protected:
    /// Pages of 100 by 100 in a column that shows three of them.
    template <class Controller>
    std::shared_ptr<ScrollPages<Controller>> start(int pages, typename Controller::Config config) {
        auto list = game.engine().stage().add<ScrollPages<Controller>>(
            game.services(), game.services().audio,
            LineMosaic::Config{.maxLimitedSize = 100, .maxScrollableSize = 300}, std::move(config));
        // newPage is read when a page is built, not here, so a test can replace it before the list
        // starts.
        for (int i = 0; i < pages; ++i)
            list->model().insertBuilder({.scrollSize = {100, 100}, .build = [this] { return newPage(); }});
        list->gameObject_start();
        return list;
    }

    // A builder refers to its page weakly, so an expired pointer means that the page does not
    // exist at present.
    static std::vector<std::size_t> built(const LineMosaic& model) {
        std::vector<std::size_t> indices;
        for (const auto& builder : model.builders())
            if (!builder->page.expired())
                indices.push_back(builder->mosaicPageIndex);
        return indices;
    }

    /// A drag that comes to a standstill before the finger lifts.
    void slowDrag(double from, double to) {
        game.down({50, from});
        game.move({50, to});
        // One unit sideways makes no progress along the list, so the release carries no speed.
        game.move({51, to});
        game.up({51, to});
    }

    test::TestFolders folders;
    test::TestSkeletons game{folders};
    std::function<std::shared_ptr<Node>()> newPage = [this] {
        return std::make_shared<Page>(game.services());
    };
};

TEST_F(ScrollPagesTest, PacksPagesIntoLinesInTheComparatorsOrder) {
    const auto byHeight = [](const PageBuilder& a, const PageBuilder& b) {
        return std::weak_order(a.scrollSize.y, b.scrollSize.y);
    };
    ScrollPages<LineMosaicScroll> list(game.services(), game.services().audio,
                                       {.maxLimitedSize = 60, .comparator = byHeight}, {});
    LineMosaic& model = list.model();
    // By height the order is 20, 40, 50, 60, 70. The first two are 30 wide each and share a line
    // of 60; the others would overrun it and get lines of their own, even the one of 90, which is
    // wider than the limit.
    for (const Vec2 size : {Vec2{30, 40}, {90, 60}, {30, 20}, {10, 70}, {30, 50}})
        model.insertBuilder({.scrollSize = size});

    std::vector<Vec2> centres;
    for (const auto& builder : model.builders())
        centres.push_back(model.pointOf(model.getTargetPositionForBuilder(*builder)));
    EXPECT_EQ(centres, (std::vector<Vec2>{{15, 20}, {45, 20}, {15, 65}, {45, 120}, {5, 185}}));
    EXPECT_EQ(model.totalScrollableSize(), 220);
    EXPECT_EQ(model.totalLimitedSize(), 90);

    // These positions run negative as the list moves on. The first line is 40 tall, so -40 already
    // belongs to the second line, and -220 is past the end.
    EXPECT_EQ(model.getBuilderIndexForPosition(-39.9), 0u);
    EXPECT_EQ(model.getBuilderIndexForPosition(-40), 2u);
    EXPECT_EQ(model.getBuilderIndexForPosition(-220), std::nullopt);
    EXPECT_EQ(model.getBuilderIndexForPositionClamped(-220), 4u);
    EXPECT_EQ(model.getBuilderIndexForPositionClamped(5), 0u);
}

TEST_F(ScrollPagesTest, OnlyPagesInTheWindowExistAndRun) {
    const auto list = start<LineMosaicScroll>(10, {.scrollSize = 300});
    // Page 3 begins exactly at the window's end of 300 and is built as well.
    EXPECT_THAT(built(list->model()), ElementsAre(0, 1, 2, 3));
    const auto first = std::dynamic_pointer_cast<Page>(list->content().children().front());
    EXPECT_FALSE(first->gameObject_isDead());

    // Ten pages of 100 less the window of 300 leave 700 as the furthest position.
    list->controller().setScrollPosition(5000);
    EXPECT_EQ(list->controller().getScrollPosition(), 700);
    EXPECT_THAT(built(list->model()), ElementsAre(6, 7, 8, 9));
    EXPECT_TRUE(first->gameObject_isDead() && first->isRemoved());
}

TEST_F(ScrollPagesTest, AReleaseGlidesOnAndAnAnimatedMoveTakesItsTimeFromTheDistance) {
    const auto list = start<LineMosaicScroll>(30, {.scrollSize = 300, .startPosition = 100});
    game.down({50, 200});
    game.move({50, 190});
    game.up({50, 190});
    game.wait(1s);
    // The drag takes the list from 100 to 110, and the glide adds the 96.6.
    EXPECT_NEAR(list->controller().getScrollPosition(), 110 + 96.6, 0.1);

    bool done = false;
    // The target is given as a negative number, while getScrollPosition returns a positive one.
    // The way from 206.6 is 1000, which takes longer than 450 ms.
    list->controller().moveToPosition({.pos = -1206.6, .onComplete = [&] { done = true; }});
    game.wait(450ms);
    EXPECT_FALSE(done);
    game.wait(1s);
    EXPECT_TRUE(done);
    EXPECT_EQ(list->controller().getScrollPosition(), 1206.6);
}

TEST_F(ScrollPagesTest, AButtonOnAPageHandsADragToTheList) {
    int clicks = 0;
    Handlers<TouchEvent>::Listener handOver;
    newPage = [&] {
        return std::make_shared<ButtonBasic>(
            game.services(),
            ButtonBasic::Config{
                .contents =
                    [] {
                        return std::make_shared<Rect>(Size{100, 100});
                    },
                .action = {.onReleaseInBounds = [&] { ++clicks; },
                           .onEvent = [&](const TouchEvent& event) { return handOver(event); }}});
    };
    const auto list = start<LineMosaicScroll>(10, {.scrollSize = 300});
    // The controller's listener can be had once the list exists, so the buttons hold handOver by
    // reference and look it up at each touch.
    handOver = list->controller().newTouchListenerForObjects([](const TouchEvent&) { return true; });

    // A move of 7 is still a click, while one of 8 hands the touch to the list. The list counts
    // from there, so going on from 142 to 112 scrolls by 30, and the lift is no click.
    slowDrag(150, 143);
    EXPECT_EQ(clicks, 1);
    game.down({50, 150});
    game.move({50, 142});
    EXPECT_EQ(list->controller().getScrollPosition(), 0);
    EXPECT_FALSE(game.services().backKey.isLocked());
    game.move({50, 112});
    EXPECT_EQ(list->controller().getScrollPosition(), 30);
    game.up({50, 112});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollPagesTest, RemovingAPageMovesTheOthersUpOneAfterAnother) {
    const auto list = start<LineMosaicScroll>(10, {.scrollSize = 300});
    const auto& builders = list->model().builders();
    bool done = false;
    // builders refers to the live list, so after the removal index 0 is the former page 1. Index 3
    // is the former page 4, which was not built before and comes in from x = 400.
    list->controller().removePages(
        {builders[0]}, {.transitionTime = 300ms, .delayStep = 50ms, .onComplete = [&] { done = true; }}, 400);
    EXPECT_EQ(builders[3]->page.lock()->x(), 400);
    // Pages start 50 ms apart. At 330 ms the first has had its 300 ms, while the third set off at
    // 100 ms and is still moving. The fourth arrives at 150 + 300 = 450 ms.
    game.wait(330ms);
    EXPECT_EQ(builders[0]->page.lock()->y(), 50);
    EXPECT_GT(builders[2]->page.lock()->y(), 250);
    EXPECT_FALSE(done);
    game.wait(200ms);
    EXPECT_EQ(builders[3]->page.lock()->position(), (Vec2{50, 350}));
    EXPECT_TRUE(done);
}

TEST_F(ScrollPagesTest, ASnappingListRestsOnAFocusableItem) {
    const auto list =
        start<LineMosaicSnapScroll>(5, {.scrollSize = 300, .startPosition = 250, .focusOffset = 1});
    auto& controller = list->controller();
    game.frames();
    // Page i rests at 100 * i + 50, so 250 means page 2. The focus offset of 1 keeps the first and
    // last page out, which limits resting places to 150 through 350.
    EXPECT_EQ(controller.getFocusedIndex(), 2u);

    // 250 + 70 = 320 is nearer to 350 than to 250.
    slowDrag(200, 130);
    game.wait(1s);
    EXPECT_EQ(controller.getScrollPosition(), 350);

    game.down({50, 10});
    // The finger asks for 350 - 350 = 0, but the list gives way just to 80. After the lift it must
    // return to 150 without first going further out.
    game.move({50, 360});
    EXPECT_EQ(controller.getScrollPosition(), 80);
    game.up({50, 360});
    for (int frame = 0; frame < 30; ++frame, game.frames())
        ASSERT_GE(controller.getScrollPosition(), 80);
    EXPECT_EQ(controller.getScrollPosition(), 150);

    // There is no item 99, and after the drag that follows the list still rests on the last
    // focusable page, 3.
    controller.focusOnItem(99);
    slowDrag(200, 100);
    game.wait(1s);
    EXPECT_EQ(controller.getFocusedIndex(), 3u);
    EXPECT_EQ(controller.getScrollPosition(), 350);
}

TEST_F(ScrollPagesTest, ASwipeOfMoreThanFiftyUnitsFlipsOnePage) {
    const auto list = start<LineSnapScroll>(3, {.scrollSize = 300, .focusedIndex = 1});
    auto& controller = list->controller();
    EXPECT_EQ(controller.getScrollPosition(), 100);
    // A swipe of 50 does not flip and 51 does; 90 on the first page has nowhere to go, and -190
    // flips one page, not two. The second drag in the loop comes while the list is still settling
    // and must not count.
    for (const auto& [swipe, page] : {std::pair{50, 1u}, {51, 0u}, {90, 0u}, {-190, 1u}}) {
        slowDrag(200, 200 + swipe);
        slowDrag(200, 100);
        game.wait(1s);
        EXPECT_EQ(controller.focusedIndex(), page) << swipe;
        EXPECT_EQ(controller.getScrollPosition(), page * 100);
    }

    controller.focusOnItem(2);
    game.frames(3);
    // Stops the list in the middle of its move and starts it again; the next swipe must work as
    // usual and flip from page 2 to 1.
    list->gameObject_stop();
    list->gameObject_start();
    slowDrag(100, 200);
    EXPECT_EQ(controller.focusedIndex(), 1u);
}

} // namespace
} // namespace mw::zm
