/*
 * Tests a table-driven state machine with a door that logs what its callbacks are told. An input
 * looks up the current state's transitions, then runs the exit callback, the transition's own
 * callback and the enter callback, in that order. Inputs sent from within a callback are queued
 * until the running transition is done.
 */
#include "zmlibrary/core/ZMStateMachine.h"

#include <gmock/gmock.h>

namespace mw::zm {
namespace {

using testing::ElementsAre;

enum class Position { Closed, Open, Locked, Unlisted };
enum class Move { Push, Shut, Lock };

struct Door {
    using Machine = ZMStateMachine<Door, Position, Move, std::string>;

    // Logs its label and the parameter that came with the input, so the log also shows whose input
    // caused the step.
    static Machine::Callback note(std::string what) {
        return [what](Door& door, const std::string& by) { door.log.push_back(what + " " + by); };
    }

    static const Machine::Definition& definition() {
        // While this runs the machine still reports the old state; the new one holds from the
        // enter callback on.
        const auto swing = [](Door& door, const std::string&, Position from, Position to) {
            EXPECT_EQ(door.machine.state(), from);
            EXPECT_EQ(to, Position::Open);
            door.log.emplace_back("swing");
            door.whileSwinging();
        };
        // A state lists its enter callback, its exit callback and its transitions, any of which
        // may be left out. Unlisted is absent on purpose, for the error case. Being static, the
        // table outlives the doors that use it.
        static const Machine::Definition kDefinition{
            .initialState = Position::Closed,
            .initialParameters = {"wind"},
            .states = {{Position::Closed,
                        {note("closed"),
                         note("leaving closed"),
                         {{Move::Push, {Position::Open, swing}}, {Move::Lock, {Position::Locked}}}}},
                       {Position::Open, {note("open"), {}, {{Move::Shut, {Position::Closed}}}}},
                       {Position::Locked, {note("locked")}}}};
        return kDefinition;
    }

    std::vector<std::string> log;
    std::function<void()> whileSwinging = [] {};
    // Building the machine does not run the enter callback of the initial state: the logs below
    // begin with leaving it.
    Machine machine{*this, definition()};
};

TEST(ZMStateMachine, RunsExitTransitionAndEnterAndIgnoresOtherInputs) {
    Door door;
    door.machine.transitionWithInput(Move::Shut, "nobody");
    door.machine.transitionWithInput(Move::Push, "cat");
    // Without an argument the reset uses the initial parameters, hence "closed wind". The second
    // reset leaves Closed and enters it again, although the state is the same.
    door.machine.resetState();
    door.machine.resetState("owl");
    EXPECT_THAT(door.log, ElementsAre("leaving closed cat", "swing", "open cat", "closed wind",
                                      "leaving closed owl", "closed owl"));
    EXPECT_THROW(door.machine.loadState(Position::Unlisted), Error);
}

TEST(ZMStateMachine, FollowsDeferredInputsInOrderEachFromTheStateReached) {
    Door door;
    door.whileSwinging = [&] {
        // Lock would be valid in Closed, where the door still is, but the queued input is judged
        // in Open, which has no such transition, so it is dropped. Shut then leads to Closed,
        // where the second Lock works.
        door.machine.transitionWithInput(Move::Lock, "too early");
        door.machine.transitionWithInput(Move::Shut, "a");
        door.machine.transitionWithInput(Move::Lock, "b");
    };
    door.machine.transitionWithInput(Move::Push, "cat");
    EXPECT_THAT(door.log, ElementsAre("leaving closed cat", "swing", "open cat", "closed a",
                                      "leaving closed b", "locked b"));
}

TEST(ZMStateMachine, TakesInputsAgainAfterACallbackThrew) {
    Door door;
    door.whileSwinging = [] { throw Error("stuck"); };
    EXPECT_THROW(door.machine.transitionWithInput(Move::Push, "cat"), Error);
    // The failed push left the door in Closed, the one state that knows Lock. Had the machine
    // still thought itself busy, this input would wait in the queue for good.
    door.machine.transitionWithInput(Move::Lock, "key");
    EXPECT_EQ(door.machine.state(), Position::Locked);
}

} // namespace
} // namespace mw::zm
