/*
 * Drives a scroll list with drags, taps and waits and checks where its items come to rest. The
 * fixture fills the list with labelled cards, and both the cards and the focus callback write into
 * one shared log, so the order of entries shows the order of events. Positions are read back by
 * looking up a card's label on the stage. The cases cover focusing, gliding, sections, emptying,
 * and the factories that build a list or scroll view from a style.
 */
#include "engine/input/Input.h"
#include "support/controls/ControlTest.h"
#include "zmlibrary/controls/lists/StyledLists.h"

namespace mw::zm {
namespace {

using testing::ElementsAre;

class ZMScrollListTest : public test::ControlTest {
protected:
    /// A labelled square of 50 that logs the ends of touches.
    std::shared_ptr<Node> card(const std::string& label, std::uint32_t rgb = 0x335577) {
        const auto card = std::make_shared<Group>();
        card->insert(services().style.newImage(block(50, 50, rgb)));
        card->insert(services().style.newText({.style = textStyle(), .label = label}));
        card->onTouch([this, label](const TouchEvent& event) {
                if (event.isOver())
                    log.push_back("tap " + label);
                return false;
            })
            .detach();
        return card;
    }

    /// Its items lie 60 apart.
    std::shared_ptr<ZMScrollList> add(Axis axis, ZMScrollList::Params params) {
        params.itemCallback = [this](int index, int) { return card(std::to_string(index)); };
        params.onFocus = [this](const ZMScrollList::FocusEvent& event) {
            const bool got = event.phase == ZMScrollList::FocusEvent::Phase::Got;
            log.push_back((got ? "+" : "-") + std::to_string(event.target.index));
        };
        // The borders put the middle of the window at y = (40 + 440) / 2 = 240, and a card of 50
        // plus an offset of 10 gives the pitch of 60.
        const TableViewStyle style{
            .orientation = axis, .xOffset = 10, .yOffset = 10, .border = {.top = 40, .bottom = 440}};
        return stage().insert(newTableView(services(), {.style = style, .list = std::move(params)}));
    }

    // A missing label yields {-1, -1}, so the comparison fails instead of reading an empty
    // optional.
    Vec2 placeOf(std::string_view label) { return game.findText(label).value_or(Vec2{-1, -1}); }
};

TEST_F(ZMScrollListTest, ACarouselOfTenThousandBuildsWhatIsNearAndRestsOnAnItem) {
    const auto list = add(Axis::X, {.numItems = 10'000, .initialFocus = 5000});
    EXPECT_LT(list->getItems().size(), 16U);
    // Item 4998 lies two pitches left of the focused one, at 160 - 120 = 40.
    EXPECT_EQ(placeOf("4998"), (Vec2{40, 240}));
    game.keepShot("carousel");

    struct Case {
        double way;
        Milliseconds time;
        std::string rests;
    };
    // With a pitch of 60, a quick 20 is enough to move on by one item, while a slow 20 falls back
    // and a slow 30, half a pitch, tips over to the next. The quick 130 passes two pitches and
    // ends two items back. Each case starts where the one before it came to rest.
    for (const auto& [way, time, rests] : std::vector<Case>{
             {-20, 100ms, "5001"}, {-20, 1s, "5001"}, {130, 100ms, "4999"}, {-30, 1s, "5000"}}) {
        game.drag({160, 240}, {160 + way, 240}, time);
        game.wait(200ms);
        EXPECT_NEAR(placeOf(rests).x, 160, 1e-6) << way;
    }
    // Every drag reports a loss and a gain, even the second one, which returns to 5001.
    EXPECT_THAT(std::exchange(log, {}),
                ElementsAre("+5000", "-5000", "+5001", "-5001", "+5001", "-5001", "+4999", "-4999", "+5000"));

    // The finger moves 40 across the axis but 8 along it, so the card under it, one pitch right of
    // 5000, still logs its tap.
    game.drag({220, 220}, {228, 260});
    // 5000 already has the focus, so this adds nothing to the log. The jump to 5100 then replaces
    // the one-second move to 4900 before it can end.
    list->focusOnItem(5000);
    list->focusOnItem(4900, 1s);
    list->focusOnItem(5100);
    game.wait(2s);
    EXPECT_THAT(log, ElementsAre("tap 5001", "-5000", "+4900", "-4900", "+5100"));
    EXPECT_EQ(placeOf("5102").x, 280);
    EXPECT_THAT([&] { list->focusOnItem(10'000); }, testing::ThrowsMessage<Error>(" Index out of bounds"));
}

TEST_F(ZMScrollListTest, AGlideSlowsDownAndStaysWithinItsBorders) {
    const auto list = add(Axis::Y, {.numItems = 40, .initialFocus = 20, .disableFocus = true});
    EXPECT_EQ(placeOf("20").y, 240);
    // Each frame keeps 0.9 of the speed before it, so three frames cover 20 + 18 + 16.2 = 54.2.
    list->startMovementWithSpeed(-20);
    game.frames(3);
    EXPECT_NEAR(placeOf("20").y, 240 - 20 - 18 - 16.2, 1e-6);

    for (int fling = 0; fling < 3; ++fling) {
        game.drag({160, 400}, {160, 100}, 50ms);
        game.wait(2s);
    }
    // The last card stops with its lower edge on the border at 440, so its centre is half a card
    // higher.
    EXPECT_NEAR(placeOf("39").y, 440 - 25, 1e-6);
    // Centring item 0 would leave a gap above it, so it stops with its top edge on the border at
    // 40, and pulling it further down leaves it resting there.
    list->focusOnItem(0);
    EXPECT_NEAR(placeOf("0").y, 40 + 25, 1e-6);
    game.drag({160, 100}, {160, 200});
    game.wait(1s);
    EXPECT_NEAR(placeOf("0").y, 40 + 25, 1e-6);

    // The list goes while its movement is still running, and the wait lets later frames pass
    // without it.
    list->startMovementWithSpeed(-20);
    list->removeSelf();
    game.wait(1s);
}

TEST_F(ZMScrollListTest, ATouchWithoutDurationDragsButDoesNotGlide) {
    add(Axis::Y, {.numItems = 10'000, .initialFocus = 100, .disableFocus = true});
    using enum TouchEvent::Phase;
    // No frame runs between the three touches, so 420 units are covered in no time at all. That
    // moves the list by 420 / 60 = 7 items, from 100 to 107, and leaves no speed to glide with.
    for (const auto& [phase, y] : {std::pair{Began, 470.0}, {Moved, 50.0}, {Ended, 50.0}})
        game.engine().input().touch(phase, {160, y});
    game.wait(1s);
    EXPECT_EQ(placeOf("107").y, 240);
    EXPECT_EQ(placeOf("110").y, 420) << "a long step must not outrun the building of items";
}

TEST_F(ZMScrollListTest, ItemsComeAndGoWithinTheirSections) {
    const auto list = add(
        Axis::Y, {.numItems = 2,
                  .disableFocus = true,
                  .disableLazy = true,
                  .sectionHeaderCallback = [&](int section) { return card(section ? "B" : "A", 0x884444); },
                  .sectionSizeCallback = [](int) { return 2; }});
    // Writes the section as a letter and the index as a digit, so a0 is the first item of the
    // first section.
    const auto numbering = [&] {
        std::string numbers;
        for (const auto& item : list->getItems())
            numbers += static_cast<char>('a' + item.section) + std::to_string(item.index);
        return numbers;
    };
    // A header takes 50 and an item 60, so B is centred at 40 + 50 + 2 * 60 + 25 = 235.
    EXPECT_EQ(placeOf("B").y, 235);

    list->addItemToList(card("last"), {.index = 2, .animated = true});
    // Inserting at 0 pushes the card added before it from index 2 to 3.
    list->addItemToList(card("first"), {.index = 0, .animated = true});
    game.wait(300ms);
    EXPECT_EQ(numbering(), "a0a1a2a3b0b1");
    // The fourth card ends at 305 + 25 = 330, which is where header B starts.
    EXPECT_EQ(placeOf("last").y, 305) << "before the next header, not on it";
    EXPECT_EQ(placeOf("B").y, 355);
    game.keepShot("sections");
    log.clear();
    game.tapText("B");
    EXPECT_THAT(log, ElementsAre("tap B"));

    list->removeItemFromList({.index = 0, .animated = true});
    // No item has index 9, so this call changes nothing and B moves up by a single pitch, from 355
    // to 295.
    list->removeItemFromList({.index = 9});
    game.wait(1s);
    EXPECT_EQ(numbering(), "a0a1a2b0b1");
    EXPECT_EQ(placeOf("B").y, 295);
}

TEST_F(ZMScrollListTest, AnEmptiedListTakesItemsAgain) {
    const auto list = add(Axis::X, {.numItems = 1});
    // A list of one item is not lazy, even though the parameters did not turn laziness off.
    EXPECT_FALSE(list->isLazy());
    list->removeItemFromList({});
    EXPECT_EQ(list->getFocusedItem(), nullptr);
    list->addItemToList(card("new"), {});
    EXPECT_EQ(placeOf("new"), (Vec2{160, 240}));
}

TEST_F(ZMScrollListTest, TheFactoriesTakeFromTheStyleOnlyWhatIsItsOwn) {
    // A style without any list to go with it gives no table at all.
    EXPECT_EQ(newTableView(services(), {.style = TableViewStyle{}}), nullptr);
    const auto masked = newTableView(
        services(), {.style = TableViewStyle{.orientation = Axis::X, .mask = "window.png", .maskY = 7},
                     .list = {.numItems = 1, .itemCallback = [&](int, int) { return card(""); }}});
    EXPECT_EQ(masked->maskPlacement().position, (Vec2{160, 7}));

    // The style's scrollHeight of 5000 has no effect here: the content is 260 tall in a window of
    // 200, so the scroll stops at 200 - 260 = -60.
    const auto view = stage().insert(newScrollView(
        services(), {.style = ScrollViewStyle{{.scrollHeight = 5000}}, .top = 100, .height = 200}));
    view->content().add<Rect>(Bounds{0, 0, 320, 260});
    view->scrollToPosition({.y = -1000});
    game.wait(1s);
    EXPECT_EQ(view->contentBounds(), (Bounds{0, 100, 320, 300}));
    EXPECT_EQ(view->offset().y, -60);

    struct Cell : CellStyle {
        int height = 0;
    };
    const auto sheet = std::make_shared<StyleSheet>();
    sheet->add(1, Cell{.height = 44});
    EXPECT_EQ(getCellStyle<Cell>(services(), 1, sheet).height, 44);
}

} // namespace
} // namespace mw::zm
