/*
 * Lays out the first-run tutorial as data: five lessons, each a list of steps, joined end to end
 * in one sequence. Building it changes nothing in the game; closures in the steps look for the
 * garden when they run, and cope with its absence. The saves inside the lessons decide where a
 * later start goes on. The lessons share one flag, telling whether this run has already been in
 * the garden, so that a wait for entering it is kept or skipped.
 */
#include "game/Screens/Tutorial/TutorialConfig.h"

#include "game/Managers/FlowerVaseManager/FlowerVase.h"
#include "game/Screens/Common/TutorialEvents.h"
#include "game/Screens/Common/TutorialStatus.h"
#include "game/Screens/ContentGarden/ContentGarden.h"
#include "game/Screens/MainStack.h"
#include "game/Screens/Tutorial/Tutorial.h"
#include "game/Screens/Tutorial/TutorialActions.h"
#include "zmlibrary/analytics/ZMAnalytics.h"
#include "zmlibrary/stage/ZMBackKeyListeners.h"

namespace mw::game {
namespace {

using namespace TutorialActions;
namespace events = tutorialEvents;
namespace flags = tutorialFlags;

constexpr const char* kBackLock = "tutorialBackLock";
// savePoint and loadPoint must agree on this name, because a later start uses it to find the step
// to go on after.
constexpr std::string_view kWateredSavePoint = "CompletedGardenWaterTutorial";
constexpr double kBalloonHeight = 120;

/// From the screen's bottom left corner. The cat sits right of the wardrobe's tabs, which a tablet's short
/// screen brings down to his height.
constexpr Vec2 kCinnamonPlace{110, -135};
constexpr Vec2 kLilyPlace{80, -120};
constexpr double kWingsX = -100;

Node& marigoldSeeds(ContentGarden& garden) {
    return garden.marigoldSeeds();
}

Node& vaseTapArea(ContentGarden& garden) {
    return garden.seedTapInteraction().touchRect();
}

// A lesson whose result is already there, as it is after a badly timed kill, would wait for ever.

bool isPlanted(ContentGarden& garden) {
    // Every state but Available counts as planted, a producing flower included, so a resumed
    // lesson does not ask for the seeds again.
    return garden.flowerVase().getState() != VaseState::Available;
}

bool isPlantReady(ContentGarden& garden) {
    return isPlanted(garden) && garden.flowerVase().remainingSeconds().has_value();
}

bool hasButterfly(ContentGarden& garden) {
    return garden.butterfly() != nullptr;
}

// A flower that pays already sends its next butterfly only a whole cycle later, which a returning player
// would wait out with nothing to touch.
bool paysWithoutButterfly(ContentGarden& garden) {
    return garden.flowerVase().getState() == VaseState::Producing && !hasButterfly(garden);
}

class IntroSequence {
public:
    explicit IntroSequence(const GameServices& game) : game_(game) {}

    [[nodiscard]] TutorialSequence build() const {
        // Init runs at each start, so gameplay is enabled even when the sequence goes on after the
        // steps that would enable it.
        TutorialSequence sequence{.init = {enableGameplay(true)}};
        for (const auto& lesson : {wardrobe(), planting(), watering(), butterfly(), closingWords()})
            sequence.steps.insert(sequence.steps.end(), lesson.begin(), lesson.end());
        return sequence;
    }

private:
    using Steps = std::vector<TutorialStep>;

    [[nodiscard]] Steps wardrobe() const {
        zm::ZMBackKeyListeners& backKey = game_.backKey;
        CharacterEntrance cinnamon = entrance(Guide::Cinnamon, kCinnamonPlace);
        cinnamon.showAboveBalloon = true;
        cinnamon.useDefaultBackKeyEvent = true;
        // Ends the lock that the second step takes: the back key is held from the player's arrival
        // until the cat has slid in.
        cinnamon.transition.onComplete = [&backKey] { backKey.unlock(kBackLock); };
        return {
            waitFor(events::EnteredCharacterCustomization),
            doFunction([&backKey](Tutorial&) { backKey.lock(kBackLock); }),
            showSpotlight(),
            comboShowText({balloon("TutorialCharacterCustomizationLabel"), cinnamon, exit()}),
            hideSpotlight(),
            waitFor(events::CreatedCharacter),
            setTutorialFlag(flags::CompletedCharacterTutorial),
            save(flags::CompletedCharacterTutorial),
        };
    }

    [[nodiscard]] Steps planting() const {
        // The garden is noted before the second save. In the same run, watering() then does not
        // wait for an entry that has already happened; a later start goes on after that save,
        // finds the flag false and waits.
        return {
            waitFor(events::StartGardenTutorial),
            setTutorialFlag(flags::StartedGardenTutorial),
            save(flags::StartedGardenTutorial),
            waitFor(events::EnteredGardenScreen),
            enableGameplay(false),
            hideButtons(),
            showSpotlight(),
            showLily(),
            unless(ask(isPlanted), {pointAt(marigoldSeeds, {100, 100}, "TutorialGardenLabel1"),
                                    pointAt(vaseTapArea, {180, 220}, "TutorialGardenLabel2")}),
            setTutorialFlag(flags::CompletedGardenSeedTutorial),
            noteBeingInGarden(),
            save(flags::CompletedGardenSeedTutorial),
        };
    }

    [[nodiscard]] Steps watering() const {
        // The garden is noted again for a run that began at this lesson and so missed the note in
        // planting(); without it closingWords() would wait for a second entry. After savePoint, a
        // restart goes on behind loadPoint, at the end of butterfly().
        return {
            waitForGardenAfterRestart(),
            hideButtons(),
            hideSpotlight(),
            enableGameplay(true),
            showLily(),
            say("TutorialGardenLabel3", waitFor(events::TutorialGardenPlantReady, ask(isPlantReady))),
            noteBeingInGarden(),
            savePoint(kWateredSavePoint),
        };
    }

    /// Not repeated after a restart.
    [[nodiscard]] Steps butterfly() const {
        // Used both ways round: a butterfly already there ends the wait for its coming, and one
        // already gone ends the wait for the tap.
        const std::function<bool()> butterflyWaits = ask(hasButterfly);
        // Asked once, as the lesson begins: the butterfly that it waits for makes the flower one that pays.
        const auto passedOver = std::make_shared<bool>(false);
        const std::function<bool()> paysAlready = ask(paysWithoutButterfly);
        // The steps share the answer through the pointer, which outlives this call. Producing
        // without a butterfly gives true, and both `unless` steps fall away.
        const std::function<bool()> isPassedOver = [passedOver] { return *passedOver; };
        return {
            hideCharacter(exit()),
            doFunction([passedOver, paysAlready](Tutorial&) { *passedOver = paysAlready(); }),
            unless(isPassedOver,
                   {enableGameplay(false), waitFor(events::TutorialGardenSpawnedButterfly, butterflyWaits),
                    showLily(), enableGameplay(true)}),
            inGarden([](ContentGarden& garden) {
                // Brings back the button that hideButtons() hid, but in state false until
                // closingWords() sets it to true.
                garden.energyButton().setState(false);
                garden.energyButton().setVisible(true);
            }),
            unless(isPassedOver, {say("TutorialGardenLabel4", waitFor(events::TutorialGardenTappedButterfly,
                                                                      std::not_fn(butterflyWaits)))}),
            loadPoint(kWateredSavePoint),
        };
    }

    [[nodiscard]] Steps closingWords() const {
        return {
            waitForGardenAfterRestart(),
            showLily(),
            insertDefaultBackKeyListener(),
            comboShowText({balloon("TutorialGardenLabel5")}),
            hideCharacter(exit()),
            inGarden([](ContentGarden& garden) {
                garden.backButton().setVisible(true);
                garden.energyButton().setState(true);
                garden.removeConfirmExit();
            }),
            doFunction([](Tutorial& tutorial) {
                // Sent before the save, so that later starts, which go on after it, do not send it
                // again.
                tutorial.game().analytics.sendEventHit("Tutorial", "Completed Tutorial", "Garden");
            }),
            // Every later start goes on from here, and so sets the last flag again.
            save(flags::CompletedGardenTutorial),
            setTutorialFlag(flags::CompletedGardenTutorial),
        };
    }

    static TutorialStep waitFor(std::string_view event, std::function<bool()> shouldSkip = {}) {
        return waitForEvent({tutorialSignal(event), std::move(shouldSkip)});
    }

    [[nodiscard]] TutorialStep noteBeingInGarden() const {
        return doFunction([inGarden = inGarden_](Tutorial&) { *inGarden = true; });
    }

    [[nodiscard]] TutorialStep waitForGardenAfterRestart() const {
        return waitFor(events::EnteredGardenScreen, [inGarden = inGarden_] { return *inGarden; });
    }

    /// Null when the player has left it.
    static ContentGarden* garden(const GameServices& game) {
        return dynamic_cast<ContentGarden*>(game.mainStack.peekContent(1));
    }

    // Takes a plain function, so an action cannot capture anything and gets just the garden found
    // when the step runs. With no garden the step does nothing.
    static TutorialStep inGarden(void (*action)(ContentGarden&)) {
        return doFunction([action](Tutorial& tutorial) {
            if (ContentGarden* const shown = garden(tutorial.game()))
                action(*shown);
        });
    }

    // With no garden the answer is false, so waits stay waits and `unless` runs its steps. The
    // `std::not_fn` in butterfly() turns that into true, and the wait for the tap is skipped.
    [[nodiscard]] std::function<bool()> ask(bool (*question)(ContentGarden&)) const {
        return [&game = game_, question] { return garden(game) && question(*garden(game)); };
    }

    static TutorialStep hideButtons() {
        return inGarden([](ContentGarden& garden) {
            garden.backButton().setVisible(false);
            garden.energyButton().setVisible(false);
        });
    }

    // Moves the hole over the part, then keeps the balloon up until the player touches that part.
    // The move names no x or y, so the hole centres on the target.
    [[nodiscard]] TutorialStep pointAt(Node& (*part)(ContentGarden&), Size hole, const char* textKey) const {
        const Target target = [&game = game_, part] { return garden(game) ? &part(*garden(game)) : nullptr; };
        return joined({focusSpotlightOn(target, {.time = 400ms,
                                                 .diameterX = hole.width,
                                                 .diameterY = hole.height,
                                                 .transition = easing::inOutSine}),
                       say(textKey, waitForInteractionWith(target))});
    }

    // The box is centred on its position, so it rests on the bottom edge: with a screenBottom of
    // 768 the centre is at 708 and the box covers 648 to 768.
    [[nodiscard]] BalloonParams balloon(const char* textKey) const {
        return {.contents = {.text = textKey, .height = kBalloonHeight},
                .position = Vec2{game_.screen.centerX, game_.screen.screenBottom - kBalloonHeight / 2}};
    }

    [[nodiscard]] TutorialStep say(const char* textKey, TutorialStep until) const {
        return comboShowText({.balloon = balloon(textKey), .waitFor = std::move(until)});
    }

    // Just x is animated, so the guide slides in level. With screenLeft 0 and screenBottom 768,
    // Lily starts at (-100, 648), waits 400 ms and reaches x 80 after another 400 ms.
    [[nodiscard]] CharacterEntrance entrance(Guide guide, Vec2 place) const {
        const zm::ZMScreenDimensions& screen = game_.screen;
        return {
            .characterName = guide,
            .from = Vec2{screen.screenLeft + kWingsX, screen.screenBottom + place.y},
            .transition = {
                .time = 400ms, .delay = 400ms, .x = screen.screenLeft + place.x, .easing = easing::outQuad}};
    }

    [[nodiscard]] TutorialStep showLily() const { return showCharacter(entrance(Guide::Lily, kLilyPlace)); }

    // Names an x because hideCharacter would otherwise leave on the right, while the guides come
    // in from the left.
    [[nodiscard]] TransitionParams exit() const {
        return {.time = 400ms, .x = game_.screen.screenLeft + kWingsX, .easing = easing::inBack};
    }

    const GameServices& game_;
    /// False after every start, until the sequence itself has been in the garden.
    std::shared_ptr<bool> inGarden_ = std::make_shared<bool>(false);
};

} // namespace

// The builder is a temporary that ends with this statement, so its steps capture the services and
// the shared flag, not `this`. The services must outlive the script.
TutorialScript tutorialConfig(const GameServices& game) {
    return {{std::string(Tutorial::kFirstSequence), IntroSequence(game).build()}};
}

} // namespace mw::game
