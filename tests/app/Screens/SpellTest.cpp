/*
 * Traces spells over the spell popup and checks what it reports and what it gives back. The two
 * callbacks write into a shared log, so its text shows both whether a cast or a close happened and
 * in which order. Paths are taken from the popup's own display of a spell and then replayed as
 * strokes, with or without some shaking. The last test uses the editor instead, where templates
 * are recorded, scored and mailed.
 */
#include "engine/scene/Shapes.h"
#include "game/Screens/ContentSpell/ContentSpell.h"
#include "game/Screens/ContentSpell/ContentSpellStylesheet.h"
#include "game/Screens/ContentSpellEditor/ContentSpellEditor.h"
#include "support/app/TestGame.h"
#include "support/app/Tracing.h"
#include "zmlibrary/stage/ZMBackKeyListeners.h"

#include <gtest/gtest.h>

namespace mw::game {
namespace {

class SpellTest : public testing::Test {
protected:
    SpellTest() { game.finishLoading(); }

    void open(std::string_view spell, std::vector<std::weak_ptr<Node>> borrowed = {}) {
        // The log starts empty for each opening, so a test can open one spell after another and
        // judge each alone.
        log.clear();
        game.openPopup(zm::Route::to<ContentSpell>(
            {.spell = std::string(spell),
             .callbacks = {[this] { log += "cast "; }, [this] { log += "close"; }},
             .borrowedObjects = std::move(borrowed)}));
        game.settle();
    }

    std::vector<Vec2> pathOf(std::string_view spell) {
        return test::shownSpellPath(game, spell, game.services().screen.center());
    }

    // Declared before the game, which is built on these folders and therefore has to be destroyed
    // first.
    test::TestFolders folders;
    test::TestGame game{folders};
    std::string log;
};

TEST_F(SpellTest, AShakyTracingOfTheShownPathCastsAndNothingElseDoes) {
    for (const auto& spell : ContentSpellStylesheet::kSpells) {
        SCOPED_TRACE(spell.name);
        open(spell.name);
        game.keepShot("spell-" + spell.key());
        // A tap, a straight stroke and the path of every other spell are tried first. The long
        // wait gives a wrong cast the time to show itself before the log is read.
        game.tap({160, 300});
        game.drag({60, 200}, {260, 380});
        for (const auto& other : ContentSpellStylesheet::kSpells)
            if (other.name != spell.name)
                test::trace(game, pathOf(other.name));
        game.wait(6s);
        EXPECT_EQ(log, "");

        test::trace(game, pathOf(spell.name), 5);
        game.keepShot("spell-traced-" + spell.key());
        // The back key comes after the tracing is complete and must not undo it: the log still has
        // to read cast and then close, once each.
        game.back();
        game.wait(2s);
        game.keepShot("spell-cast-" + spell.key());
        game.wait(4s);
        EXPECT_EQ(log, "cast close");
        EXPECT_EQ(game.popupPath(), "");
        EXPECT_FALSE(game.services().backKey.isLocked());
    }
}

TEST_F(SpellTest, TheScreenIsGivenBackBehindTheGoldenLightOfTheCastAndComesOutOfItAsItWas) {
    const Color before = game.colorAt({3, 3});
    open("Luminus");
    test::trace(game, pathOf("Luminus"), 5);
    game.wait(4300ms);
    // The corner and the middle are both checked, since the light has to fill the whole screen.
    // Red must rise well above its value before the spell and also stand well above blue, which
    // plain white would fail.
    for (const Vec2 point : {Vec2{3, 3}, game.services().screen.center()}) {
        SCOPED_TRACE(testing::Message() << point.x << ", " << point.y);
        const Color lit = game.colorAt(point);
        EXPECT_GT(lit.r, before.r + 0.25);
        EXPECT_GT(lit.r, lit.b + 0.25) << "gold, not white";
    }
    game.wait(2s);
    EXPECT_EQ(log, "cast close");
    const Color after = game.colorAt({3, 3});
    EXPECT_NEAR(after.r, before.r, 0.02);
    EXPECT_NEAR(after.g, before.g, 0.02);
    EXPECT_NEAR(after.b, before.b, 0.02);
}

TEST_F(SpellTest, GivingUpInMidStrokeReturnsWhatWasBorrowedAndCastsNothing) {
    const auto owner = game.screen().add<Group>();
    // With the owner at 30, 40, the square of 20 covers 30 to 50 across and 40 to 60 down. It must
    // cover the same place while the popup holds it, although its parent has changed.
    owner->setPosition(30, 40);
    const auto picture = owner->add<Rect>(Bounds{0, 0, 20, 20});
    open("Protectio", {picture});
    EXPECT_EQ(picture->parent(), &game.popup());
    EXPECT_EQ(picture->contentBounds(), (Bounds{30, 40, 50, 60}));

    const std::vector<Vec2> path = pathOf("Protectio");
    game.down(path.front());
    for (const Vec2 point : path)
        game.move(point);
    // The whole path has been drawn, but the finger is still down when the back key comes. Lifting
    // it afterwards must not count as a finished spell.
    game.back();
    game.up(path.back());
    game.wait(6s);

    EXPECT_EQ(log, "close");
    EXPECT_EQ(game.popupPath(), "");
    EXPECT_EQ(picture->parent(), owner.get());
    EXPECT_EQ(picture->contentBounds(), (Bounds{30, 40, 50, 60}));
}

TEST_F(SpellTest, TheEditorScoresRecordsAndMailsTemplates) {
    game.open(zm::Route::to<ContentSpellEditor>());
    game.tapText("Secrum");
    // A mere touch is judged as well, and gets an X in place of a score.
    game.tap({160, 284});
    EXPECT_TRUE(game.findText("X"));
    game.wait(1100ms);

    // Secrum is still the chosen spell. Its template is removed and the path of Protectio recorded
    // in its place, so tracing that path again with a little shaking scores 0.9.
    game.tapText("Remove");
    test::trace(game, pathOf("Protectio"));
    game.keepShot("spell-editor");
    game.tapText("Confirm");
    test::trace(game, pathOf("Protectio"), 1);
    EXPECT_TRUE(game.findText("0.9"));
    game.wait(1100ms);

    // Luminus loses its template and gets no new one, so the mail must name Secrum and leave
    // Luminus out.
    game.tapText("Luminus");
    game.tapText("Remove");
    game.tapText("SAVE");
    ASSERT_EQ(game.host().openedURLs.size(), 1U);
    const std::string& mail = game.host().openedURLs.front();
    EXPECT_TRUE(text::contains(mail, "Secrum") && !text::contains(mail, "Luminus")) << mail;
}

} // namespace
} // namespace mw::game
