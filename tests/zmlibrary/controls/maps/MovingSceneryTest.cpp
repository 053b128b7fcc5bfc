/*
 * Covers the pieces that make scenery move: a stage that adds and removes items as the world
 * shifts, a grid of tiles, an endless background, and a group that passes its movement on to its
 * children. Stage and grid both work on the shared world group, so a test moves the world, calls
 * update, and then looks at the items or pixels. The background moves by a call of its own, and
 * the physics group by setting its position or running a transition on it.
 */
#include "engine/scene/Shapes.h"
#include "support/style/TestStyle.h"
#include "zmlibrary/controls/maps/ZMGridController.h"
#include "zmlibrary/controls/maps/ZMMovingBackground.h"
#include "zmlibrary/controls/maps/ZMPhysicsGroup.h"

#include <gtest/gtest.h>

namespace mw::zm {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

class MovingSceneryTest : public testing::Test {
protected:
    MovingSceneryTest() { folders.addImage("tile.png", {4, 4}); }

    static ImageParams tile(Color color, Size size) {
        return {.name = "tile.png", .width = size.width, .height = size.height, .color = color};
    }
    // The node is centred on triggerX, so it reaches 50 to either side.
    static StageItemParams itemAt(double x) {
        return {.triggerX = x, .triggerWidth = 100, .triggerHeight = 40, .newItem = [](const auto& params) {
                    return std::make_shared<Rect>(Bounds::around({params.triggerX, 0}, {100, 40}));
                }};
    }

    test::TestFolders folders;
    test::TestStyle game{folders, {.device = {.pixels = {640, 960}}}};
    Group& world = *game.engine().stage().add<Group>();
};

TEST_F(MovingSceneryTest, AStageAddsAtTheInsertFrameAndRemovesBeyondTheExitFrame) {
    using enum StageEvent::Phase;
    ZMStage stage(game.services(), world, {.stageExitOffsetLeft = -200});
    std::vector<std::pair<StageEvent::Phase, std::size_t>> heard;
    const Subscription listening = game.engine().events().listen<StageEvent>(
        [&](const StageEvent& event) { heard.emplace_back(event.phase, world.numChildren()); });
    stage.addParamsToBuffer(itemAt(401));

    // The item enters once 401 has come down to 400. Its right edge, at 451, may go as far as the
    // exit offset: with the world at -651 it is at -200 and stays, at -652 it is at -201 and goes.
    for (const auto& [x, items] : {std::pair{0, 0U}, {-1, 1U}, {-651, 1U}, {-652, 0U}}) {
        world.setX(x);
        stage.update();
        EXPECT_EQ(stage.items().size(), items) << x;
    }
    // Remove is sent while the node is still in the world and DidRemove after it has left, as the
    // child counts show.
    EXPECT_EQ(heard, (decltype(heard){{Add, 1}, {Remove, 1}, {DidRemove, 0}}));
}

TEST_F(MovingSceneryTest, AStageWaitsItsTicksDropsWhatIsRemovableAndAsksForMore) {
    int refills = 0;
    ZMStage stage(game.services(), world,
                  {.minimumBufferSize = 2, .addNewItemParamsToBuffer = [&](ZMStage&) { ++refills; }});
    // The empty buffer is below its minimum of 2, so the constructor already asks for more.
    EXPECT_EQ(refills, 1);
    // The first entry is in reach but has to wait for its tick, the second may be dropped, and the
    // third is out of reach and stays in the buffer.
    stage.addParamsToBuffer(itemAt(0))->triggerTick = 3;
    stage.addParamsToBuffer(itemAt(900))->isRemovable = true;
    stage.addParamsToBuffer(itemAt(900));

    // The arguments 5 and 7 are above the trigger tick of 3, yet the item does not enter before
    // the third update.
    stage.update(5);
    stage.update(7);
    EXPECT_EQ(stage.itemParamsBuffer().size(), 2U);
    EXPECT_EQ(stage.firstItem(), nullptr);
    stage.update();
    ASSERT_NE(stage.firstItem(), nullptr);
    EXPECT_EQ(refills, 1);

    // The removal is noted here and carried out by the next update, which also asks for the second
    // refill.
    stage.removeItemOnUpdate(stage.firstItem());
    stage.update();
    EXPECT_EQ(world.numChildren(), 0U);
    EXPECT_EQ(refills, 2);
}

TEST_F(MovingSceneryTest, AGridRepeatsAlongItsLoopingAxisAndBuildsOnlyWhatIsNear) {
    const Size cell{100, 100};
    // Images are given row by row and repeat along x alone; an empty entry leaves its cell blank.
    ZMGridController grid(game.services(), world,
                          {.images = {{{tile(kRed, cell)}, {tile(kGreen, cell)}, {tile(kBlue, cell)}},
                                      {{}, {tile(kWhite, {40, 40})}, {}}},
                           .width = 100,
                           .height = 100,
                           .loops = {true, false}});
    for (int step = 0; step < 100; ++step) {
        world.translate(30.5, 1);
        grid.update();
        ASSERT_LE(world.numChildren(), 10U);
    }
    game.keepShot("grid");
    // After 100 steps the world is at (3050, 100), so the point is at (-3049, 50) inside it. Cells
    // count from 1, hence column floor(-30.49) + 1 = -30, and repeating red, green and blue
    // backwards to there gives blue.
    EXPECT_EQ(grid.indexForPosition(world.contentToLocal({1, 150})), (GridCell{-30, 1}));
    EXPECT_EQ(game.colorAt({1, 150}), kBlue);
    EXPECT_EQ(game.colorAt({100, 150}), kRed);
    EXPECT_EQ(game.colorAt({100, 50}), kBlack);
    // Inside the world this is (-2850, 150), the very middle of a second-row cell that holds the
    // white tile.
    EXPECT_EQ(game.colorAt({200, 250}), kWhite);

    grid.finish();
    EXPECT_EQ(world.numChildren(), 0U);
    EXPECT_FALSE(grid.getOccupiedForColumnRow({-30, 1}));
}

TEST_F(MovingSceneryTest, AGridFromHooksFreesTheCellOfAnImageThatWasShiftedOutOfIt) {
    // The image is drawn 161 away from its cell, yet that cell must still become free once the
    // world has moved on.
    ZMGridController grid(game.services(), world,
                          {.loops = false,
                           .getGridDimensions =
                               [](auto&) {
                                   return ZMGridController::Dimensions{2, 1};
                               },
                           .getImageForCoordinates =
                               [](auto&, GridCell) {
                                   return GridTile{tile(kRed, {9, 9}), {}, -161};
                               },
                           .getZIndexForItem = [](auto&, Node&, GridCell) { return 0; }});
    EXPECT_EQ(grid.items().size(), 1U);
    grid.update();
    EXPECT_EQ(world.children().front(), grid.lastItem());

    world.setX(-2000);
    grid.update();
    EXPECT_FALSE(grid.getOccupiedForColumnRow({1, 1}));
    // The grid has two columns and does not loop, so column 10 adds nothing to the buffer.
    grid.loadCoordinate(10, 0);
    EXPECT_EQ(grid.itemParamsBuffer().size(), 2U);

    // Refused are a grid with neither images nor hooks, and then one with rows of unequal length.
    EXPECT_THROW(ZMGridController(game.services(), world, {}), Error);
    EXPECT_THROW(ZMGridController(game.services(), world, {.images = {{{}, {}}, {{}}}}), Error);
}

TEST_F(MovingSceneryTest, AMovingBackgroundStaysSeamlessAndInOrderBothWays) {
    const Size size{320, 100};
    const auto background = world.add<ZMMovingBackground>(
        game.services(),
        ZMMovingBackground::Params{.images = {{tile(kRed, size)}, {tile(kGreen, size)}, {tile(kBlue, size)}},
                                   .sense = {0, 5}});
    // The moves cancel out, 700 + 0 - 1400 + 700 = 0, so the background ends where it began, with
    // red lowest and green above it.
    for (const double velocity : {7, 0, -14, 7}) {
        for (int step = 0; step < 100; ++step) {
            background->moveBackground(velocity);
            const Bounds covered = background->contentBounds();
            ASSERT_TRUE(covered.yMin <= 0 && covered.yMax >= 480);
            // The height must equal that of the tiles added up; a gap or an overlap between them
            // would change it.
            ASSERT_EQ(covered.height(), 100.0 * static_cast<double>(background->numChildren()));
            ASSERT_LE(background->numChildren(), 7U);
        }
    }
    game.keepShot("moving-background");
    EXPECT_EQ(game.colorAt({160, 381}), kRed);
    EXPECT_EQ(game.colorAt({160, 379}), kGreen);

    using Params = ZMMovingBackground::Params;
    // No images, a slanted direction, an empty entry and a tile without size are refused in turn.
    for (const Params& bad : {Params{{}, {1, 0}}, Params{{{tile(kRed, size)}}, {1, 1}}, Params{{{}}, {1, 0}},
                              Params{{{tile(kRed, {0, 0})}}, {1, 0}}})
        EXPECT_THROW(ZMMovingBackground(game.services(), bad), Error);
}

TEST_F(MovingSceneryTest, APhysicsGroupMovesItsChildrenInsteadOfItself) {
    const auto group = world.add<ZMPhysicsGroup>();
    const auto early = group->add<Circle>(5);
    group->setX(30);
    const auto late = group->add<Circle>(5);
    game.engine().transitions().to(*group, {.time = 50ms, .properties = {group->xTo(50)}});
    game.wait(100ms);

    // The early child goes with the group from 0 to 30 and on to 50. The late one gets just the
    // change after it joined, 50 - 30 = 20, and the group itself stays at the origin.
    EXPECT_DOUBLE_EQ(early->x(), 50);
    EXPECT_DOUBLE_EQ(late->x(), 20);
    EXPECT_EQ(group->localToContent(), Vec2{});
}

} // namespace
} // namespace mw::zm
