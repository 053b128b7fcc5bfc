/*
 * Checks cancellation, cross-fades and filing by id on a scene run by a test engine. The wrapper
 * under test and the tests themselves start transitions on the same engine, so a cancel through
 * the wrapper can be compared with what else runs there. Cancel callbacks count into one map,
 * which shows both who was cancelled and how often.
 */
#include "zmlibrary/old/timing/ZMTransitionv1.h"

#include "engine/scene/Shapes.h"
#include "support/engine/TestEngine.h"

#include <gmock/gmock.h>

namespace mw::zm {
namespace {

class ZMTransitionv1Test : public testing::Test {
protected:
    /// A move right that counts its cancellations under `name`.
    TrackedHandle move(const std::string& name, bool add = true) {
        return transitions.to(*box, {.time = 1s, .x = 100, .onCancel = [this, name] { ++cancelled[name]; }},
                              add);
    }

    test::TestFolders folders;
    test::TestEngine game{folders};
    ZMTransitionv1 transitions{game.engine().transitions()};
    std::shared_ptr<Rect> box = game.engine().stage().add<Rect>(Size{10, 10});
    // Only a cancel callback or a lookup by name adds an entry, so comparing the whole map also
    // proves that nothing else was cancelled.
    std::map<std::string, int> cancelled;
};

TEST_F(ZMTransitionv1Test, CancelsAllThatWereRegisteredAndOnlyThose) {
    const auto registered = move("registered");
    const auto unregistered = move("unregistered", false);
    game.engine().transitions().to(*box,
                                   {.time = 1s, .y = 50, .onCancel = [this] { ++cancelled["elsewhere"]; }});
    // A null handle is accepted and cancels nothing.
    transitions.cancel(nullptr);
    transitions.cancelAll();
    EXPECT_EQ(cancelled, (std::map<std::string, int>{{"elsewhere", 1}, {"registered", 1}}))
        << "one that other code started through the engine is registered too";
    // Waits past the one second that the moves take, so a transition still alive has reached x =
    // 100.
    game.wait(1100ms);
    EXPECT_EQ(box->x(), 100) << "the unregistered one ran to its end";
}

TEST_F(ZMTransitionv1Test, ACrossFadeHidesOneAndShowsTheOther) {
    const auto other = game.engine().stage().add<Rect>(Size{10, 10});
    const auto fade = transitions.dissolve(*box, *other, 200ms);
    // Halfway through the 200 ms both shapes are partly visible, so alpha is near 0.5; the next
    // wait passes the end.
    game.wait(100ms);
    EXPECT_NEAR(other->alpha(), 0.5, 0.1);
    game.wait(200ms);
    EXPECT_EQ(box->alpha(), 0);
    EXPECT_EQ(other->alpha(), 1);
}

TEST_F(ZMTransitionv1Test, AnObjectFilesItsTransitionsByIdOrNumber) {
    TransitionTable table = transitions.addTransitionControlsToTable();
    const auto first = move("first");
    const auto second = move("second");
    EXPECT_EQ(table.startTransition("walk", first), TransitionTable::Id("walk"));
    // Reusing an id cancels the transition filed there before the new one takes its place.
    EXPECT_EQ(table.startTransition("walk", second), TransitionTable::Id("walk"));
    EXPECT_EQ(cancelled["first"], 1);
    EXPECT_EQ(table.transition("walk"), second);

    const auto third = move("third");
    const auto fourth = move("fourth");
    // Without an id the table hands out numbers from 1; the entry under "walk" uses none up.
    EXPECT_EQ(table.startTransition(third), TransitionTable::Id(1));
    EXPECT_EQ(table.startTransition(fourth), TransitionTable::Id(2));
    const auto fifth = move("fifth");
    EXPECT_EQ(table.startTransition(3, fifth), TransitionTable::Id(3));
    EXPECT_EQ(table.startTransition(3, move("sixth")), TransitionTable::Id(3));
    EXPECT_EQ(cancelled["fifth"], 1) << "a number given as an id replaces what lies under it";

    table.cancelAllTransitions();
    EXPECT_EQ(table.transition(1), third) << "the entries remain";
    // The transition was already cancelled in the line above, so this call just removes the entry
    // and the count stays at 1.
    table.cancelTransition(1);
    EXPECT_EQ(table.transition(1), nullptr);
    EXPECT_EQ(cancelled["third"], 1) << "a cancelled transition is not cancelled twice by the engine";
}

} // namespace
} // namespace mw::zm
