/*
 * Builds styled buttons from a two-frame sheet and checks their bounds, the error for a lacking
 * frame and the stepping of a button with several states. The fixture writes the sheet into its
 * folders before a test body asks for a button that uses it. The first test edits the fixture's
 * style as it goes, so its later expectations depend on the lines above them.
 */
#include "zmlibrary/controls/buttons/StyledButtons.h"

#include "support/style/TestStyle.h"

#include <gmock/gmock.h>

namespace mw::zm {
namespace {

class StyledButtonsTest : public testing::Test {
protected:
    StyledButtonsTest() { test::addSheet(folders, "Buttons-sheet", {"up", "down"}, {40, 20}); }

    test::TestFolders folders;
    test::TestStyle game{folders};
    ButtonStyle style{.imageSheet = "Buttons-sheet.png", .defaultImage = "up", .overImage = "down"};
};

TEST_F(StyledButtonsTest, AStyleNamesTwoFramesOrAllTheSlices) {
    // The position is the centre: a 40 by 20 frame at (100, 50) reaches 20 to either side and 10
    // up and down.
    EXPECT_EQ(newButton(game.services(), {.style = style, .x = 100, .y = 50})->contentBounds(),
              (Bounds{80, 40, 120, 60}));

    style.overImage.clear();
    EXPECT_THAT([&] { return newButton(game.services(), {.style = style}); },
                testing::ThrowsMessage<Error>(testing::EndsWith("Cant find button image frame\nnil")));
    style.sliceImages.fill("up");
    style.sliceOverImages.fill("down");
    style.options.size = {100, 100};
    // The size given for the button wins over the 100 by 100 in the style's options.
    EXPECT_EQ(newButton(game.services(), {.style = style, .size = Size{200, 60}})->size(), (Size{200, 60}));
}

TEST_F(StyledButtonsTest, AStateButtonShowsAndWorksOneStateAtATime) {
    std::shared_ptr<ZMStateButton> toggle;
    const auto next = [&] { toggle->goToNextState(); };
    toggle = game.engine().stage().insert(newStateButton(
        game.services(), {.states = {{{.style = style, .label = "Off", .onRelease = next}, false},
                                     {{.style = style, .label = "On", .onRelease = next}, true}},
                          .initialState = true,
                          .x = 100,
                          .y = 100}));
    EXPECT_FALSE(game.findText("Off"));
    game.tapText("On");
    EXPECT_EQ(toggle->currentState(), ZMStateButton::Key(false));
    EXPECT_TRUE(game.findText("Off") && !game.findText("On"));

    // None of these keys names a state, so the button stays at index 0, and the step back from
    // there wraps round to index 1.
    for (const ZMStateButton::Key& unknown : {ZMStateButton::Key(2), {-1}, {"maybe"}})
        toggle->setState(unknown);
    toggle->goToPreviousState();
    toggle->removeTouchListeners();
    game.tapText("On");
    EXPECT_EQ(toggle->currentStateIndex(), 1);
}

} // namespace
} // namespace mw::zm
