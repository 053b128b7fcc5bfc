/*
 * Runs the screen on which a flower vase is planted and cared for. Seeds and watering can each
 * have a tap interaction that leads from the tool to the vase: touching one tool drops the
 * selection of the other, and tapping the vase sends the selected tool there by transition. In the
 * other direction the vase reports back through signals: a reward releases a butterfly, planting
 * slides the seeds off the screen, and a need for help shows a guiding hand. At most one butterfly
 * waits to be collected, and one hand counts as shown.
 */
#include "game/Screens/ContentGarden/ContentGarden.h"

#include "game/Managers/FlowerVaseManager/FlowerVaseManager.h"
#include "game/Managers/Reward/EnergyManager.h"
#include "game/Screens/Common/EnergyCounter.h"
#include "game/Screens/Common/Interstitials.h"
#include "game/Screens/Common/ScreenHeader.h"
#include "game/Screens/Common/TutorialEvents.h"
#include "game/Screens/Common/TutorialStatus.h"
#include "game/Screens/ContentGarden/Butterfly.h"
#include "game/Screens/ContentGarden/GardenStylesheet.h"
#include "game/Screens/ContentGarden/RewardGauge.h"
#include "game/Screens/ContentGarden/VaseDisplay.h"
#include "game/Screens/ContentGarden/WateringCan.h"
#include "game/ZMConfig/ZMAudioConfig.h"
#include "zmlibrary/analytics/ZMAnalytics.h"
#include "zmlibrary/core/ZMEasing.h"
#include "zmlibrary/stage/ZMAudio.h"
#include "zmlibrary/stage/ZMBackKeyListeners.h"
#include "zmlibrary/style/ZMStyle.h"

namespace mw::game {
namespace {

namespace styles = GardenStylesheet;

constexpr int kVaseId = 1;

constexpr Milliseconds kToolFlight = 300ms;
constexpr Milliseconds kSeedsExitTime = 1s;
constexpr Milliseconds kGuideLoop = 1s;
constexpr Milliseconds kGuideFade = 300ms;
constexpr int kGuideFrames = 5;
constexpr int kSways = 3;

// The can's flights to the vase and back share one name. The two sways need a name each because
// they run at the same time.
constexpr std::string_view kCanFlight = "wateringTransition";
constexpr std::string_view kCanSwayX = "wateringTransitionX";
constexpr std::string_view kCanSwayY = "wateringTransitionY";

TransitionParams flightTo(Vec2 place, std::function<void()> onArrival = {}) {
    return {.time = kToolFlight, .x = place.x, .y = place.y, .onComplete = std::move(onArrival)};
}

} // namespace

// The vase kVaseId must exist by now: the reference is bound here and serves for the screen's
// whole life.
ContentGarden::ContentGarden(const GameServices& game, zm::ZMContentStack& stack, zm::Route route)
    : Screen(game, stack, std::move(route)), flowerVase_(*game.flowerVases.getFlowerVase(kVaseId)),
      seedTapInteraction_(game), waterTapInteraction_(game) {
    // The order matters. The header creates what the energy button hangs on, and the vase must
    // stand before seeds and can name it as the destination of their taps.
    addScenery();
    addHeader();
    addVase();
    addSeeds();
    addWateringCan();
}

Node& ContentGarden::backButton() const {
    return *header_->backButton();
}

void ContentGarden::addScenery() {
    const auto [width, height] = game_.screen.size();
    gardenView_ = add<Group>();
    // From here on the view's children count from the middle of the screen, so height / 2 is the
    // bottom edge and negative y lies above the centre.
    gardenView_->setPosition(game_.screen.center());
    gardenView_->insert(game_.style.newTiledImage(
        {.image = styles::image::Wall, .width = width, .height = height, .constrainScale = true}));
    const auto floor = gardenView_->insert(
        game_.style.newTiledImage({.image = styles::image::Floor, .width = width, .constrainScale = true}));
    // The max picks the floor's top edge, and half its height leads on to its centre. On a screen
    // 480 high, a floor of 100 stands on the bottom edge with its top at 140 and its centre at
    // 190. If kFloorTop is greater than 140 it wins, and the floor runs past the bottom edge.
    floor->setY(std::max(styles::kFloorTop, height / 2 - floor->height()) + floor->height() / 2);

    const auto vignette = gardenView_->insert(game_.style.newImage(styles::image::Vignette));
    vignette->setWidth(width);
    vignette->setHeight(height);
    gardenView_->insert(game_.style.newImage(styles::image::MoonWindow))->setY(styles::kMoonWindowY);
}

void ContentGarden::addHeader() {
    // The header leaves two things to this class: the back key, for which onStart registers a
    // listener, and the energy button, which is built below with two states.
    header_ = gameObject_insert(add<ScreenHeader>(game_, game_.energy, game_.popupStack, game_.routes,
                                                  ScreenHeader::Config{.sheet = styles::kSheet,
                                                                       .onBack = [this] { leave(); },
                                                                       .handlesBackKey = false,
                                                                       .energyButton = false}));
    using EnergyButton = zm::ButtonMultiState<bool>;
    // Given a state, answers the builder for the button's look in it. Both looks carry the same
    // action, but in the state false the button is made inactive, so the shop stays shut.
    const auto look = [this](bool opensShop) {
        return [this, opensShop](EnergyButton& button) {
            button.zmbutton().setActive(opensShop);
            const auto face = [this, opensShop] {
                return std::make_shared<EnergyCounter>(
                    game_.style, game_.energy,
                    opensShop ? styles::image::EnergyHolder : styles::image::EmptyEnergyHolder, true);
            };
            return newButtonLook(
                game_, face, [this] { openEnergyShop(game_.audio, game_.popupStack, game_.routes, true); },
                EnergyCounter::kSize);
        };
    };
    energyButton_ = gameObject_insert(header_->add<EnergyButton>(
        game_, EnergyButton::Config{.size = styles::kEnergyTouchArea,
                                    .stateBuilders = {{true, look(true)}, {false, look(false)}},
                                    .initialState = true}));
    energyButton_->setPosition(header_->energyPosition());
}

void ContentGarden::addVase() {
    gardenView_->insert(game_.style.newImage(styles::image::Shadow))
        ->setPosition(styles::kVase + styles::kShadow);
    vaseDisplay_ = gameObject_insert(
        gardenView_->add<VaseDisplay>(game_, game_.flowerVases, game_.tutorial, flowerVase_));
    vaseDisplay_->setPosition(styles::kVase);
    gameObject_insert(gardenView_->add<RewardGauge>(game_, game_.style, game_.i18n, game_.energy,
                                                    game_.flowerVases, flowerVase_))
        ->setPosition(styles::gauge::kPosition);
}

// The place counts from the centre of the screen, so the group's origin must lie there. With an
// inset of 40 by 40 on a screen of 320 by 480, side 1 gives (120, -200) and side -1 gives (-120,
// -200).
Vec2 ContentGarden::addToolHolder(Group& group, double side) const {
    const Vec2 inset = styles::tool::kHolderInset;
    const Vec2 place{side * (game_.screen.screenWidth / 2 - inset.x),
                     inset.y - game_.screen.screenHeight / 2};
    group.insert(game_.style.newImage(styles::image::ItemHolder))->setPosition(place);
    return place;
}

void ContentGarden::addSeeds() {
    // At the view's origin, so that the packet and the vase meet in the same coordinates.
    seedsGroup_ = gardenView_->add<Group>();
    // Seeds are on offer only while the vase is Available; carrySeedsToVase asks for the same
    // state again.
    seedsGroup_->setVisible(flowerVase_.getState() == VaseState::Available);
    // A second touch on the packet deselects it. Clearing the can's selection keeps a tap on the
    // vase from meaning both tools.
    const auto onBeganTouch = [this] {
        seedTapInteraction_.toggleSelection();
        waterTapInteraction_.cleanSelection();
    };
    // addToolHolder inserts the holder's picture while these parameters are built, so before the
    // packet is added, which therefore lies on top.
    const GardenTool::Params packet{.imageStyle = styles::image::Seeds,
                                    .glowImageStyle = styles::image::SeedsGlow,
                                    .latch = addToolHolder(*seedsGroup_, 1),
                                    .onLatch = [this] { seedTapInteraction_.cleanSelection(); },
                                    .onBeganTouch = onBeganTouch};
    marigoldSeeds_ = gameObject_insert(
        seedsGroup_->add<Seeds>(game_, game_.style, game_.tutorial, kFlowerMarigold, packet));

    const auto onVaseTapped = [this] {
        if (game_.tutorial.awaits(tutorialFlags::CompletedGardenSeedTutorial))
            game_.tutorial.interactedWith(&seedTapInteraction_.touchRect());
        carrySeedsToVase();
    };
    seedTapInteraction_.setOrigin({.onDeselect = [this] { marigoldSeeds_->toggleSelect(false); }});
    seedTapInteraction_.setDestination(*vaseDisplay_, Bounds::around({}, styles::kVaseSize),
                                       {.onSelect = onVaseTapped});
    gameObject_insert(seedTapInteraction_);
}

void ContentGarden::addWateringCan() {
    const auto cleanSelection = [this] { waterTapInteraction_.cleanSelection(); };
    const auto onBeganTouch = [this] {
        waterTapInteraction_.toggleSelection();
        seedTapInteraction_.cleanSelection();
    };
    const GardenTool::Params can{.imageStyle = styles::image::WateringCan,
                                 .glowImageStyle = styles::image::WateringCanGlow,
                                 .latch = addToolHolder(*gardenView_, -1) + styles::tool::kCanRest,
                                 .onLatch = cleanSelection,
                                 .onBeganTouch = onBeganTouch};
    wateringCan_ = gameObject_insert(gardenView_->add<WateringCan>(game_, game_.style, game_.audio, can));

    // Deselecting the can does more than deselecting the seeds: it also flies the can home.
    // Touching the seeds while the can is selected thus puts the can back.
    waterTapInteraction_.setOrigin({.onDeselect = [this] {
        wateringCan_->toggleSelect(false);
        carryCanToHolder();
    }});
    // Here a deselected destination clears the whole interaction, which the seeds' interaction
    // does not ask for.
    waterTapInteraction_.setDestination(
        *vaseDisplay_, styles::kPlantArea,
        {.onSelect = [this] { carryCanToVase(); }, .onDeselect = cleanSelection});
    gameObject_insert(waterTapInteraction_);
}

void ContentGarden::onStart() {
    // Goes through the header, so that the key does the same as its back button.
    whileAlive(game_.backKey.insertBackKeyListener([this] { header_->backButtonEvent(); }));
    greetTutorial();
    game_.audio.playSound(sounds::MenuTheme);

    whileAlive(
        game_.flowerVases.events().onReward.connect([this](const VaseReward& reward) { onReward(reward); }));
    whileAlive(vaseDisplay_->onPlanted.connect([this] { slideSeedsAway(); }));
    // The old hand goes first whatever the new state says; a state without a helpType only hides
    // it.
    whileAlive(vaseDisplay_->onHelp.connect([this](const HelpState& help) {
        hideHandGuide();
        if (help.helpType)
            showHandGuide(*help.helpType);
    }));

    game_.analytics.setScreenName("Garden");
    // What the vase paid while the garden was closed has no butterfly.
    game_.energy.resetPendingCredits();
}

// The two flags are asked separately: a player who has started the tutorial but not completed it
// skips the first part, yet still gets the question on the back key at each visit.
void ContentGarden::greetTutorial() {
    if (game_.tutorial.awaits(tutorialFlags::StartedGardenTutorial)) {
        game_.analytics.sendEventHit("Tutorial", "Started Tutorial", "Step 3");
        tellTutorial(game_.notifications, tutorialEvents::StartGardenTutorial);
    }
    if (game_.tutorial.awaits(tutorialFlags::CompletedGardenTutorial)) {
        tellTutorial(game_.notifications, tutorialEvents::EnteredGardenScreen);
        confirmExit_ = game_.backKey.addConfirmExit();
    }
}

void ContentGarden::onStop() {
    // If a butterfly is in the air, its pickup already resets the pending credits. The reset below
    // covers the case that there is none.
    collectButterfly();
    game_.energy.resetPendingCredits();
    removeConfirmExit();
}

void ContentGarden::leave() {
    showInterstitialIfDue(game_, "Garden");
    returnTo(route().config<Config>().returnRoute);
}

void ContentGarden::onReward(const VaseReward& reward) {
    if (reward.id != flowerVase_.id())
        return;
    // Must come before the new butterfly is stored: the old one's callback empties butterfly_ and
    // would otherwise clear the new one.
    collectButterfly();
    // The tutorial waits for a butterfly, whatever the reward came to.
    if (reward.energyAboveMax && !game_.tutorial.isActive())
        return;
    tellTutorial(game_.notifications, tutorialEvents::TutorialGardenSpawnedButterfly);
    // The butterfly is a child of the screen and not of the centred view, so the header's own
    // position is added. With the header at (160, 0) and the energy at (120, 25) in it, the flight
    // ends at (280, 25) plus kLanding.
    const Vec2 landing = header_->position() + header_->energyPosition() + styles::butterfly::kLanding;
    butterfly_ = gameObject_insert(
        add<Butterfly>(game_, game_.energy, Butterfly::Params{landing, [this] { onButterflyCollected(); }}));
}

// Runs as the butterfly sets off for the energy button, not when it arrives. From then on
// butterfly() answers null, while the node flies on in the scene until it removes itself.
void ContentGarden::onButterflyCollected() {
    butterfly_.reset();
    tellTutorial(game_.notifications, tutorialEvents::TutorialGardenTappedButterfly);
    game_.energy.resetPendingCredits();
}

// The pickup empties butterfly_ through its callback, so a second call does nothing.
void ContentGarden::collectButterfly() {
    if (butterfly_)
        butterfly_->pickup(Butterfly::CollectedBy::Automatic);
}

// Expects that no hand is on show; the listener in onStart hides the old one first. A care other
// than Water gets the sliding hand.
void ContentGarden::showHandGuide(Care care) {
    const bool isWater = care == Care::Water;
    const zm::Sheet sheet = game_.style.getSheet(styles::kSheet);
    // Looks up numbered frames by name: for water, handwater01 to handwater05.
    const auto frames = zm::frameIndexesFromImageSheetByFormat(
        *sheet.info, isWater ? "handwater%02d" : "handslide%02d", 1, kGuideFrames);
    const auto guide =
        gardenView_->insert(game_.sheets.newSprite(sheet, {{.frames = frames, .time = kGuideLoop}}));
    // Takes the can's present place, which may be at the vase or on the way. carryCanToHolder
    // moves the hand along once the can is home.
    guide->setPosition(isWater ? wateringCan_->position() + styles::guide::kWatering
                               : vaseDisplay_->position() + styles::guide::kFondle);
    guide->play();
    // handGuide_ and shownHelp_ are set and cleared together. carryCanToHolder relies on this when
    // it asks only shownHelp_ before it moves the hand.
    handGuide_ = guide;
    shownHelp_ = care;
}

// Both members are empty at once, while the node itself fades for another 300 ms. A new hand can
// therefore appear during the fade without being taken for the old one.
void ContentGarden::hideHandGuide() {
    shownHelp_.reset();
    if (const auto guide = std::exchange(handGuide_, {}))
        transitionTo(*guide,
                     {.time = kGuideFade, .alpha = 0, .onComplete = [&node = *guide] { node.removeSelf(); }});
}

// Only moves the packet and latches it to the vase on arrival. The seeds leave the screen later,
// when the vase display signals onPlanted.
void ContentGarden::carrySeedsToVase() {
    if (flowerVase_.getState() == VaseState::Available)
        transitionTo(*marigoldSeeds_,
                     flightTo(vaseDisplay_->position(), [this] { marigoldSeeds_->latchTo(*vaseDisplay_); }),
                     "seedsToVaseTransition");
}

// Moves the whole group, holder and packet, so the packet's own offset is taken off the target.
// With a screen 320 wide, a kSeedsExit of 50 and the latch at 120, the group goes to 210 - 120 =
// 90, which brings the packet's resting place to 210, 50 beyond the right edge.
void ContentGarden::slideSeedsAway() {
    const double exit = game_.screen.screenWidth / 2 + styles::tool::kSeedsExit;
    transitionTo(*seedsGroup_, {.time = kSeedsExitTime,
                                .x = exit - marigoldSeeds_->latch().x,
                                .easing = easing::inSine,
                                .onComplete = [this] { seedsGroup_->setVisible(false); }});
}

// Without a flower there is nothing to water, and the can stays where it is.
void ContentGarden::carryCanToVase() {
    const FlowerInfo* const flower = flowerVase_.getFlowerInfo();
    if (!flower)
        return;
    const Vec2 pouring = vaseDisplay_->position() + styles::tool::kPouring;
    // The can sways for as long as this flower's watering takes. Every flower needs an entry for
    // Water among its cares.
    const Milliseconds time = flower->cares.at(Care::Water).secondsToComplete;
    transitionTo(*wateringCan_, flightTo(pouring, [this, pouring, time] { swayCan(pouring, time); }),
                 kCanFlight);
}

// One sway up or down and back fills the whole time, while kSways sways to the side share it. For
// 3 s, y makes one loop of 3 s and x three loops of 1 s, so they end together and only x needs an
// onComplete.
void ContentGarden::swayCan(Vec2 about, Milliseconds time) {
    const Easing thereAndBack = zm::ZMEasing::loopEasing(easing::inOutSine);
    const Vec2 far = about + styles::tool::kSway;
    const auto goHome = [this, about] {
        // The y sway may still have its last step to go when x completes, so the can is put
        // exactly on its place before it flies off.
        wateringCan_->setPosition(about);
        carryCanToHolder();
    };
    transitionTo(*wateringCan_, {.time = time, .y = far.y, .easing = thereAndBack}, kCanSwayY);
    transitionTo(*wateringCan_,
                 {.time = time / kSways,
                  .x = far.x,
                  .easing = thereAndBack,
                  .iterations = kSways,
                  .onComplete = goHome},
                 kCanSwayX);
}

// Serves both the end of the watering and a deselection in the middle of it, so the can may be
// anywhere when this starts. The latch controls stay off during the flight and come back on in
// settle.
void ContentGarden::carryCanToHolder() {
    wateringCan_->setLatchControlsActive(false);
    // A sway left running would pull the can off its way home, and the x sway would call this
    // method again at its end.
    cancelTransition(kCanSwayX);
    cancelTransition(kCanSwayY);
    const auto settle = [this] {
        wateringCan_->setLatchControlsActive(true);
        wateringCan_->latchTo(wateringCan_->latch());
        wateringCan_->cleanLatches();
        // A guide that appeared while the can was away must not go on pointing at where it was.
        if (shownHelp_ == Care::Water)
            transitionTo(*handGuide_, flightTo(wateringCan_->latch() + styles::guide::kWatering),
                         "guideTransition");
    };
    transitionTo(*wateringCan_, flightTo(wateringCan_->latch(), settle), kCanFlight);
}

} // namespace mw::game
