/*
 * Runs actions one after another by handing each a callback that starts the next; the callback
 * also keeps the run alive.
 */
#include "game/Screens/Tutorial/TutorialSequence.h"

namespace mw::game {
namespace {

struct Run {
    Tutorial& tutorial;
    std::vector<TutorialAction> actions;
    std::function<void()> onEnd;
    std::size_t next = 0;
};

void advance(const std::shared_ptr<Run>& run) {
    const std::size_t index = run->next++;
    // After action 0 starts, next is 1, so its first resume passes the check below; a second call
    // finds 2 or more and does nothing.
    if (index < run->actions.size()) {
        run->actions[index](run->tutorial, [run, index] {
            // Copied, because the callback that holds this closure may be dropped by the very next action.
            // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
            if (const std::shared_ptr<Run> held = run; held->next == index + 1)
                advance(held);
        });
    } else if (run->onEnd) {
        run->onEnd();
    }
}

} // namespace

// Step names are not carried over, so the joined step has none to go on from.
TutorialStep joined(const std::vector<TutorialStep>& steps) {
    TutorialStep all;
    for (const TutorialStep& step : steps)
        all.actions.insert(all.actions.end(), step.actions.begin(), step.actions.end());
    return all;
}

void runActions(Tutorial& tutorial, std::vector<TutorialAction> actions, std::function<void()> onEnd) {
    advance(std::make_shared<Run>(Run{tutorial, std::move(actions), std::move(onEnd)}));
}

} // namespace mw::game
