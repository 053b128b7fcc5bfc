/*
 * Checks a table that shows thousands of rows with a handful of reused objects. The fixture gives
 * normal and highlighted rows different plain colours, so one pixel tells them apart, and collects
 * the index of each released row. Tests move the table by drags or scrollTo, let frames pass so
 * that it can catch up, and then read the offset, the rendered rows or the place of a text.
 */
#include "zmlibrary/controls/lists/ZMTableView.h"

#include "engine/input/Input.h"
#include "support/controls/ControlTest.h"
#include "zmlibrary/style/ZMStyle.h"

namespace mw::zm {
namespace {

using testing::ElementsAre;

class ZMTableViewTest : public test::ControlTest {
protected:
    /// Rows of 60 in a view of 412; their categories are "even" and "odd".
    std::shared_ptr<ZMTableView> add(int count, ZMTableView::Params params = {}) {
        folders.addImage("row.png", {4, 4}, Color::hex(0x335577));
        folders.addImage("over.png", {4, 4}, kOver);
        for (int index = 0; index < count; ++index)
            params.data.push_back({"row " + std::to_string(index) + ".", index % 2 ? "odd" : "even"});
        params.defaultImage = "row.png";
        params.overImage = "over.png";
        params.bgWidth = 320;
        params.bgHeight = 58;
        params.onRelease = [this](const TouchEvent&, std::size_t index) {
            tapped.push_back(index);
            return true;
        };
        return stage().add<ZMTableView>(services(), std::move(params));
    }

    // Lets a frame pass between the move and the lift, so the finger is at rest when it goes up
    // and the table does not coast on.
    void dragAndHold(double way) {
        game.down({160, 300});
        game.move({160, 300 + way});
        game.frames();
        game.up({160, 300 + way});
    }

    static constexpr Color kOver{1, 0, 0};
    std::vector<std::size_t> tapped;
};

TEST_F(ZMTableViewTest, TenThousandRowsShareAScreenfulOfObjects) {
    int built = 0;
    const auto list =
        add(10'000, {.callback = [&](const ZMTableView::Item& item, std::size_t) {
                ++built;
                return services().style.newText({.style = textStyle(), .label = item.text, .x = 99});
            }});
    dragAndHold(-180);
    EXPECT_THAT(list->renderedItems(), ElementsAre(2, 3, 4, 5, 6, 7, 8, 9, 10));
    // Rows 0 to 10 have been built once each. The two jumps below each fill all nine objects anew,
    // which makes 11 + 9 + 9 = 29.
    EXPECT_EQ(built, 11);

    // The scroll is cut off at the end, with the last row's bottom on the view's lower edge at 20
    // + 412 = 432.
    list->scrollTo(-1e9, 0ms);
    game.frames();
    EXPECT_EQ(game.findText("row 9999.")->y, 432 - 60);
    list->scrollTo(-600, 0ms);
    game.frames();
    EXPECT_THAT(list->renderedItems(), ElementsAre(10, 11, 12, 13, 14, 15, 16, 17, 18));
    EXPECT_EQ(built, 29);
}

TEST_F(ZMTableViewTest, AFlingCoastsAndSettlesInsideTheEnds) {
    // Ten rows are 600 tall in a view of 412, so that table ends at 412 - 600 = -188. Tables
    // shorter than the view go back to 0.
    for (const auto& [count, way, rest] :
         {std::tuple{20, 150.0, 0}, {10, -280.0, -188}, {3, -100.0, 0}, {1, 99.0, 0}}) {
        const auto list = add(count);
        game.drag({160, 50}, {160, 50 + way}, 100ms);
        EXPECT_NE(list->offset(), rest);
        game.wait(2s);
        EXPECT_EQ(list->offset(), rest) << count;
        list->cleanUp();
    }
    const auto list = add(100);
    game.drag({160, 300}, {160, 200}, 100ms);
    game.wait(2s);
    EXPECT_LT(list->offset(), -200);
    EXPECT_THAT(tapped, ElementsAre());
}

TEST_F(ZMTableViewTest, AHighlightWaitsForAHoldAndThenStaysWithItsItem) {
    const auto list = add(40);
    game.down({200, 110});
    EXPECT_FALSE(list->highlightedItem());
    game.wait(150ms);
    EXPECT_EQ(game.colorAt({200, 110}), kOver);
    // A shift of 9 still counts as a tap on row 1, while the drag of 10 and the cancelled touch
    // after it add no tap.
    game.up({200, 119});
    EXPECT_FALSE(list->highlightedItem());
    dragAndHold(-10);
    game.down({200, 110});
    game.engine().input().cancelTouches();

    list->enableSelected();
    game.tapText("row 0.");
    game.tapText("row 2.");
    EXPECT_THAT(tapped, ElementsAre(1, 0, 2));
    // Row 9 comes to the top, so the point at y = 170 now shows row 11, nine after row 2.
    list->scrollTo(-540);
    game.wait(1s);
    EXPECT_NE(game.colorAt({200, 170}), kOver) << "the same object now shows another item";
    list->scrollTo();
    game.wait(1s);
    EXPECT_EQ(game.colorAt({200, 170}), kOver);
}

TEST_F(ZMTableViewTest, AHeaderSticksUntilTheNextPushesItOff) {
    // The order names odd alone; even follows after it.
    const auto list = add(20, {.cat = true, .order = {"odd"}});
    dragAndHold(-290);
    EXPECT_EQ(game.findText("odd")->y, 20 + 12);
    game.keepShot("table-view");
    // The two drags add up to 610. Header odd (24) and its ten rows (600) put header even at 624 -
    // 610 = 14 below the top, so it pushes odd up by 24 - 14 = 10, from 12 to 2.
    dragAndHold(-320);
    EXPECT_EQ(game.findText("odd")->y, 20 + 2);
    EXPECT_EQ(game.findText("even")->y, 20 + 26);
    // This hits the first even row, and the index reported is its place in the data, 0, not its
    // place in the sorted table.
    game.tap({160, 90});
    EXPECT_THAT(tapped, ElementsAre(0));
}

} // namespace
} // namespace mw::zm
