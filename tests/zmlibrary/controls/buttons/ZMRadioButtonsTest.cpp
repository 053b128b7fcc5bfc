/*
 * Taps and calls on a group of three two-state buttons write to one shared log, whose order shows
 * how the group's callbacks and the buttons' own release callbacks interleave.
 */
#include "zmlibrary/controls/buttons/ZMRadioButtons.h"

#include "support/controls/ControlTest.h"

namespace mw::zm {
namespace {

using ZMRadioButtonsTest = test::ControlTest;

TEST_F(ZMRadioButtonsTest, TapsKeepExactlyOneSelected) {
    ZMRadioButtons::Params params{
        .onSelectButton = [&](ZMStateButton&, int index) { log.push_back("+" + std::to_string(index)); },
        .onDeselectButton = [&](ZMStateButton&, int index) { log.push_back("-" + std::to_string(index)); },
        .initialIndex = 7};
    const auto released = [&] { log.push_back("own"); };
    for (const char* label : {"Easy", "Fair", "Hard"})
        params.buttonsParams.push_back(
            {{.style = buttonStyle(Color::hex(0xcc3333)), .label = label, .onRelease = released},
             {.style = buttonStyle(), .label = label, .onRelease = released}});
    const auto radio = stage().add<ZMRadioButtons>(services(), params);
    radio->setPosition(60, 100);
    // The initial index 7 lies beyond the three buttons, so the group starts with nothing
    // selected.
    EXPECT_EQ(radio->selectedButtonsCount(), 0);

    for (const char* label : {"Easy", "Easy", "Hard"})
        game.tapText(label);
    game.keepShot("radio-buttons");
    radio->selectButton(*radio->buttons()[2]);
    radio->deselectButton(2, true);
    // The second tap on Easy adds only "own", since it is already selected. Calling selectButton
    // on the selected Hard does more: it logs -2 and then +2.
    EXPECT_THAT(log, testing::ElementsAre("+0", "own", "own", "-0", "+2", "own", "-2", "+2", "-2"));
    EXPECT_EQ(radio->selectedButtonsCount(), 0);
}

} // namespace
} // namespace mw::zm
