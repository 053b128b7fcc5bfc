/*
 * Tests the push button's press and release rules, callbacks, label, extra content and the size
 * that each look gives it. add() puts every button at 100, 100, so the 100 by 40 images cover 50
 * to 150 across and 80 to 120 down. Their colours, blue for released and red for pressed, let a
 * test read the state from a pixel, while callbacks write into a log that heard() empties.
 */
#include "zmlibrary/controls/buttons/PushButton.h"

#include "base/Text.h"
#include "engine/render/Textures.h"
#include "engine/scene/Shapes.h"
#include "support/style/TestStyle.h"

#include <gmock/gmock.h>

namespace mw::zm {
namespace {

constexpr Color kBlue{0, 0, 1};
constexpr Color kRed{1, 0, 0};
constexpr Vec2 kInside{55, 100};
constexpr Vec2 kOutside{200, 100};

class PushButtonTest : public testing::Test {
protected:
    PushButtonTest() {
        folders.addImage("up.png", {100, 40}, kBlue);
        folders.addImage("down.png", {100, 40}, kRed);
    }

    std::shared_ptr<PushButton> add(PushButton::Options options) {
        options.placement = {.x = 100, .y = 100};
        return game.engine().stage().add<PushButton>(game.services(), std::move(options));
    }

    ImageSheetPtr sheet() {
        // The first frame is the whole image and the second a corner of 10 by 10, which the
        // nine-slice look uses for all its pieces.
        return std::make_shared<ImageSheet>(ImageSheet{
            *game.engine().textures().load("up.png"), {100, 40}, {{{0, 0, 100, 40}}, {{0, 0, 10, 10}}}});
    }

    ButtonAction note(const char* what) {
        return [this, what] { log.emplace_back(what); };
    }
    std::string heard() { return text::join(std::exchange(log, {}), " "); }

    test::TestFolders folders;
    test::TestStyle game{folders};
    const FileLook files{{"up.png", "down.png"}};
    std::vector<std::string> log;
};

TEST_F(PushButtonTest, IsPressedWhileTheFingerIsOnIt) {
    const auto button =
        add({.look = files,
             .onPress = note("press"),
             .onRelease = note("release"),
             .onDrag = [&](const TouchEvent&, bool inside) { log.emplace_back(inside ? "in" : "out"); }});
    game.down(kInside);
    EXPECT_EQ(game.colorAt(kInside), kRed);
    game.move(kOutside);
    // Sliding off shows the released look without ending the touch, so sliding back can still lead
    // to a release.
    EXPECT_EQ(game.colorAt(kInside), kBlue);
    game.move(kInside);
    game.up(kInside);
    EXPECT_EQ(heard(), "press out in release");

    game.down(kInside);
    game.up(kOutside);
    game.drag(kOutside, kInside);
    EXPECT_THAT(heard(), testing::Not(testing::HasSubstr("release")));

    game.down(kInside);
    // Disabling drops the press at once, so lifting the finger is ignored.
    button->setEnabled(false);
    EXPECT_FALSE(button->isPressed());
    game.up(kInside);
    game.tap(kInside);
    EXPECT_EQ(heard(), "press");
}

TEST_F(PushButtonTest, OnEventStandsForTheOtherCallbacks) {
    using enum TouchEvent::Phase;
    std::vector<TouchEvent::Phase> phases;
    const ButtonAction onEvent = [&](const TouchEvent& event) { phases.push_back(event.phase); };
    add({.look = files, .onEvent = onEvent});
    game.down(kInside);
    game.move(kOutside);
    game.up(kOutside);

    // This button covers the first and takes the tap. With both callbacks set neither is called:
    // phases keeps the first button's three entries, the last of them Cancelled because that
    // finger was lifted outside.
    add({.look = files, .onRelease = note("release"), .onEvent = onEvent});
    game.tap(kInside);
    EXPECT_THAT(phases, testing::ElementsAre(Began, Moved, Cancelled));
    EXPECT_EQ(heard(), "");
}

TEST_F(PushButtonTest, ANewLabelIsAlignedAgain) {
    const auto button =
        add({.look = files, .label = "A", .labelAlign = Align::Right, .labelOffset = {-5, 2}});
    button->setLabel("Longer");
    const Bounds label = button->children().back()->contentBounds();
    // The image ends at 150; the offset takes 5 and the remaining 10 are the margin of a
    // right-aligned label.
    EXPECT_NEAR(label.xMax, 135, 1e-9);
    EXPECT_NEAR(label.center().y, 102, 1e-9);
}

TEST_F(PushButtonTest, ExtraContentChangesWithTheState) {
    const auto calm = std::make_shared<Rect>(Size{4, 4});
    const auto lit = std::make_shared<Rect>(Size{4, 4});
    // The first entry is for the released state, the second for the pressed one, and the offset
    // counts from the button's centre: 100 + 10.
    add({.look = files, .extraContent = {{calm, {10, 0}}, ExtraContent{lit}}});
    EXPECT_EQ(calm->localToContent(), (Vec2{110, 100}));
    EXPECT_FALSE(lit->isVisible());
    game.down(kInside);
    EXPECT_TRUE(lit->isVisible() && !calm->isVisible());
}

TEST_F(PushButtonTest, EachLookHasItsOwnRuleForTheSize) {
    const NineSliceLook slices{sheet(), {{1, 1, 1, 1, 1, 1, 1, 1, 1}}};
    // Each case gives the look, the size asked for and the size expected. The sheet and the circle
    // keep their own size and the files stretch; slices stretch too, but not below two pieces of
    // 10, so 15 becomes 20.
    const std::tuple<PushButtonLook, Size, Size> cases[] = {
        {SheetLook{sheet()}, {70, 30}, {100, 40}},
        {files, {70, 30}, {70, 30}},
        {slices, {70, 30}, {70, 30}},
        {slices, {15, 30}, {20, 30}},
        {ShapeLook{ShapeLook::Kind::Circle}, {70, 30}, {100, 100}}};
    for (const auto& [look, asked, expected] : cases) {
        const auto button = add({.look = look, .size = asked});
        EXPECT_EQ(button->contentBounds(), Bounds::around({100, 100}, expected)) << look.index();
        game.down({100, 100});
        EXPECT_TRUE(button->isPressed());
        game.up({100, 100});
    }
    // Slices need a size to be given, and a sheet look needs a sheet.
    EXPECT_THROW(add({.look = slices}), Error);
    EXPECT_THROW(add({.look = SheetLook{}}), Error);
}

TEST_F(PushButtonTest, ATextOnlyButtonIsItsLabelAndTakesItsStatesLook) {
    const auto button = add({.look = TextOnlyLook{},
                             .label = "Go",
                             .labelScale = {{1, 1}, Vec2{2, 2}},
                             .onRelease = note("release")});
    ASSERT_EQ(button->numChildren(), 1U);
    // The reference stays in use after setLabel(), so the text must change within the same node.
    const Node& label = *button->children().back();
    const Bounds released = label.contentBounds();
    EXPECT_NEAR((released.center() - Vec2{100, 100}).length(), 0, 1e-9);

    game.down(released.center());
    EXPECT_TRUE(button->isPressed());
    EXPECT_DOUBLE_EQ(label.contentBounds().width(), 2 * released.width());
    game.up(released.center());
    EXPECT_EQ(label.contentBounds(), released);
    EXPECT_EQ(heard(), "release");

    button->setLabel("Gone");
    EXPECT_EQ(button->getLabel(), "Gone");
    EXPECT_GT(label.contentBounds().width(), released.width());
}

} // namespace
} // namespace mw::zm
