/*
 * Checks the older button classes and the paragraph splitter by tapping plain rectangles and
 * comparing strings. A button swaps its default and over nodes according to its pressed and
 * selected state, so the test keeps a pointer to the over node and reads its visibility. The state
 * button shows one state at a time and moves on after a release.
 */
#include "engine/scene/Shapes.h"
#include "support/style/TestStyle.h"
#include "zmlibrary/controls/legacy/LegacyButton.h"
#include "zmlibrary/controls/legacy/ZMUI.h"

#include <gmock/gmock.h>

namespace mw::zm {
namespace {

using testing::ElementsAre;

class LegacyControlsTest : public testing::Test {
protected:
    static std::shared_ptr<Node> plate() { return std::make_shared<Rect>(Size{80, 40}); }

    test::TestFolders folders;
    test::TestStyle game{folders};
};

TEST_F(LegacyControlsTest, AButtonReportsPressesAndOnlyReleasesWithinIt) {
    const auto over = plate();
    std::vector<Vec2> releases;
    const auto onEvent = [&](const LegacyButton::Event& event) {
        if (event.phase == LegacyButton::Event::Phase::Release)
            releases.push_back(event.position);
        return true;
    };
    const auto button = game.engine().stage().add<LegacyButton>(game.services(),
                                                                LegacyButton::Params{.defaultSrc = plate(),
                                                                                     .overSrc = over,
                                                                                     .text = "Go",
                                                                                     .emboss = true,
                                                                                     .onEvent = onEvent,
                                                                                     .position = {100, 100}});
    game.down({70, 90});
    EXPECT_TRUE(over->isVisible());
    game.up({70, 90});
    game.drag({70, 90}, {200, 90});
    button->setActive(false);
    game.tap({70, 90});
    // The button is centred on (100, 100), so its corner is (60, 80) and a release at (70, 90) is
    // reported as (10, 10). The drag ends beyond its right edge at 140 and the last tap meets an
    // inactive button, so neither adds a release.
    EXPECT_EQ(releases, (std::vector<Vec2>{{10, 10}}));
    EXPECT_FALSE(over->isVisible());

    button->setSelected(true);
    EXPECT_TRUE(over->isVisible());
    // Pressing reverses the look of a selected button, which hides the over node.
    button->setPressed(true);
    EXPECT_FALSE(over->isVisible());
}

TEST_F(LegacyControlsTest, AStateButtonMovesOnAtEachRelease) {
    std::vector<int> released;
    std::vector<LegacyStateButton::State> states;
    for (const int index : {0, 1})
        states.push_back({plate(), plate(), {}, [&released, index] { released.push_back(index); }});
    game.engine().stage().add<LegacyStateButton>(game.services(), states, 1);
    for (int tap = 0; tap < 3; ++tap)
        game.tap({10, 10});
    // A release runs the callback of the state showing at that moment, then steps on and wraps: 1,
    // 0, 1.
    EXPECT_THAT(released, ElementsAre(1, 0, 1));
}

TEST(LegacyParagraph, BreaksAtBlanks) {
    // The blank after a word does not count towards the limit: "a b" fills 3, though the line
    // keeps a fourth character. The line feed ends the second line early.
    EXPECT_THAT(ZMUI::paragraphLines("a b c \n d", 3), ElementsAre("a b ", "c ", "d "));
    // A word over the limit is not cut. The line so far is closed first, here an empty one, and
    // the word follows whole.
    EXPECT_THAT(ZMUI::paragraphLines("long", 3), ElementsAre("", "long "));
}

} // namespace
} // namespace mw::zm
