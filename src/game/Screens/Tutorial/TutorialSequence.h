/// The steps that a tutorial is written in, and what runs them.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace mw::game {

class Tutorial;

/// Lets the sequence go on. Only its first call counts.
using Resume = std::function<void()>;

/// Calls `resume` when it is done: at once, or later from a timer, a transition, a signal or a touch.
using TutorialAction = std::function<void(Tutorial&, const Resume& resume)>;

struct TutorialStep {
    std::vector<TutorialAction> actions;
    /// A sequence that was saved under this name goes on after this step.
    std::string stepName;
};

struct TutorialSequence {
    /// Run whenever the sequence begins, wherever it then goes on.
    std::vector<TutorialStep> init;
    std::vector<TutorialStep> steps;
};

using TutorialScript = std::map<std::string, TutorialSequence, std::less<>>;

/// The actions of all the steps, as one.
[[nodiscard]] TutorialStep joined(const std::vector<TutorialStep>& steps);

/// Runs the actions in order, and then `onEnd`. Those between two waits run inside the call that resumed
/// them. The run lives in the `Resume` that its waiting action holds.
void runActions(Tutorial& tutorial, std::vector<TutorialAction> actions, std::function<void()> onEnd = {});

} // namespace mw::game
