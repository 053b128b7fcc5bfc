/*
 * Checks how a loading bar places its fill images, by moving or by stretching them, both at once
 * and over time.
 */
#include "zmlibrary/controls/ZMLoadingBar.h"

#include "support/style/TestStyle.h"

#include <gtest/gtest.h>

namespace mw::zm {
namespace {

class ZMLoadingBarTest : public testing::Test {
protected:
    std::shared_ptr<ZMLoadingBar> add(ZMLoadingBar::Params params) {
        folders.addImage("fill.png", {4, 4});
        return game.engine().stage().add<ZMLoadingBar>(game.services(), game.services().style,
                                                       std::move(params));
    }

    static ImageParams fill(double width) { return {.name = "fill.png", .width = width, .height = 10}; }

    test::TestFolders folders;
    test::TestStyle game{folders};
};

TEST_F(ZMLoadingBarTest, AMovingFillIsNeitherClampedNorLeftBehind) {
    // The second fill has no speed and jumps. The first covers its 100 units at 0.5 per
    // millisecond, which takes 200 ms, so after 100 ms it is about halfway, at -50.
    const auto bar = add({.fillImages = {{fill(100), 0.5}, {fill(100)}}});
    // The 100-wide fill is full at x 0 and empty at -100, so a value of 150 carries it on to 50.
    for (const auto& [value, x] : {std::pair{150, 50}, {-20, -80}, {0, -100}}) {
        bar->setValue(value);
        EXPECT_DOUBLE_EQ(bar->fillImage(0).x(), x);
    }

    int completions = 0;
    bar->setValue(100, true, [&] { ++completions; });
    game.wait(100ms);
    EXPECT_NEAR(bar->fillImage(0).x(), -50, 10);
    EXPECT_EQ(bar->fillImage(1).x(), 0);
    EXPECT_EQ(completions, 0);
    game.wait(150ms);
    EXPECT_EQ(completions, 1);
}

TEST_F(ZMLoadingBarTest, AStretchingFillTakesItsTimeFromItsWidth) {
    const auto bar = add({.initialValue = 0.5,
                          .maxValue = 1,
                          .fillImages = {{fill(2), 0.3}},
                          .scale = {.minXScale = 1.5, .maxXScale = 62},
                          .animation = ZMLoadingBar::Kind::Scale});
    // Half of the range from 1.5 to 62: 1.5 + 0.5 * 60.5 = 31.75. The other half widens the 2-wide
    // image by 60.5 units, which at 0.3 per millisecond takes about 202 ms.
    EXPECT_EQ(bar->fillImage(0).xScale(), 31.75);
    bar->setValue(1, true);
    game.wait(150ms);
    EXPECT_LT(bar->fillImage(0).xScale(), 60);
    game.wait(100ms);
    EXPECT_EQ(bar->fillImage(0).xScale(), 62);

    // An empty range gives 0 percent instead of a division by zero.
    EXPECT_EQ(add({.initialValue = 5, .minValue = 5, .maxValue = 5, .fillImages = {{fill(2)}}})->percent(),
              0);
}

} // namespace
} // namespace mw::zm
