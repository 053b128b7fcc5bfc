/*
 * Runs one measurement as a table-driven state machine, in which each accepted input names the
 * next state and the routine to run. Two delays follow each other: the first strikes the goal, the
 * second stops the timer if the player hasn't. Both feed the same inputs as the public calls, so
 * the table also decides whether they still count.
 */
#include "zmlibrary/core/ZMReactionTimer.h"

#include "engine/system/EventBus.h"
#include "zmlibrary/core/CoreServices.h"

namespace mw::zm {

ZMReactionTimer::ZMReactionTimer(const CoreServices& services, Params params)
    : engine_(services.engine), params_(params), timers_(services.timers), machine_(*this, definition()) {}

// The table is built once and shared by the instances, which is why a routine receives its timer
// as an argument.
const ZMReactionTimer::Machine::Definition& ZMReactionTimer::definition() {
    static const Machine::Definition kDefinition = [] {
        using enum State;
        using Self = ZMReactionTimer;
        Machine::Definition table{.initialState = Stoped};
        const auto on = [&](State from, Input input, State to, void (Self::*routine)()) {
            table.states[from].transitionTable[input] = {
                to, [routine](Self& timer, State, State) { (timer.*routine)(); }};
        };
        on(Stoped, Input::Start, Started, &Self::runStart);
        on(Started, Input::ReachGoal, Goal, &Self::runGoal);
        on(Started, Input::Stop, Stoped, &Self::runStop);
        // Each running state has its own paused state, so a resume returns to the phase that was
        // interrupted.
        on(Started, Input::Pause, StartedPaused, &Self::runPause);
        on(StartedPaused, Input::ResumeStart, Started, &Self::runResume);
        on(Goal, Input::Stop, Stoped, &Self::runStop);
        on(Goal, Input::Pause, GoalPaused, &Self::runPause);
        on(GoalPaused, Input::ResumeStart, Goal, &Self::runResume);
        for (const State state : {Stoped, Started, Goal, StartedPaused, GoalPaused})
            on(state, Input::Reset, Stoped, &Self::runReset);
        return table;
    }();
    return kDefinition;
}

// Stop and reaction time keep the figures of the previous run until the next stop or reset.
void ZMReactionTimer::runStart() {
    figures_.startTime = engine_.time();
    figures_.pausedTime = {};
    timers_.startTimer(params_.timegoal, [this] { strikeGoal(); });
    announce(ReactionTimerEvent::Phase::Start);
}

void ZMReactionTimer::runGoal() {
    announce(ReactionTimerEvent::Phase::Goal);
    timers_.startTimer(params_.timeout, [this] { stop(); });
}

void ZMReactionTimer::runStop() {
    // After a stop before the goal the first delay is still pending; left alone, it could strike
    // the goal of a later run too early.
    timers_.stopAllTimers();
    figures_.stopTime = engine_.time();
    // Started at 1000 with a timegoal of 3000 and 500 paused, the goal falls at 4500: a stop at
    // 4800 gives 300, one at 4200 gives -300.
    figures_.reactionTime = figures_.stopTime - (figures_.startTime + params_.timegoal + figures_.pausedTime);
    announce(ReactionTimerEvent::Phase::Stop);
}

void ZMReactionTimer::runPause() {
    figures_.pauseStartTime = engine_.time();
    timers_.pauseAllTimers();
}

void ZMReactionTimer::runResume() {
    // Adds up, because one run may be paused several times.
    figures_.pausedTime += engine_.time() - figures_.pauseStartTime;
    timers_.resumeAllTimers();
}

// Clears the figures without announcing anything, unlike a stop.
void ZMReactionTimer::runReset() {
    figures_ = {};
    timers_.stopAllTimers();
}

void ZMReactionTimer::announce(ReactionTimerEvent::Phase phase) {
    engine_.events().dispatch(
        ReactionTimerEvent{*this, phase, figures_.startTime, figures_.stopTime, figures_.reactionTime});
}

} // namespace mw::zm
