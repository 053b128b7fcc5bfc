/// Measures a player's reaction: after a start it waits for the goal moment, then times the stop.
#pragma once

#include "zmlibrary/core/ZMStateMachine.h"
#include "zmlibrary/core/ZMTimer.h"

namespace mw {
class Engine;
}

namespace mw::zm {

class ZMReactionTimer;
struct CoreServices;

/// Sent on the event bus, while the timer still reports the state that it is leaving.
struct ReactionTimerEvent {
    enum class Phase { Start, Goal, Stop };

    ZMReactionTimer& target;
    Phase phase;
    Milliseconds startTime;
    Milliseconds stopTime;
    Milliseconds reactionTime;
};

class ZMReactionTimer {
public:
    enum class State { Stoped, Started, Goal, StartedPaused, GoalPaused };

    struct Params {
        Milliseconds timegoal{};
        /// How long after the goal the timer stops by itself.
        Milliseconds timeout = 5000ms;
    };

    ZMReactionTimer(const CoreServices& services, Params params);

    /// One that doesn't fit the state, such as a stop while paused, is ignored.
    void start() { machine_.transitionWithInput(Input::Start); }
    void strikeGoal() { machine_.transitionWithInput(Input::ReachGoal); }
    void stop() { machine_.transitionWithInput(Input::Stop); }
    void pause() { machine_.transitionWithInput(Input::Pause); }
    void resume() { machine_.transitionWithInput(Input::ResumeStart); }
    void reset() { machine_.transitionWithInput(Input::Reset); }

    [[nodiscard]] State state() const { return machine_.state(); }
    /// Negative when the player stopped before the goal.
    [[nodiscard]] Milliseconds reactionTime() const { return figures_.reactionTime; }

private:
    enum class Input { Start, ReachGoal, Pause, ResumeStart, Stop, Reset };
    using Machine = ZMStateMachine<ZMReactionTimer, State, Input>;

    /// The moments are on the engine clock.
    struct Figures {
        Milliseconds startTime{};
        Milliseconds stopTime{};
        Milliseconds reactionTime{};
        Milliseconds pausedTime{};
        Milliseconds pauseStartTime{};
    };

    static const Machine::Definition& definition();
    void runStart();
    void runGoal();
    void runStop();
    void runPause();
    void runResume();
    void runReset();
    void announce(ReactionTimerEvent::Phase phase);

    Engine& engine_;
    Params params_;
    Figures figures_;
    ZMTimer timers_;
    Machine machine_;
};

} // namespace mw::zm
