/*
 * Builds the star screening and decides what follows each vote. The star list is settled before
 * anything is drawn, from the route's stars or the defaults, with the remote tuning laid over
 * them. Touches go through selectIndex, which keeps the lit stars, the label and the confirm
 * button in step with selectedIndex_. Confirming closes the popup and then runs the action of the
 * chosen star, either a prompt or a plain function; putting off just notifies, closes and sends a
 * hit.
 */
#include "zmlibrary/services/ZMContents/ZMContentScreening.h"

#include "base/Json.h"
#include "engine/time/WallClock.h"
#include "zmlibrary/analytics/ZMAnalytics.h"
#include "zmlibrary/core/ZMBuildSettingsInfo.h"
#include "zmlibrary/services/prompts/ZMInteractionManager.h"
#include "zmlibrary/services/prompts/ZMRate.h"
#include "zmlibrary/style/ZMStyle.h"

namespace mw::zm {
namespace {

using Screening = ZMContentScreening;
using StarAction = decltype(StarParams::action);

// The title's width comes from one of these two: a fixed 200 on the plain image, or the styled
// box's width less 30, so that a box 320 wide leaves 290.
constexpr double kTitleWidthOnImage = 200;
constexpr double kTitleMarginsInStyledBox = 30;

std::vector<StarParams> defaultStars(const LibraryServices& services) {
    const InteractionAction thank = Screening::thankAction(services);
    return {{"ZMFeedback Star1 Label", thank},
            {"ZMFeedback Star2 Label", thank},
            {"ZMFeedback Star3 Label", thank},
            {"ZMFeedback Star4 Label", Screening::rateAction()},
            {"ZMFeedback Star5 Label", Screening::rateAction()}};
}

// Turns a remote action name into an action. A remote "rateAction" keeps the rating stylesheet
// found among the stars in hand, so renaming an action does not lose the styling the caller gave.
// The fallback holds the services by reference and needs them to outlive the star.
StarAction actionNamed(const LibraryServices& services, const std::string& name,
                       const std::vector<StarParams>& inHand) {
    if (name == "rateAction")
        return Screening::rateAction(Screening::ratingStylesheetOf(inHand));
    if (name == "thankAction")
        return Screening::thankAction(services);
    return [&services] { ZMRate::rateAndNotify(services); };
}

/// A remote star beyond those in hand is completed from the last of them.
std::vector<StarParams> starsFor(const LibraryServices& services, const PromptParams& params,
                                 const Screening::Tuning& tuning) {
    // Cannot be empty, as the defaults fill in for an empty list; the size less one below relies
    // on that.
    std::vector<StarParams> inHand = params.stars.empty() ? defaultStars(services) : params.stars;
    std::vector<StarParams> tuned;
    for (const auto& [label, action] : tuning.starsConfig) {
        // The remote list sets how many stars there are. With five in hand and seven remote
        // entries, the sixth and seventh both use index 4; with three remote entries, three stars
        // remain.
        const StarParams& given = inHand[std::min(tuned.size(), inHand.size() - 1)];
        // Label and action fall back separately, so a remote entry may change one and keep the
        // other.
        tuned.push_back(
            {label.value_or(given.label), action ? actionNamed(services, *action, inHand) : given.action});
    }
    return tuned.empty() ? inHand : tuned;
}

// A prompt gets the screening's stack if its action asks for that, and null otherwise. An empty
// function is skipped, since calling one would throw.
void run(const LibraryServices& services, const StarAction& action, ZMContentStack& screeningStack) {
    if (const auto* const prompt = std::get_if<InteractionAction>(&action))
        runPrompt(services.modules, prompt->config,
                  prompt->params.completedBy(
                      {.contentStack = prompt->passContentStack ? &screeningStack : nullptr}));
    else if (const auto& function = std::get<std::function<void()>>(action))
        function();
}

} // namespace

Screening::Tuning ZMContentScreening::Tuning::read(const Json& table) {
    Tuning tuning{.message = textAt(table, "message").value_or("")};
    // An entry that is not an object is skipped and takes no place, so those after it move up by
    // one. An empty object does take a place and leaves that star as it was.
    for (const Json& star : member(table, "starsConfig"))
        if (star.is_object())
            tuning.starsConfig.push_back({textAt(star, "label"), textAt(star, "action")});
    return tuning;
}

// Passing the stack on lets the rating box be given the same stack the screening was on.
InteractionAction ZMContentScreening::rateAction(StylesheetRef<RatingStylesheet> stylesheet) {
    return {.config = std::string(prompts::kRating),
            .params = {.ratingStylesheet = std::move(stylesheet), .errorAlert = ErrorAlert::cannotRate()},
            .passContentStack = true};
}

// Confirming and cancelling the thanks share one callback, so kRefusedFeedback is notified either
// way. The callback refers to the services and must not outlive them.
InteractionAction ZMContentScreening::thankAction(const LibraryServices& services) {
    const auto thanked = [&services] {
        services.interactions.notificationCenter().notify(promptEvents::kRefusedFeedback);
    };
    // An empty name is passed on as it is instead of being looked up as a translation key.
    const std::string& appName = services.build.appName;
    const FeedbackDialogue thanks{
        .title = "ZMFeedback Default Thanks Dialogue Title",
        .message = "ZMFeedback Default Thanks Dialogue Message",
        .messageOptions = {.values = {{"appName", appName.empty() ? appName : services.i18n.t(appName)}}},
        .actions = {{"ZMFeedback Default Thanks Dialogue Confirm", thanked}},
        .cancel = thanked};
    return {.config = std::string(prompts::kFeedbackDialogue), .params = {.dialogue = thanks}};
}

// Passes over stars with a plain function, with another prompt, or with a rating prompt whose
// stylesheet is unset (monostate). If none is left, the result is an unset reference.
StylesheetRef<RatingStylesheet> ZMContentScreening::ratingStylesheetOf(const std::vector<StarParams>& stars) {
    for (const StarParams& star : stars)
        if (const auto* const action = std::get_if<InteractionAction>(&star.action);
            action && action->config == prompts::kRating &&
            !std::holds_alternative<std::monostate>(action->params.ratingStylesheet))
            return action->params.ratingStylesheet;
    return {};
}

ZMContentScreening::ZMContentScreening(const LibraryServices& services, ZMContentStack& stack, Route route,
                                       const Tuning& tuning)
    : ZMContentScreening(services, stack, route, tuning,
                         resolve(services, route.config<Config>().screeningStylesheet)) {}

// The star list is initialised before the body runs, because addStars takes the number of stars
// from it.
ZMContentScreening::ZMContentScreening(const LibraryServices& services, ZMContentStack& stack,
                                       const Route& route, const Tuning& tuning,
                                       const ScreeningStylesheet& stylesheet)
    : BoxPopup(services, stack, route, stylesheet),
      starsParams_(starsFor(services, route.config<Config>(), tuning)) {
    // The remote message wins over the route's title, and the default key serves when both are
    // empty.
    const std::string& title = tuning.message.empty() ? route.config<Config>().title : tuning.message;
    addBoxAndTitle(title.empty() ? "ZMFeedback Default Title" : title, stylesheet);
    addStars(stylesheet);
    addButtons(stylesheet);
}

// Draws either the styled box or the "box_rating" image, and the same choice decides the width the
// title may take.
void ZMContentScreening::addBoxAndTitle(const std::string& titleKey, const ScreeningStylesheet& stylesheet) {
    const ZMStyle& style = services().style;
    const auto& styled = stylesheet.boxParams;
    if (styled)
        boxGroup().insert(style.newBox({.style = styled->style,
                                        .x = 0,
                                        .y = 0,
                                        .width = styled->size.width,
                                        .height = styled->size.height}));
    else
        boxGroup().insert(style.newImage({"box_rating", stylesheet.imageSheet}));
    addText(stylesheet.title, services().i18n.t(titleKey), stylesheet.titlePosition,
            styled ? styled->size.width - kTitleMarginsInStyledBox : kTitleWidthOnImage);
}

// Fills stars_ in the order of starsParams_, so that one index serves both the image and its label
// and action. All stars start unlit.
void ZMContentScreening::addStars(const ScreeningStylesheet& stylesheet) {
    const auto row = boxGroup().add<Group>();
    row->setAnchorChildren(true);
    row->setPosition(stylesheet.starsPosition);
    for (std::size_t index = 0; index < starsParams_.size(); ++index) {
        const auto star = row->insert(
            services().style.newStateImage({.imageSheet = stylesheet.imageSheet,
                                            .states = {{true, "ratingstar_on"}, {false, "ratingstar_off"}},
                                            .initialState = false}));
        // With an offset of 40 across, the third star, at index 2, lands at 80.
        star->setPosition(stylesheet.starOffset * static_cast<double>(index));
        // Every phase selects, so the stars follow a sliding finger.
        star->onTouch([this, index](const TouchEvent&) {
                // selectIndex takes a count and not a position: touching the star at index 2
                // selects 3.
                selectIndex(index + 1);
                return true;
            })
            .detach();
        stars_.push_back(star);
    }
    starText_ = addText(stylesheet.starsText, "", stylesheet.starsTextPosition);
}

// The button for later and the back key share one handler. The confirm button has two looks, keyed
// by whether there is a vote, and the one for no vote has an empty action, so confirm is reached
// from the other.
void ZMContentScreening::addButtons(const ScreeningStylesheet& stylesheet) {
    const auto later = [this] { putOff(); };
    boxGroup().insert(newButton(stylesheet.later, services().i18n.t("ZMFeedback Later"), later));
    setBackKeyAction(withSound(later));

    const auto look = [this](const ButtonOld::Style& style, ButtonAction action) {
        return [this, style, action](ButtonMultiState<bool>&) {
            return std::make_shared<ButtonBaseOld>(
                services(), ButtonOld::Config{.style = style,
                                              .label = services().i18n.t("ZMFeedback Vote"),
                                              .action = {.onReleaseInBounds = action}});
        };
    };
    const ButtonOld::Style& enabled = stylesheet.confirm.style;
    // The enabled look gives the size for both states: its own size if set, otherwise that of its
    // image, and zero if neither is known.
    const auto size = enabled.size
                          ? enabled.size
                          : services().style.getImageSize({enabled.defaultImage, enabled.imageSheet});
    confirmButton_ = gameObject_insert(boxGroup().add<ButtonMultiState<bool>>(
        services(), ButtonMultiState<bool>::Config{
                        .size = size.value_or(Size{}),
                        .stateBuilders = {{false, look(stylesheet.confirmDisabled, {})},
                                          {true, look(enabled, withSound([this] { confirm(); }))}}}));
    confirmButton_->setPosition(stylesheet.confirm.position);
}

// Takes the number of stars to light, capped at the number on show; 0 clears them. For 3 out of 5,
// the stars at indexes 0 to 2 light up and the label comes from index 2.
void ZMContentScreening::selectIndex(std::size_t index) {
    selectedIndex_ = std::min(index, stars_.size());
    for (std::size_t star = 0; star < stars_.size(); ++star)
        stars_[star]->setImageState(star < selectedIndex_);
    const bool hasVote = selectedIndex_ > 0;
    // Guards the lookup below: with no vote, 0 - 1 would wrap round to a huge index.
    if (hasVote)
        starText_->setText(services().i18n.t(starsParams_[selectedIndex_ - 1].label));
    // A sliding finger calls this over and over, so the state is set when it changes and not on
    // every touch.
    if (confirmButton_->currentState() != hasVote)
        confirmButton_->setState(hasVote);
}

void ZMContentScreening::putOff() {
    services().interactions.notificationCenter().notify(promptEvents::kCancelFeedback);
    finish();
    services().analytics.sendEventHit("ZM-General", "Feedback", "Later");
}

// Needs a vote, because it looks up selectedIndex_ - 1. The confirm button's state guarantees
// that: its action belongs to the look shown when at least one star is selected.
void ZMContentScreening::confirm() {
    services().interactions.notificationCenter().notify(promptEvents::kAcceptedFeedback);
    services().analytics.sendEventHit("ZM-General", "Feedback", "Confirm", selectedIndex_);
    // The action is copied into the callback, which finish is handed to run later. A vote of 4
    // takes the action at index 3.
    finish([this, action = starsParams_[selectedIndex_ - 1].action] {
        run(services(), action, contentStack());
    });
}

void ZMContentScreening::onStart() {
    BoxPopup::onStart();
    // Starts without a vote, which also puts the confirm button in its disabled state. The stars
    // and the button already exist by now, as the constructor made them.
    selectIndex(0);
    services().notifications.notify({"ZMContents", "ZMScreening", "start"});
    services().interactions.notificationCenter().notify(promptEvents::kDisplayedFeedbackContent,
                                                        services().engine.wallClock().epochSeconds());
}

void ZMContentScreening::onStop() {
    BoxPopup::onStop();
    services().notifications.notify({"ZMContents", "ZMScreening", "stop"});
}

} // namespace mw::zm
