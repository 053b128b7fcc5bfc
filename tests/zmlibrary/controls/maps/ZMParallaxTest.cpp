/*
 * Checks a parallax of three tiled layers, each of which shifts by its own share of a common
 * position. The parallax runs by itself between start and stop and can also be placed by hand; the
 * test compares layer origins and pixels after both.
 */
#include "zmlibrary/controls/maps/ZMParallax.h"

#include "support/controls/ControlTest.h"

namespace mw::zm {
namespace {

using ZMParallaxTest = test::ControlTest;

TEST_F(ZMParallaxTest, EachLayerFollowsItsShareAndKeepsTheScreenTiled) {
    // Tiles smaller than their cell of 160 leave gaps through which the layers behind them show.
    const auto tiles = [](double size, std::uint32_t rgb) {
        return ZMGridController::Params{.images = {{{block(size, size, rgb)}}}, .width = 160, .height = 160};
    };
    const auto parallax = stage().insert(newParallax(
        services(), ZMParallax::Params{.layers = {{.grid = tiles(40, 0xff0000), .velocityFactor = {1, 0}},
                                                  {.grid = tiles(110, 0x335577), .velocityFactor = 0.25},
                                                  {.grid = tiles(160, 0x0000ff), .velocityFactor = 0}}}));
    const auto origins = [&] {
        std::vector<Vec2> all;
        for (const auto& layer : parallax->layers())
            all.push_back(layer.group->localToContent());
        return all;
    };

    parallax->start();
    game.frames(400);
    parallax->stop();
    game.frames(5);
    parallax->setPosition(100, 40);
    // Running for 400 frames brings -400 and the set position adds 100, so the full share is -300
    // and a quarter of it -75. The frames after stop add nothing.
    EXPECT_THAT(origins(), testing::ElementsAre(Vec2{-300, 0}, Vec2{-75, 10}, Vec2{0, 0}));
    EXPECT_EQ(game.colorAt({275, 80}), Color::hex(0xff0000)) << "where the first two layers overlap";
    EXPECT_EQ(game.colorAt({310, 470}), Color::hex(0x0000ff));
    game.keepShot("parallax");

    // Loading a position leaves this layer without tiles until the next move, even one of (0, 0),
    // fills it again.
    parallax->loadPosition(0, 0);
    EXPECT_EQ(parallax->layers()[2].group->numChildren(), 0U);
    parallax->move(0, 0);
    EXPECT_EQ(game.colorAt({310, 470}), Color::hex(0x0000ff));
    parallax->start();
    parallax->removeSelf();
    game.frames(2);
}

} // namespace
} // namespace mw::zm
