/*
 * Shows prompts as platform alerts and turns each answer into a callback. The mail prompt builds a
 * FeedbackDialogue and hands it to the same function that shows the error alerts, so translation
 * and answer handling sit in one place. The rating prompt instead goes through runPrompt as a
 * content on a stack, its own or the caller's. Mail answers go to analytics, and the prompt rules
 * hear of the display, a refusal and a composed mail.
 */
#include "zmlibrary/services/prompts/Dialogues.h"

#include "engine/native/Dialogs.h"
#include "engine/time/WallClock.h"
#include "zmlibrary/analytics/ZMAnalytics.h"
#include "zmlibrary/services/LibraryServices.h"
#include "zmlibrary/services/prompts/ZMInteractionManager.h"
#include "zmlibrary/services/prompts/ZMMail.h"
#include "zmlibrary/services/prompts/ZMRate.h"
#include "zmlibrary/stage/ZMContentStack.h"
#include "zmlibrary/storage/ZMI18n.h"

namespace mw::zm {
namespace {

void showError(const LibraryServices& services, const std::optional<ErrorAlert>& alert) {
    if (alert)
        ZMFeedbackDialogue::show(
            services, {.title = alert->title, .message = alert->message, .actions = {{alert->button}}});
}

// The callbacks run after this function has returned, so they hold the alert and the action text
// by value. The services and the rules centre are held by reference and must outlive the alert.
FeedbackDialogue mailQuestion(const LibraryServices& services, const MailAlert& alert) {
    ZMNotification& rules = services.interactions.notificationCenter();
    const auto report = [&services, action = "Mail " + alert.mail.subject](std::string_view answer) {
        services.analytics.sendEventHit("ZM-General", action, answer);
    };
    const auto refuse = [&rules, report] {
        rules.notify(promptEvents::kRefusedMail);
        report("Never");
    };
    const auto putOff = [report] { report("Later"); };
    // The rules hear of an acceptance only if compose succeeds, while analytics gets "Ok" either
    // way.
    const auto write = [&services, &rules, report, alert] {
        if (ZMMail::compose(services, alert.mail))
            rules.notify(promptEvents::kAcceptedMail, alert);
        report("Ok");
    };

    FeedbackDialogue question{.title = alert.title,
                              .message = alert.message,
                              .actions = {{alert.mailLaterButton, putOff}, {alert.mailButton, write}},
                              .cancel = putOff};
    // Goes in front, which gives the order cancel, later, write. Dismissing the alert still counts
    // as later.
    if (!alert.mailCancelButton.empty())
        question.actions.insert(question.actions.begin(), {alert.mailCancelButton, refuse});
    return question;
}

} // namespace

void ZMFeedbackDialogue::show(const LibraryServices& services, FeedbackDialogue dialogue) {
    const auto translated = [&services](const std::string& key, const TranslateOptions& options = {}) {
        return key.empty() ? key : services.i18n.t(key, options);
    };
    AlertOptions alert{.title = translated(dialogue.title),
                       .message = translated(dialogue.message, dialogue.messageOptions)};
    // Buttons keep the order of the actions, since the answer is an index into that list.
    for (const FeedbackDialogue::Action& action : dialogue.actions)
        alert.buttons.push_back(translated(action.buttonLabel));
    // Moves the dialogue away, so its texts must have been read by now. An action without a
    // callback, such as the error alert's button, does nothing here.
    alert.onAnswer = [dialogue = std::move(dialogue)](std::optional<std::size_t> button) {
        if (!button && dialogue.cancel)
            dialogue.cancel();
        else if (button && *button < dialogue.actions.size() && dialogue.actions[*button].run)
            dialogue.actions[*button].run();
    };
    services.engine.dialogs().showAlert(std::move(alert));
}

bool ZMMailDialogue::show(const LibraryServices& services, MailAlert alert,
                          const std::optional<ErrorAlert>& errorAlert) {
    const bool canMail = ZMMail::canMail(services);
    if (canMail)
        ZMFeedbackDialogue::show(services, mailQuestion(services, alert));
    else
        showError(services, errorAlert);
    services.interactions.notificationCenter().notify(promptEvents::kDisplayedMailDialogue,
                                                      services.engine.wallClock().epochSeconds());
    return canMail;
}

bool ZMRateDialogue::show(const PromptParams& params) {
    if (!ZMRate::canRate(services_)) {
        showError(services_, params.errorAlert);
        return false;
    }
    // The pointer is weak, so if the earlier stack no longer exists, a new one is made and
    // started.
    if (!params.contentStack && contentStack_.expired()) {
        const auto stack = services_.engine.stage().add<ZMContentStack>(services_);
        stack->gameObject_start();
        contentStack_ = weakNode(*stack);
    }
    // A stack from the caller wins; the own one fills in only when there is none.
    runPrompt(services_.modules, prompts::kRating,
              params.completedBy({.contentStack = contentStack_.lock().get()}));
    return true;
}

} // namespace mw::zm
