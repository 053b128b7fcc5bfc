/*
 * Drives text inputs, boxes and fields with simulated taps, keys and waits, then checks the text
 * shown, the edits reported and what remains once an edit ends. A background that counts touches
 * and a back key listener sit behind the controls: a count that stays put means the input was
 * taken, a count that rises means it got through. The highlighted field adds a move into a content
 * stack before the edit and a return to its form afterwards.
 */
#include "engine/input/Input.h"
#include "support/style/TestStyle.h"
#include "zmlibrary/controls/editing/ZMTextBox.h"
#include "zmlibrary/controls/editing/ZMTextFieldHighlighted.h"
#include "zmlibrary/stage/ZMBackKeyListeners.h"

#include <gtest/gtest.h>

namespace mw::zm {
namespace {

using Texts = std::vector<std::string>;

constexpr Vec2 kPlace{160, 300};
constexpr Vec2 kElsewhere{20, 20};

class TextEditingTest : public testing::Test {
protected:
    TextEditingTest() {
        screen.add<Rect>(Bounds{0, 0, 320, 480})->setFillColor(Color::hex(0x46608a));
        screen
            .onTouch([this](const TouchEvent& event) {
                // Adds one for Began and nothing for other phases, so a whole tap counts once.
                touchesBehind += event.phase == TouchEvent::Phase::Began;
                return true;
            })
            .detach();
    }

    EditableTextParams editable(std::string text = {}) {
        return {.x = kPlace.x, .y = kPlace.y, .text = std::move(text), .callback = [this](const auto& typed) {
                    changes.push_back(typed);
                }};
    }
    auto noteSubmit() {
        return [this](auto&, const std::string& text) { submitted.push_back(text); };
    }
    Texts shown() {
        Texts texts;
        for (const auto& entry : game.texts())
            texts.push_back(entry.text);
        return texts;
    }
    // Shows release by use: one tap and one back must each reach the counters behind exactly once,
    // and no native input may remain in the overlay. It compares with the counts on entry, so a
    // test can call it repeatedly.
    void expectNothingHeld() {
        const int before = touchesBehind;
        const int backsBefore = backsBehind;
        game.tap(kElsewhere);
        game.back();
        EXPECT_EQ(touchesBehind, before + 1);
        EXPECT_EQ(backsBehind, backsBefore + 1);
        EXPECT_EQ(game.engine().scene().overlay().numChildren(), 0U);
    }

    test::TestFolders folders;
    test::TestStyle game{folders, {.device = {.pixels = {640, 960}}}};
    Group& screen = *game.engine().stage().add<Group>();
    Texts changes;
    Texts submitted;
    int touchesBehind = 0;
    int backsBehind = 0;
    Subscription backKey = game.services().backKey.insertBackKeyListener([this] { ++backsBehind; });
};

TEST_F(TextEditingTest, TheNativeInputEditsWholeCharactersAtItsCaretAndSharesOneKeyboard) {
    Group& overlay = game.engine().scene().overlay();
    const auto notes =
        overlay.add<TextInput>(game.engine(), TextInput::Options{.size = {90, 60}, .multiline = true});
    const auto code = overlay.add<TextInput>(
        game.engine(),
        TextInput::Options{.size = {90, 24}, .isSecure = true, .inputType = TextInput::InputType::Number});
    notes->setPosition(100, 100);
    code->setPosition(220, 100);

    game.tap(*code);
    game.type("4x2");
    game.tap(*notes);
    game.type("poção");
    // From "poção" with the caret at the end, left and backspace remove the ã, home and delete
    // remove the p, and end and return open a second line after "oço". In UTF-8 ã and ç take two
    // bytes, so moving or deleting by single bytes would split them.
    for (const char* key : {"left", "backspace", "home", "delete", "end", "return"})
        game.press(key);
    game.type("of the moon flower");
    game.keepShot("text-input");

    // The number input drops the x, and the later typing goes only to the notes because the tap
    // moved the keyboard there.
    EXPECT_EQ(code->text(), "42");
    EXPECT_EQ(notes->text(), "oço\nof the moon flower");
    EXPECT_EQ(shown(), (Texts{"oço", "of the moon ", "flower", "••"}));
}

TEST_F(TextEditingTest, ABoxWrapsAtWordsAndDropsEmptyLines) {
    screen.add<ZMTextBox>(game.services(),
                          ZMTextBox::Params{editable("  The moon rose - slowly over the hill\n\nend")});
    game.keepShot("text-box");
    EXPECT_EQ(shown(), (Texts{"The moon ", "rose - slowly ", "over the hill", "end"}));
}

TEST_F(TextEditingTest, ABoxReportsEachEditOnceHoweverItEnds) {
    ZMTextBox::Params params{.editable = editable(), .onSubmitCallback = noteSubmit()};
    params.editable.maxLength = 4;
    const auto box = screen.add<ZMTextBox>(game.services(), params);

    game.tap(kPlace);
    game.type("maç");
    game.press("return");
    game.tap(kPlace);
    game.press("backspace");
    // The limit of 4 counts bytes: "ma" takes 2, r makes 3, and the two bytes of ã would make 5,
    // so ã is dropped whole.
    game.type("rã");
    game.tap(kElsewhere);
    EXPECT_EQ(changes, (Texts{"maç", "ma", "mar"})) << "the limit falls inside the last character";
    EXPECT_EQ(submitted, (Texts{"maç", "mar"}));
    EXPECT_EQ(shown(), Texts{"mar"});
    // The tap that ended the edit was used up by the box and did not reach the background.
    EXPECT_EQ(touchesBehind, 0);

    game.tap(kPlace);
    // Removal in the middle of an edit must free the input without a third submission.
    box->removeSelf();
    expectNothingHeld();
    EXPECT_EQ(submitted.size(), 2U);
}

TEST_F(TextEditingTest, AFieldWorksOnlyWhileStartedAndNeverShowsAPassword) {
    ZMTextField::Params params{.editable = editable("poção"), .onSubmitCallback = noteSubmit()};
    params.editable.isPasswordField = true;
    const auto field = screen.add<ZMTextField>(game.services(), params);
    // The text area starts 3 units above the touch area.
    EXPECT_EQ(field->textArea().contentBounds().yMin, field->touchArea().contentBounds().yMin - 3);
    game.tap(kPlace);
    EXPECT_FALSE(field->isEditing());

    field->gameObject_start();
    // Both keys end the edit and submit it, so the second round starts from "poção!" and adds
    // another mark. The seven characters then show as seven stars.
    for (const char* key : {"back", "return"}) {
        game.tap(kPlace);
        game.type("!");
        EXPECT_FALSE(game.findText("po"));
        game.press(key);
    }
    EXPECT_EQ(submitted, (Texts{"poção!", "poção!!"}));
    EXPECT_EQ(shown(), Texts{"*******"});
    EXPECT_EQ(backsBehind, 0);

    game.tap(kPlace);
    // Stopping drops the open edit without submitting it, yet the field can be started and edited
    // again.
    field->gameObject_stop();
    expectNothingHeld();
    field->gameObject_start();
    game.tap(kPlace);
    EXPECT_NE(field->nativeTextField(), nullptr);
    EXPECT_EQ(submitted.size(), 2U);
}

class HighlightedFieldTest : public TextEditingTest {
protected:
    HighlightedFieldTest() {
        // The image has to be in the folders before the field that names it is built.
        folders.addImage("plate.png", {4, 4}, Color::hex(0x7a4b2a));
        form.setPosition(0, 50);
        field = form.add<ZMTextFieldHighlighted>(
            game.services(),
            ZMTextField::Params{.editable = editable("Lil"),
                                .backgroundImageParams = {{.name = "plate.png", .width = 120, .height = 30}},
                                .onSubmitCallback = noteSubmit()},
            ZMTextFieldHighlighted::HighlightParams{stack});
        field->gameObject_start();
    }
    void expectAtHome() {
        game.wait(200ms);
        EXPECT_EQ(field->parent(), &form);
        EXPECT_EQ(field->position(), kPlace);
        EXPECT_TRUE(stack.isEmpty());
        expectNothingHeld();
    }

    Group& form = *screen.add<Group>();
    ZMContentStack& stack = game.addStack();
    std::shared_ptr<ZMTextFieldHighlighted> field;
};

TEST_F(HighlightedFieldTest, ItIsLiftedForTheEditAndPutBackAfterwards) {
    game.tap(*field);
    // This tap and the back key arrive during the lift. They must neither cancel it nor reach the
    // counters behind.
    game.tap(kElsewhere);
    game.back();
    EXPECT_EQ(field->nativeTextField(), nullptr);
    game.wait(160ms);
    ASSERT_NE(field->nativeTextField(), nullptr);
    EXPECT_EQ(field->nativeTextField()->position(), (Vec2{160, 100}));

    game.type("y");
    game.keepShot("text-field-lifted");
    game.back();
    // The back key has already ended the edit, so this tap falls in the return journey, which must
    // block touches as well.
    game.tap(kElsewhere);
    EXPECT_EQ(submitted, Texts{"Lily"});
    EXPECT_EQ(touchesBehind + backsBehind, 0);
    expectAtHome();
}

TEST_F(HighlightedFieldTest, AnInterruptedLiftOrEditLeavesNothingLockedOrLost) {
    // The shorter wait interrupts the lift, the longer one the edit that follows it.
    for (const Milliseconds time : {50ms, 300ms}) {
        game.tap(*field);
        game.wait(time);
        stack.popAllContents();
        expectAtHome();

        game.tap(*field);
        game.wait(time);
        field->gameObject_stop();
        expectAtHome();
        // A stopped field ignores taps until it is started again, whereas emptying the stack
        // leaves it started.
        field->gameObject_start();
    }
    game.tap(*field);
    field->removeSelf();
    game.wait(200ms);
    expectNothingHeld();
    EXPECT_EQ(submitted, Texts{});
}

} // namespace
} // namespace mw::zm
