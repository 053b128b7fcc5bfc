/*
 * Checks two panels: a tab view that swaps its content when a button is tapped, and pop-ups that
 * cover the stage. Both tests tap by label and write what happens into a log whose order is part
 * of the check. A pop-up comes from a module registered by name, which returns a node to show and
 * a function to call when it goes.
 */
#include "support/controls/ControlTest.h"
#include "zmlibrary/controls/panels/ZMPopUp.h"
#include "zmlibrary/controls/panels/ZMTabView.h"
#include "zmlibrary/core/ZMRequire.h"
#include "zmlibrary/stage/ZMAudio.h"
#include "zmlibrary/style/ZMStyle.h"

namespace mw::zm {
namespace {

using testing::ElementsAre;
using PanelsTest = test::ControlTest;

TEST_F(PanelsTest, ATabShowsItsContentUnlessItHasNone) {
    ZMTabView::Params params{
        .buttonViewParams = {.x = 20, .y = 20},
        .contentViewParams = {.x = 20, .y = 50, .backgroundImage = block(248, 120, 0x335577)},
        .initialContentIndex = 1,
        .buttonOffset = {4, 0},
        .contentCallback =
            [&](int index) {
                const std::string label = "page " + std::to_string(index);
                // The third tab has no content, so tapping it must leave the current page and the
                // button states as they are.
                return index == 2 ? nullptr
                                  : services().style.newText({.style = textStyle(), .label = label});
            },
        .callbacks = {
            [&](ZMTabView&, Node& content) { log.push_back("+" + std::string(content.shownText())); },
            [&](ZMTabView&, Node& content) { log.push_back("-" + std::string(content.shownText())); }}};
    for (const char* label : {"Herbs", "Runes", "Secrets"})
        params.buttons.push_back({label, buttonStyle(), buttonStyle(Color::hex(0xcc3333)), "chime"});
    const auto tabs = stage().add<ZMTabView>(services(), params);
    // Buttons are 80 wide with a gap of 4, which puts the third at 20 + 2 * 84 = 188.
    EXPECT_EQ(tabs->buttons()[2]->contentBounds(), (Bounds{188, 20, 268, 50}));

    // Runes, at index 1, is already open, so this tap neither sounds nor swaps the page.
    game.tapText("Runes");
    EXPECT_FALSE(services().audio.isPlaying("chime"));
    game.tapText("Herbs");
    EXPECT_TRUE(services().audio.isPlaying("chime"));
    game.tapText("Secrets");
    // The old page is reported as gone before the new one is reported as shown.
    EXPECT_THAT(log, ElementsAre("+page 1", "-page 1", "+page 0"));
    EXPECT_EQ(tabs->getContent()->contentBounds().topLeft(), (Vec2{20, 50}));
    for (const int index : {0, 1, 2})
        EXPECT_EQ(tabs->buttons()[index]->currentState(), ZMStateButton::Key(index == 0));
    game.keepShot("tab-view");
}

TEST_F(PanelsTest, APopUpKeepsTouchesOutAndNeverLeavesItsUnderlayBehind) {
    stage().insert(
        newButton(services(), {.style = buttonStyle(), .label = "Below", .x = 60, .y = 40, .onRelease = [&] {
                                   log.push_back("below");
                               }}));
    ZMPopUp popUps(services());
    services().modules.provideValue<ZMPopUp::Module>("Ask", [&](const std::any& params) -> ZMPopUp::PopUp {
        // Without parameters the module returns nothing to show, which openPopUp answers with a
        // printed message rather than an exception.
        if (!params.has_value())
            return {};
        const std::string label = std::any_cast<const char*>(params);
        const auto close = [&] { popUps.closePopUp([&] { log.push_back("closed"); }); };
        return {newButton(services(),
                          {.style = buttonStyle(), .label = label, .x = 160, .y = 240, .onRelease = close}),
                [this, label] { log.push_back("clean " + label); }};
    });

    popUps.openPopUp("Ask", "First");
    // Opening a second pop-up cleans up the first, and the button below stays out of reach.
    popUps.openPopUp("Ask", "Second");
    game.tapText("Below");
    game.keepShot("pop-up");
    game.tapText("Second");
    popUps.openPopUp("Ask");
    EXPECT_TRUE(game.printed("Module Ask must return a table object"));
    // The module reads its parameter as a const char*, so an int makes the cast throw, and the
    // exception passes out through openPopUp.
    EXPECT_THROW(popUps.openPopUp("Ask", 3), std::bad_any_cast);
    EXPECT_THROW(popUps.openPopUp("Missing"), Error);
    // After three failed openings the button below must react again, so none of them may leave its
    // touch-blocking layer behind.
    game.tapText("Below");
    EXPECT_THAT(log, ElementsAre("clean First", "clean Second", "closed", "below"));
}

} // namespace
} // namespace mw::zm
