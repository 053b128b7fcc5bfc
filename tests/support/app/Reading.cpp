/*
 * Works the entry column by simulated touches. Each drag ends with the finger held still, and the
 * longer reads repeat drags until the foot of the last block is in view. `choose` strings the
 * pieces together: read, confirm, trace a spell if there is one, read again. The functions that
 * look at the column or the picture cast the top of the main stack to ContentEntry, so they throw
 * on another screen.
 */
#include "support/app/Reading.h"

#include "game/Screens/ContentEntry/ContentEntry.h"
#include "game/Screens/ContentEntry/EntryColumn.h"
#include "game/Screens/ContentEntry/EntryPicture.h"
#include "support/app/TestGame.h"
#include "support/app/Tracing.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace mw::test {
namespace {

// Stops the loops when a column never gets to where they want it.
constexpr int kMostDrags = 100;
constexpr double kFingerStep = 2;

/// Holds still before lifting, so that the column does not coast.
void pull(TestGame& game, double fromY, double toY) {
    const double x = game.services().screen.centerX;
    game.down({x, fromY});
    game.move({x, (fromY + toY) / 2});
    game.move({x, toY});
    game.wait(200ms);
    game.up({x, toY});
}

} // namespace

bool isAtTheEnd(TestGame& game) {
    const game::EntryBlock& last = game.screen<game::ContentEntry>().column().last();
    // One unit of slack lets a foot that rests a hair below the screen count as in view.
    return last.localToContent({0, last.blockHeight()}).y <= game.services().screen.screenBottom + 1;
}

void readOn(TestGame& game) {
    const double foot = game.services().screen.screenBottom - 10;
    pull(game, foot, foot - 300);
}

void scrollOn(TestGame& game, double distance) {
    const double x = game.services().screen.centerX;
    const double from = game.services().screen.screenBottom - 10;
    // Cut off at the top of the screen, so one call moves the column by less than a very long
    // distance.
    const double to = std::max(from - distance, game.services().screen.screenTop);
    game.down({x, from});
    // From 470 with a distance of 5, the finger passes 468 and 466, and the move after the loop
    // lands it on 465 exactly.
    for (double y = from - kFingerStep; y > to; y -= kFingerStep)
        game.move({x, y});
    game.move({x, to});
    game.wait(200ms);
    game.up({x, to});
}

void readToTheEnd(TestGame& game) {
    for (int drags = 0; drags < kMostDrags && !isAtTheEnd(game); ++drags)
        readOn(game);
    readOn(game);
    game.settle();
    // A failure is recorded but does not stop the test here, so the caller goes on either way.
    EXPECT_TRUE(game.waitUntil([&] { return game.services().bannerStack.isEmpty(); }, 60s));
}

void confirm(TestGame& game, std::string_view optionTitle) {
    game.tapText(optionTitle);
    game.wait(500ms);
    game.tapText(game.t("EntryConfirm"));
}

void traceSpell(TestGame& game, std::string_view spell) {
    const zm::ZMScreenDimensions& screen = game.services().screen;
    // The spell is centred in the space below the picture: between 200 and 480 that is 340.
    const double top = game.screen<game::ContentEntry>().picture()->bottomEdge();
    game.wait(2s);
    trace(game, shownSpellPath(game, spell, {screen.centerX, (top + screen.screenBottom) / 2}), 3);
}

void castSpell(TestGame& game, std::string_view spell) {
    traceSpell(game, spell);
    EXPECT_TRUE(game.waitUntil([&] { return game.popupPath().empty(); }, 6s));
}

void choose(TestGame& game, std::string_view optionTitle, std::string_view spell) {
    readToTheEnd(game);
    confirm(game, optionTitle);
    if (!spell.empty())
        castSpell(game, spell);
    game.wait(3s);
    readToTheEnd(game);
}

void scrollBackTo(TestGame& game, std::string_view words) {
    const double top = game.screen<game::ContentEntry>().picture()->bottomEdge() + 40;
    // Words that are not found count as lying at 0, above the goal, so the pulling goes on until
    // they turn up.
    for (int drags = 0; drags < kMostDrags && game.findText(words).value_or(Vec2{}).y < top; ++drags)
        pull(game, top, top + 80);
}

} // namespace mw::test
