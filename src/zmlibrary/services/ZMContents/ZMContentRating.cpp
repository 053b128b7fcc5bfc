/*
 * Builds the rating box from remote tuning, the route's parameters and a stylesheet, and turns the
 * player's choice into notifications and an analytics hit. kChoices ties each answer to its remote
 * name, hit label, text and button style, and the parsing, the layout and the reporting all read
 * from it. Buttons and the back key both end in answer, which reports the choice and then finishes
 * the popup. The back key is locked from onStart until onOpened.
 */
#include "zmlibrary/services/ZMContents/ZMContentRating.h"

#include "base/Json.h"
#include "engine/time/WallClock.h"
#include "zmlibrary/analytics/ZMAnalytics.h"
#include "zmlibrary/services/prompts/ZMInteractionGTMParser.h"
#include "zmlibrary/services/prompts/ZMInteractionManager.h"
#include "zmlibrary/services/prompts/ZMRate.h"
#include "zmlibrary/services/prompts/ZMRating.h"
#include "zmlibrary/stage/ZMBackKeyListeners.h"
#include "zmlibrary/style/ZMStyle.h"

namespace mw::zm {
namespace {

using Answer = ZMContentRating::Answer;

// The two member pointers let addButtons pick the text and the button style by answer, without a
// branch for each one.
struct Choice {
    Answer answer;
    std::string_view id;
    std::string_view hitLabel;
    std::string RateAlert::*text;
    BoxButton RatingStylesheet::*button;
};

/// In the order of `Answer`.
constexpr Choice kChoices[] = {
    {Answer::Rate, "rateButton", "Ok", &RateAlert::rateButton, &RatingStylesheet::rateButton},
    {Answer::Later, "rateLaterButton", "Later", &RateAlert::rateLaterButton,
     &RatingStylesheet::rateLaterButton},
    {Answer::Never, "rateCancelButton", "Never", &RateAlert::rateCancelButton,
     &RatingStylesheet::rateCancelButton},
};

// Indexes by the enum's value, so the rows and the enumerators must change together; otherwise a
// button would get another answer's text, style and hit label.
const Choice& choiceOf(Answer answer) {
    return kChoices[static_cast<std::size_t>(answer)];
}

// The type is checked before the value is read, so a number or null gives no answer, just as an
// unknown name does.
std::optional<Answer> answerNamed(const Json& id) {
    for (const Choice& choice : kChoices)
        if (id.is_string() && id.get<std::string>() == choice.id)
            return choice.answer;
    return std::nullopt;
}

} // namespace

ZMContentRating::Tuning ZMContentRating::Tuning::read(const Json& table) {
    Tuning tuning{.backKeyClosure = answerNamed(member(table, "backKeyClosure")).value_or(Answer::Later),
                  .texts = readRateAlert(member(table, "texts"))};
    // Unknown names are dropped and the rest keep their order: "rateButton", "other",
    // "rateLaterButton" gives Rate, then Later. A list with no known name leaves the default order
    // in place.
    std::vector<Answer> order;
    for (const Json& id : member(table, "buttonsOrder"))
        if (const auto answer = answerNamed(id))
            order.push_back(*answer);
    // A box without buttons could not be left on a device without a back key.
    if (!order.empty())
        tuning.buttonsOrder = order;
    return tuning;
}

// Resolves the stylesheet first and delegates, because the base class already needs it while it is
// being constructed.
ZMContentRating::ZMContentRating(const LibraryServices& services, ZMContentStack& stack, Route route,
                                 const Tuning& tuning)
    : ZMContentRating(services, stack, route, tuning,
                      resolve(services, route.config<Config>().ratingStylesheet)) {}

ZMContentRating::ZMContentRating(const LibraryServices& services, ZMContentStack& stack, const Route& route,
                                 const Tuning& tuning, const RatingStylesheet& stylesheet)
    : BoxPopup(services, stack, route, stylesheet) {
    // Texts are looked up in three steps: the remote tuning, then the route's parameters, then the
    // rating service's configuration.
    const RateAlert texts = tuning.texts.completedBy(route.config<Config>().rateAlert)
                                .completedBy(services.rating.config().rateAlert());
    boxGroup().insert(services.style.newBox({.style = stylesheet.box,
                                             .x = 0,
                                             .y = 0,
                                             .width = stylesheet.boxDimensions.width,
                                             .height = stylesheet.boxDimensions.height}));
    addText(stylesheet.title, services.i18n.t(texts.message), stylesheet.titlePosition,
            stylesheet.titleWidth);
    addButtons(tuning.buttonsOrder, texts, stylesheet);
    // The back key takes the same path as a button, so it also notifies, sends a hit and closes
    // the box.
    setBackKeyAction(withSound([this, backKey = tuning.backKeyClosure] { answer(backKey); }));
}

// Lays the buttons out one after another, starting at the row's origin. A skipped answer does not
// advance the position, so it leaves no gap.
void ZMContentRating::addButtons(const std::vector<Answer>& order, const RateAlert& texts,
                                 const RatingStylesheet& stylesheet) {
    const auto row = boxGroup().add<Group>();
    row->setAnchorChildren(true);
    row->setPosition(stylesheet.rowPosition);
    Vec2 next;
    for (const Answer given : order) {
        const Choice& choice = choiceOf(given);
        // Leaving a text out is how a box goes without that answer.
        if ((texts.*choice.text).empty())
            continue;
        const auto button =
            row->insert(newButton(stylesheet.*choice.button, services().i18n.t(texts.*choice.text),
                                  [this, given] { answer(given); }));
        // The width is known once the translated label is in place, and the button is positioned
        // by its centre. With widths of 100 and 80 and an offset of 10, the centres fall at 50 and
        // 150: the second button starts at 110.
        const double width = button->boundsInParent().width();
        button->setPosition(next + Vec2{width / 2, 0});
        next += stylesheet.buttonOffset + Vec2{width, 0};
    }
}

// Rate hands the notifying over to ZMRate, while the other two answers notify the prompt events
// here. The analytics hit is sent for all three, and closing comes last.
void ZMContentRating::answer(Answer answer) {
    if (answer == Answer::Rate)
        ZMRate::rateAndNotify(services());
    else
        services().interactions.notificationCenter().notify(
            answer == Answer::Later ? promptEvents::kDelayedRating : promptEvents::kRefusedRating, true);
    services().analytics.sendEventHit("ZM-General", "Rating", choiceOf(answer).hitLabel);
    finish();
}

void ZMContentRating::onStart() {
    // Taken before the base class starts the popup and released in onOpened with the same owner,
    // so the two calls must stay paired.
    services().backKey.lock(*this);
    BoxPopup::onStart();
    services().notifications.notify({"ZMContents", "ZMRating", "start"});
    services().interactions.notificationCenter().notify(promptEvents::kDisplayedRateDialogue,
                                                        services().engine.wallClock().epochSeconds());
}

void ZMContentRating::onOpened() {
    services().backKey.unlock(*this);
}

void ZMContentRating::onStop() {
    // The base class stops first and the "stop" notice follows, as "start" follows the base class
    // in onStart.
    BoxPopup::onStop();
    services().notifications.notify({"ZMContents", "ZMRating", "stop"});
}

} // namespace mw::zm
