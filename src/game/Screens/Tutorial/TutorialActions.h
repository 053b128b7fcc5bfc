/// The vocabulary of a tutorial's script. Each function makes a step; it returns at once unless it says
/// what it waits for. Positions that are absent are the middle of the screen.
#pragma once

#include "game/Screens/Tutorial/TutorialFigures.h"
#include "game/Screens/Tutorial/TutorialSequence.h"

namespace mw::game::TutorialActions {

/// Finds an object of a screen when the step runs. Null, as when the player has left that screen, skips the
/// step.
using Target = std::function<Node*()>;

/// Saves the progress, and is where it goes on.
TutorialStep save(std::string_view stepName);
/// The same in two steps, for going on from somewhere else.
TutorialStep savePoint(std::string_view stepName);
TutorialStep loadPoint(std::string_view stepName);
/// In memory only, until the next save.
TutorialStep setTutorialFlag(std::string_view flagName, bool value = true);

TutorialStep wait(Milliseconds delay);
TutorialStep doFunction(std::function<void(Tutorial&)> action);
/// Runs the steps only if `condition` is false when it is reached.
TutorialStep unless(std::function<bool()> condition, const std::vector<TutorialStep>& steps);
TutorialStep enableGameplay(bool value);
TutorialStep playSound(std::string_view sound);
TutorialStep moveTutorialToFront();
TutorialStep insertDefaultBackKeyListener();

// Each of these waits for the end of the move.
TutorialStep moveSpotlightTo(SpotlightMove move);
/// The move's x and y count from the target, if one is given.
TutorialStep focusSpotlightOn(Target target, SpotlightMove move);
TutorialStep showSpotlight(SpotlightMove move = {.time = 0ms}, bool keepPosition = false);
TutorialStep hideSpotlight(SpotlightMove move = {.time = 250ms}, bool keepPosition = false);

struct CharacterEntrance {
    Guide characterName = Guide::Lily;
    /// Beyond the right edge when absent.
    std::optional<Vec2> from;
    bool showAboveBalloon = false;
    TransitionParams transition{.time = 400ms, .easing = easing::outBack};
    bool useDefaultBackKeyEvent = false;
};

/// Waits for the slide, unless a character is shown already.
TutorialStep showCharacter(CharacterEntrance entrance);
/// Without an x it leaves on the right.
TutorialStep hideCharacter(TransitionParams transition = {.time = 400ms, .easing = easing::inBack});
TutorialStep shakeCharacter();

struct BalloonParams {
    BalloonContents contents;
    std::optional<Vec2> position;
    /// What it starts from.
    Vec2 scale{0.001, 0.001};
    double alpha = 0.5;
    TransitionParams alphaTransition{.time = 100ms, .alpha = 1};
    TransitionParams transition{.time = 200ms, .xScale = 1, .yScale = 1, .easing = easing::outBack};
};

/// Replaces any balloon, and waits for the next tick.
TutorialStep showBalloon(BalloonParams params);
/// The balloon is removed when `transition` ends.
TutorialStep hideBalloon(TransitionParams alphaTransition = {.delay = 200ms, .alpha = 0},
                         TransitionParams transition = {});

TutorialStep addMovingHand(Target from, Target to);
TutorialStep removeHand();

/// An invisible button that takes one tap, and reports it as an interaction with `Tutorial::Props::button`'s
/// touch area.
TutorialStep addWholeScreenButton();
TutorialStep waitForInteractionWith(Target target);
TutorialStep allowInteractionWith(Target target);

struct EventWait {
    zm::SignalPath notificationListener;
    std::function<bool()> shouldSkip;
    std::function<void(const zm::Notification&)> notificationAction;
};

TutorialStep waitForEvent(EventWait event);
/// Until it is cancelled, every such signal calls the action and runs the steps beside the main sequence.
TutorialStep addExtraSequenceListener(zm::SignalPath path, std::function<void(Tutorial&)> notificationAction,
                                      const std::vector<TutorialStep>& actionSequence);
TutorialStep cancelExtraSequenceListener();

struct ComboText {
    BalloonParams balloon;
    std::optional<CharacterEntrance> showTransition;
    std::optional<TransitionParams> hideTransition;
    /// What the balloon stays up for; a tap anywhere when absent.
    std::optional<TutorialStep> waitFor;
};

/// Shows a balloon, perhaps with a character, waits for the player, and lets both leave.
TutorialStep comboShowText(const ComboText& text);

} // namespace mw::game::TutorialActions
