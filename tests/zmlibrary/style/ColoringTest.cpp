/*
 * Checks how a fill colour spreads through nested groups and changes over time, and that named
 * transitions can be cancelled under both kinds of owner. The tests share one white box on the
 * stage and advance the clock with `game.wait`.
 */
#include "engine/scene/Shapes.h"
#include "support/style/TestStyle.h"
#include "zmlibrary/style/ZMColorTransition.h"
#include "zmlibrary/style/ZMCompatibleTransition.h"
#include "zmlibrary/style/ZMGraphicsUtils.h"
#include "zmlibrary/style/text/ZMBitmapText.h"

#include <gtest/gtest.h>

namespace mw::zm {
namespace {

class ColoringTest : public testing::Test {
protected:
    // The order matters: `game` is built on `folders`, and `box` on the stage of `game`.
    test::TestFolders folders;
    test::TestStyle game{folders};
    std::shared_ptr<Rect> box = game.engine().stage().add<Rect>(Size{10, 10});
};

TEST_F(ColoringTest, ANestedGroupMaySpareItsTexts) {
    const auto outer = std::make_shared<TintableGroup>();
    const auto sparing = outer->add<Group>()->add<ZMGraphicsUtils::TintableGroupNoText>();
    sparing->add<Group>()->insert(box);
    const auto words = sparing->insert(game.services().bitmapText.newText({"Hi"}));
    // The colour passes through the plain groups in between to reach the box, but stops short of
    // the text.
    outer->setFillColor(kBlack);
    EXPECT_EQ(box->fillColor(), kBlack);
    EXPECT_EQ(words->fillColor(), kWhite);
}

TEST_F(ColoringTest, AFillColourChangesOverTime) {
    colorTransition(game.engine().transitions(), *box, {.colorTo = {1, 0, 0}});
    game.wait(500ms);
    // Green runs from 1 to 0 and is halfway after 500 ms; the tolerance allows for whole frames.
    EXPECT_NEAR(box->fillColor().g, 0.5, 0.02);
    game.wait(1s);
    EXPECT_EQ(box->fillColor(), (Color{1, 0, 0}));

    // The proxy starts from white, not from the box's present red, so moving its alpha alone also
    // turns the box white again.
    ColorProxy proxy(*box);
    game.engine().transitions().to(*box, {.properties = {proxy.channel(&Color::a, 0.5)}});
    game.wait(1s);
    EXPECT_EQ(box->fillColor(), kWhite.withAlpha(0.5));
}

TEST_F(ColoringTest, EitherKindOfOwnerRunsTheSameNamedTransition) {
    ZMTransition transitions(game.engine().transitions());
    ZMTweenControls tweens;
    performTransition(transitions, *box, {.time = 1s, .x = 100, .transition = easing::inQuad}, "across");
    performTransition(tweens, game.services().tweens, *box,
                      {.time = 1s, .y = 100, .transition = easing::inQuad}, "down");
    game.wait(500ms);
    transitions.cancelTransition("across");
    tweens.cancelTransition("down");
    game.wait(1s);
    // Quadratic easing at half the time gives 100 * 0.5 * 0.5 = 25 on each axis. The further
    // second of waiting shows that both cancelled transitions stay where they were.
    EXPECT_LT((box->position() - Vec2{25, 25}).length(), 3);
}

} // namespace
} // namespace mw::zm
