/*
 * Builds the steps of which tutorial scripts are made. The factories pack their arguments into
 * closures, and the tutorial is touched once runActions hands an action the Tutorial and a Resume.
 * The sequence stands still until that resume is called, either at once, as doFunction does, or
 * later from a timer, a transition, a listener or a reported touch. Steps work together through
 * Tutorial::props, where one puts up a figure that a later one finds and takes away, and through
 * focusOn, which holds a single target.
 */
#include "game/Screens/Tutorial/TutorialActions.h"

#include "game/GameServices.h"
#include "game/Screens/Tutorial/Tutorial.h"
#include "zmlibrary/controls/buttons/ButtonBasic.h"
#include "zmlibrary/stage/ZMAudio.h"

namespace mw::game::TutorialActions {
namespace {

// Default diameters: showing the spotlight closes its hole almost entirely, hiding it opens the
// hole wide.
constexpr double kClosedHole = 0.001;
constexpr double kOpenHole = 1000;
constexpr double kDimming = 0.5;
/// How far beyond the screen's edge a character waits.
constexpr double kWings = 100;
// Touches stay locked for this long after a text and its character have appeared.
constexpr Milliseconds kTimeToRead = 300ms;
constexpr Milliseconds kPauseAfterText = 330ms;

// Wraps one action that must call its resume itself, on every path; otherwise the sequence stops
// there.
TutorialStep waiting(TutorialAction action) {
    return {{std::move(action)}};
}

// The first callback may be empty, but the second may not: calling an empty std::function throws.
std::function<void()> both(std::function<void()> first, std::function<void()> second) {
    return [first = std::move(first), second = std::move(second)] {
        if (first)
            first();
        second();
    };
}

// A node's position is in its parent's coordinates, so the parent has to convert it. Without a
// parent it is taken as it is.
Vec2 positionOf(const Node& target) {
    return target.parent() ? target.parent()->localToContent(target.position()) : target.position();
}

// Goes on when the spotlight has arrived, after the move's own callback.
void moveSpotlight(Tutorial& tutorial, SpotlightMove move, const Resume& resume) {
    move.onComplete = both(std::move(move.onComplete), resume);
    tutorial.props.spotlight->moveTo(std::move(move));
}

// Sizes and alpha are settled when the script is built, but the screen's centre is read when the
// step runs. keepPosition wins over coordinates given in the move. Without it, a move with x = 50
// and no y goes to 50 and the vertical centre.
TutorialStep resizeSpotlight(SpotlightMove move, bool keepPosition, double diameter, double alpha) {
    move.diameterX = move.diameterX.value_or(diameter);
    move.diameterY = move.diameterY.value_or(diameter);
    move.alpha = move.alpha.value_or(alpha);
    return waiting([move, keepPosition](Tutorial& tutorial, const Resume& resume) {
        SpotlightMove placed = move;
        placed.x =
            keepPosition ? std::nullopt : std::optional(move.x.value_or(tutorial.game().screen.centerX));
        placed.y =
            keepPosition ? std::nullopt : std::optional(move.y.value_or(tutorial.game().screen.centerY));
        moveSpotlight(tutorial, std::move(placed), resume);
    });
}

template <class Figure>
void dismiss(std::shared_ptr<Figure>& figure) {
    // The slot is emptied before the figure is removed, and the local pointer keeps the figure
    // alive meanwhile. An empty slot is fine.
    if (const auto leaving = std::exchange(figure, nullptr))
        leaving->removeSelf();
}

/// Lets a figure leave with a transition, which no step waits for.
void seeOff(Tutorial& tutorial, Node& figure, TransitionParams transition) {
    // The callers have already emptied the figure's slot in the props, so its parent keeps it
    // alive until this callback, and a successor can be put up while it leaves.
    transition.onComplete = both(std::move(transition.onComplete), [&figure] { figure.removeSelf(); });
    tutorial.transitionTo(figure, std::move(transition));
}

// The focus goes to the button's touch area because that is the node the button reports when
// tapped; interactedWith compares the two pointers. The cast relies on the step before having
// filled the slot.
TutorialStep waitForTapAnywhere() {
    return joined({addWholeScreenButton(), waiting([](Tutorial& tutorial, const Resume& resume) {
                       tutorial.focusOn(
                           static_cast<zm::ButtonBasic&>(*tutorial.props.button).zmbutton().touchArea(),
                           resume);
                   })});
}

} // namespace

// For actions that finish when they return. An empty function counts as done.
TutorialStep doFunction(std::function<void(Tutorial&)> action) {
    return waiting([action = std::move(action)](Tutorial& tutorial, const Resume& resume) {
        if (action)
            action(tutorial);
        resume();
    });
}

// The condition is asked when the step is reached, not when the script is built. Only the actions
// of the inner steps are kept, so beginSequence can't find their names when it looks for the place
// to resume.
TutorialStep unless(std::function<bool()> condition, const std::vector<TutorialStep>& steps) {
    return waiting([condition = std::move(condition), actions = joined(steps).actions](Tutorial& tutorial,
                                                                                       const Resume& resume) {
        if (condition())
            resume();
        else
            runActions(tutorial, actions, resume);
    });
}

// Both writes the name and carries it. After a restart, with the steps A, save("met"), B,
// beginSequence passes over A and the save itself, then runs B after the sequence's init steps.
TutorialStep save(std::string_view stepName) {
    return {savePoint(stepName).actions, std::string(stepName)};
}

// Writes a name without marking a place, so another step of the same sequence must carry that
// name, such as a loadPoint. If none does, beginSequence skips every step and runs just the init
// ones.
TutorialStep savePoint(std::string_view stepName) {
    return doFunction([name = std::string(stepName)](Tutorial& tutorial) { tutorial.saveProgress(name); });
}

// Does nothing when run; its name is a place to resume after.
TutorialStep loadPoint(std::string_view stepName) {
    return {{}, std::string(stepName)};
}

// Uses noteFlag, not the tutorial's method of the same name, so the file changes only with a later
// save. If the game stops before that, the flag is lost along with the progress, and the steps
// that set it run again.
TutorialStep setTutorialFlag(std::string_view flagName, bool value) {
    return doFunction(
        [name = std::string(flagName), value](Tutorial& tutorial) { tutorial.noteFlag(name, value); });
}

TutorialStep wait(Milliseconds delay) {
    return waiting([delay](Tutorial& tutorial, const Resume& resume) { tutorial.startTimer(delay, resume); });
}

TutorialStep enableGameplay(bool value) {
    return doFunction([value](Tutorial& tutorial) { tutorial.enableGameplay = value; });
}

TutorialStep playSound(std::string_view sound) {
    return doFunction(
        [name = std::string(sound)](Tutorial& tutorial) { tutorial.game().audio.playSound(name); });
}

TutorialStep moveTutorialToFront() {
    return doFunction(&Tutorial::toFront);
}

TutorialStep insertDefaultBackKeyListener() {
    return doFunction(&Tutorial::insertDefaultBackKeyListener);
}

TutorialStep moveSpotlightTo(SpotlightMove move) {
    return waiting([move = std::move(move)](Tutorial& tutorial, const Resume& resume) {
        moveSpotlight(tutorial, move, resume);
    });
}

// The target is looked up when the step runs, as its node may not exist earlier. The move's x and
// y are offsets from it: a node at (200, 300) with x = 10 gives (210, 300). Without a target
// function they count from zero, giving (10, 0).
TutorialStep focusSpotlightOn(Target target, SpotlightMove move) {
    return waiting(
        [target = std::move(target), move = std::move(move)](Tutorial& tutorial, const Resume& resume) {
            const Node* const node = target ? target() : nullptr;
            // A target that can't be found skips the move, including its callback, instead of
            // holding up the sequence.
            if (target && !node)
                return resume();
            const Vec2 origin = node ? positionOf(*node) : Vec2{};
            SpotlightMove placed = move;
            placed.x = origin.x + move.x.value_or(0);
            placed.y = origin.y + move.y.value_or(0);
            moveSpotlight(tutorial, std::move(placed), resume);
        });
}

TutorialStep showSpotlight(SpotlightMove move, bool keepPosition) {
    return resizeSpotlight(std::move(move), keepPosition, kClosedHole, kDimming);
}

// The spotlight stays in the props, wide open and without dimming, so a later showSpotlight can
// close it again.
TutorialStep hideSpotlight(SpotlightMove move, bool keepPosition) {
    return resizeSpotlight(std::move(move), keepPosition, kOpenHole, 0);
}

TutorialStep showCharacter(CharacterEntrance entrance) {
    return waiting([entrance = std::move(entrance)](Tutorial& tutorial, const Resume& resume) {
        std::shared_ptr<TutorialCharacter>& character = tutorial.props.character;
        // A character who is already there stays, and the whole entrance is passed over, even
        // under another name.
        if (character)
            return resume();
        const zm::ZMScreenDimensions& screen = tutorial.game().screen;
        character = tutorial.add<TutorialCharacter>(tutorial.game(), tutorial.game().characters,
                                                    entrance.characterName);
        character->setPosition(entrance.from.value_or(Vec2{screen.screenRight + kWings, screen.centerY}));
        character->showAboveBalloon = entrance.showAboveBalloon;

        TransitionParams slide = entrance.transition;
        slide.x = slide.x.value_or(screen.centerX);
        slide.onComplete = both(std::move(slide.onComplete),
                                [&tutorial, takesBackKey = entrance.useDefaultBackKeyEvent, resume] {
                                    // Inserted before the sequence goes on, so the back key
                                    // already works in the next step. The next reported
                                    // interaction drops it.
                                    if (takesBackKey)
                                        tutorial.insertDefaultBackKeyListener();
                                    resume();
                                });
        tutorial.transitionTo(*character, std::move(slide));
    });
}

// The slot is free at once and the slide is not waited for, so a showCharacter straight after this
// brings in a new figure.
TutorialStep hideCharacter(TransitionParams transition) {
    return doFunction([transition = std::move(transition)](Tutorial& tutorial) {
        TransitionParams slide = transition;
        slide.x = slide.x.value_or(tutorial.game().screen.screenRight + kWings);
        if (const auto character = std::exchange(tutorial.props.character, nullptr))
            seeOff(tutorial, *character, std::move(slide));
    });
}

TutorialStep shakeCharacter() {
    return doFunction([](Tutorial& tutorial) {
        if (tutorial.props.character)
            tutorial.props.character->shake();
    });
}

TutorialStep showBalloon(BalloonParams params) {
    const auto show = [params = std::move(params)](Tutorial& tutorial) {
        std::shared_ptr<Group>& balloon = tutorial.props.balloon;
        // Only one balloon stands at a time; the old one goes without a transition.
        dismiss(balloon);
        balloon = tutorial.insert(newTutorialBalloon(tutorial.game(), params.contents));
        balloon->setPosition(params.position.value_or(tutorial.game().screen.center()));
        balloon->setScale(params.scale.x, params.scale.y);
        balloon->setAlpha(params.alpha);
        // The new balloon was inserted after the character, who must come to the front again to
        // stay above it.
        if (const auto& character = tutorial.props.character; character && character->showAboveBalloon)
            character->toFront();
        tutorial.transitionTo(*balloon, params.alphaTransition);
        tutorial.transitionTo(*balloon, params.transition);
    };
    // Neither transition is waited for, just a timer of zero length.
    return joined({doFunction(show), wait(0ms)});
}

TutorialStep hideBalloon(TransitionParams alphaTransition, TransitionParams transition) {
    return doFunction(
        [fade = std::move(alphaTransition), transition = std::move(transition)](Tutorial& tutorial) {
            if (const auto balloon = std::exchange(tutorial.props.balloon, nullptr)) {
                tutorial.transitionTo(*balloon, fade);
                // The end of this transition removes the balloon, even if the fade is still
                // running.
                seeOff(tutorial, *balloon, transition);
            }
        });
}

TutorialStep addMovingHand(Target from, Target to) {
    return doFunction([from = std::move(from), to = std::move(to)](Tutorial& tutorial) {
        const Node* const first = from();
        const Node* const last = to();
        // If either end is missing, a hand that is already there stays as it was.
        if (!first || !last)
            return;
        dismiss(tutorial.props.hand);
        tutorial.props.hand =
            tutorial.add<TutorialHand>(tutorial.game(), positionOf(*first), positionOf(*last));
        tutorial.props.hand->gameObject_start();
    });
}

TutorialStep removeHand() {
    return doFunction([](Tutorial& tutorial) { dismiss(tutorial.props.hand); });
}

TutorialStep addWholeScreenButton() {
    return doFunction([](Tutorial& tutorial) {
        // Looks the button up in the props when tapped. It is made inactive before the report,
        // because the report may resume the sequence and run further steps within this call. The
        // button stays in its slot until another replaces it.
        const auto release = [&tutorial] {
            zm::ZMButton& button = static_cast<zm::ButtonBasic&>(*tutorial.props.button).zmbutton();
            button.setActive(false);
            tutorial.interactedWith(&button.touchArea());
        };
        const auto [width, height] = tutorial.game().screen.size();
        dismiss(tutorial.props.button);
        const auto button = tutorial.add<zm::ButtonBasic>(
            tutorial.game(), zm::ButtonBasic::Config{.contents = [] { return std::make_shared<Group>(); },
                                                     .size = Size{2 * width, 2 * height},
                                                     .action = {release}});
        tutorial.props.button = button;
    });
}

// The tutorial holds the resume until interactedWith reports this node. Without a node there would
// be nothing to report, so the sequence goes on.
TutorialStep waitForInteractionWith(Target target) {
    return waiting([target = std::move(target)](Tutorial& tutorial, const Resume& resume) {
        if (Node* const node = target())
            tutorial.focusOn(*node, resume);
        else
            resume();
    });
}

// Passes touches to the node without waiting for them. The next focusOn replaces it, as there is
// one focus.
TutorialStep allowInteractionWith(Target target) {
    return doFunction([target = std::move(target)](Tutorial& tutorial) {
        if (Node* const node = target())
            tutorial.focusOn(*node);
    });
}

TutorialStep waitForEvent(EventWait event) {
    return waiting([event = std::move(event)](Tutorial& tutorial, const Resume& resume) {
        // Asked on arrival, for an event that may no longer be needed or may never come.
        if (event.shouldSkip && event.shouldSkip())
            return resume();
        tutorial.props.notificationListener = tutorial.game().notifications.registerListener(
            event.notificationListener,
            [&tutorial, action = event.notificationAction, resume](const zm::Notification& sent) {
                // Given up before the sequence goes on, because the next step may be another
                // waitForEvent that fills the same slot.
                tutorial.props.notificationListener.reset();
                if (action)
                    action(sent);
                resume();
            });
    });
}

// Runs a side sequence next to the main one, which goes on at once. The listener is not dropped
// after it fires, so every notification starts the side steps again until it is cancelled or
// replaced.
TutorialStep addExtraSequenceListener(zm::SignalPath path, std::function<void(Tutorial&)> notificationAction,
                                      const std::vector<TutorialStep>& actionSequence) {
    const TutorialStep side = joined({doFunction(std::move(notificationAction)), joined(actionSequence)});
    return doFunction([path = std::move(path), side](Tutorial& tutorial) {
        tutorial.props.extraNotificationListener = tutorial.game().notifications.registerListener(
            path, [&tutorial, side] { runActions(tutorial, side.actions); });
    });
}

TutorialStep cancelExtraSequenceListener() {
    return doFunction([](Tutorial& tutorial) { tutorial.props.extraNotificationListener.reset(); });
}

// Shows a text, waits for the player and clears it away. An absent transition leaves an empty
// step, which adds no action.
TutorialStep comboShowText(const ComboText& text) {
    // The lock keeps a hasty tap from closing a text unread. showCharacter ends with its slide, so
    // an entrance of 500ms keeps touches locked for about 800ms. The character and the balloon
    // then leave together, since neither hiding step waits.
    return joined({
        doFunction([](Tutorial& tutorial) { tutorial.game().touchLocker.lockGlobalTouch(tutorial); }),
        showBalloon(text.balloon),
        text.showTransition ? showCharacter(*text.showTransition) : TutorialStep{},
        wait(kTimeToRead),
        doFunction(&zm::ZMTouchLocker::unlockTouch),
        text.waitFor.value_or(waitForTapAnywhere()),
        text.hideTransition ? hideCharacter(*text.hideTransition) : TutorialStep{},
        hideBalloon(),
        wait(kPauseAfterText),
    });
}

} // namespace mw::game::TutorialActions
