/*
 * Tests the rules that decide when the player is asked something: the single conditions, the
 * interactions built from them, the rating bookkeeping and the mail dialogue. Events raise stored
 * values, perform() or the rating compares these with targets, and a dialogue follows if they are
 * met. Several tests call start() again to show what survives a restart; settings and clocks for
 * the new run must be set before that call. Stored state is written on suspend, so tests relying
 * on saved counts suspend first.
 */
#include "engine/time/WallClock.h"
#include "support/base/AbsurdClocks.h"
#include "zmlibrary/services/ServicesTest.h"
#include "zmlibrary/services/prompts/Dialogues.h"
#include "zmlibrary/services/prompts/ZMInteractionCommonActions.h"
#include "zmlibrary/services/prompts/ZMInteractionGTMParser.h"
#include "zmlibrary/services/prompts/ZMInteractionManager.h"
#include "zmlibrary/services/prompts/ZMRating.h"

namespace mw::zm {
namespace {

using namespace ZMInteractionCommonActions;
using testing::ElementsAre;

TEST(PromptConditions, JudgeWhatIsStored) {
    struct Case {
        Criterion::Condition condition;
        const char* stored;
        CriterionValue target;
        bool holds;
    };
    constexpr double kNow = 100'000;
    constexpr int kVersion = 11;
    // Greater includes equality, and zero is no multiple. A missing value counts as 0 or false,
    // but a stored 0 is not a flag. A day is 86,400 seconds, so at 100,000 the value 13,600 is
    // just old enough and 13,601 a second short. For flagVersion the highest earlier version
    // decides, and versions compare as numbers: sorted as text, "9" would come after "10" and turn
    // the results around.
    const Case cases[] = {
        {condition::greater, "3", 3.0, true},
        {condition::greater, "null", 1.0, false},
        {condition::greater, "[1]", 1.0, false},
        {condition::equals, "null", 0.0, true},
        {condition::multiple, "0", 3.0, false},
        {condition::multiple, "6", 3.0, true},
        {condition::multiple, "6", 0.0, false},
        {condition::flag, "null", false, true},
        {condition::flag, "0", false, false},
        {condition::timeDiffInDays, "null", 1.0, true},
        {condition::timeDiffInDays, "13601", 1.0, false},
        {condition::timeDiffInDays, "13600", 1.0, true},
        {condition::timeDiffInSeconds, "900000", 1.0, false},
        {condition::versionUpdate, "null", std::string("9"), true},
        {condition::flagVersion, "{}", false, false},
        {condition::flagVersion, R"({"9": false, "10": true})", false, true},
        {condition::flagVersion, R"({"9": true, "10": false})", false, false},
        {condition::flagVersion, R"({"10": true, "11": true})", false, false},
        {condition::flagOnCurrentVersion, R"({"10": true})", false, true},
    };
    for (const Case& tried : cases) {
        Json data{{"event", *parseJson(tried.stored)}};
        // The pointer difference gives the index of the case, which works because the loop takes
        // its elements by reference.
        EXPECT_EQ(tried.condition({data, kNow, kVersion}, "event", tried.target), tried.holds)
            << "case " << &tried - cases;
    }
}

class PromptRules : public test::ServicesTest {
protected:
    void notify(std::string_view event) { library().interactions.notificationCenter().notify(event); }
};

TEST_F(PromptRules, CountApartAndAreSavedOnSuspend) {
    // Both interactions watch the same event but keep their own values: one counts up to 2, the
    // other is satisfied by the first occurrence.
    config.interactions = {
        {"second",
         {.criteria = {{"Win", {2.0, update::incremental, condition::greater, reset::incremental}}}}},
        {"any", {.criteria = {{"Win", {true, update::flag, condition::flag}}}}}};
    start();
    EXPECT_FALSE(library().interactions.perform("unknown"));
    EXPECT_TRUE(device->printed("no such interaction \"unknown\"."));
    notify("Win");
    EXPECT_TRUE(library().interactions.perform("any"));
    EXPECT_FALSE(library().interactions.perform("second"));
    // Saves the single win. After the restart one more makes 2, which meets the target because
    // greater includes it.
    device->engine().suspend();

    start();
    notify("Win");
    EXPECT_TRUE(library().interactions.perform("second"));
    // Clears the count of this interaction only; the flag of the other stays set.
    library().interactions.reset("second");
    EXPECT_FALSE(library().interactions.perform("second"));
    EXPECT_TRUE(library().interactions.perform("any"));
}

TEST_F(PromptRules, ComeFromRemoteTablesAndMergeTheCallersParameters) {
    start();
    // The condition "odd" isn't built in and is supplied below. The Loss entry names an update and
    // a condition nobody knows, and it must not keep the interaction from being performed.
    const auto macros = parseJson(R"({"won": {
        "criteria": {"Win": {"target": 2, "update": "incremental", "condition": "odd"},
                     "Loss": {"update": "unheard of", "condition": "unheard of"}},
        "action": {"config": "zmlibrary.ZMRateDialogue",
                   "params": {"rateAlert": {"message": "Remote title", "rateButton": "Remote yes"}}}}})");
    // Ignores the target, so the 2 in the table plays no part: a count of 0 fails and a count of 1
    // holds.
    const auto odd = [](UsageData usage, const std::string& name, const CriterionValue&) {
        return intAt(usage.data, name).value_or(0) % 2 == 1;
    };
    auto rules =
        ZMInteractionGTMParser::newInteractionsConfig(library().tags, *macros, {.condition = {{"odd", odd}}});
    library().interactions.addInteraction("won", rules.at("won"));

    EXPECT_FALSE(library().interactions.perform("won"));
    notify("Win");
    // The caller's button text wins over the remote one, the remote message stays because the
    // caller gave none, and the refusal keeps its default text.
    EXPECT_TRUE(library().interactions.perform("won", {.rateAlert = {.rateButton = "Own yes"}}));
    device->wait(1s);
    for (const char* words : {"Remote title", "Own yes", "No, thanks"})
        EXPECT_TRUE(device->findText(words)) << words;
}

TEST_F(PromptRules, AnAnswerSilencesTheBookkeepingUntilANewerVersion) {
    config.rating.customEvents = {{"level", {3.0}}};
    setVersionCode(9);
    start();
    // 2 falls short of the 3 that the event asks for.
    EXPECT_EQ(library().rating.logEvent("level", 2.0), std::nullopt);
    notify(promptEvents::kRefusedFeedback);

    start();
    // Still version 9, so the refusal remembered from the run before keeps the bookkeeping silent.
    EXPECT_EQ(library().rating.logEvent("level"), std::nullopt);

    // A higher version code lifts the silence, and the event now brings up the screening prompt.
    setVersionCode(10);
    start();
    EXPECT_EQ(library().rating.logEvent("level", 3.0), "level");
    EXPECT_THAT(library().rating.contentStack().paths(), ElementsAre(prompts::kScreening));
}

TEST_F(PromptRules, TheBookkeepingAsksAtAnExactUseAndAfterItsDays) {
    config.rating.usesToPrompt = 2;
    config.rating.daysToPrompt = 40;
    start();
    ZMRating& rating = library().rating;
    device->engine().suspend();
    device->engine().resume();
    // This use is the second and prompts. The next goes past 2 and gets nothing, since the count
    // has to match exactly.
    EXPECT_EQ(rating.logEvent(ZMRating::kEventUses), ZMRating::kEventUses);
    EXPECT_EQ(rating.logEvent(ZMRating::kEventUses), std::nullopt);

    device->engine().wallClock().advance(39 * 24h);
    EXPECT_EQ(rating.checkConditionsAndDisplay(), std::nullopt);
    // 39 days and 26 hours make 40 days and 2 hours, enough for the target. Asking starts the days
    // afresh, so the check right after finds nothing.
    device->engine().wallClock().advance(26h);
    EXPECT_EQ(rating.checkConditionsAndDisplay(), ZMRating::kEventDays);
    EXPECT_EQ(rating.checkConditionsAndDisplay(), std::nullopt);
}

TEST_F(PromptRules, AClockThatReadsNoCalendarTimeNeitherBringsTheDaysNorMovesThem) {
    config.rating.daysToPrompt = 40;
    config.rating.customEvents = {{"level", {3.0}}};
    start();
    // The days count from this moment. The checks at 39 and at 40 days are both measured from it,
    // whatever the clock read in between.
    const WallTime begun = device->engine().wallClock().now();
    device->engine().suspend();
    for (const double absurd : test::kAbsurdClocks) {
        SCOPED_TRACE(absurd);
        setup.options.now = WallTime(Seconds(absurd));
        start();
        EXPECT_EQ(library().rating.checkConditionsAndDisplay(), std::nullopt);
        // A prompt normally restarts the days from the current time. With an unreadable clock the
        // old start has to be kept.
        EXPECT_EQ(library().rating.logEvent("level", 3.0), "level") << "which sets the days again";
        // Lets the event reach its target again in the next round.
        library().rating.resetEvent("level");
        device->engine().suspend();

        setup.options.now = begun + 39 * 24h;
        start();
        EXPECT_EQ(library().rating.checkConditionsAndDisplay(), std::nullopt);
    }
    // Exactly 40 days after the start the prompt comes, which shows that none of the rounds moved
    // the date.
    setup.options.now = begun + 40 * 24h;
    start();
    EXPECT_EQ(library().rating.checkConditionsAndDisplay(), ZMRating::kEventDays);
}

TEST_F(PromptRules, TheMailDialogueReportsEachAnswer) {
    start();
    for (const char* event : {"acceptedMail", "refusedMail"})
        listen(library().interactions.notificationCenter(), event);
    const MailAlert alert{.title = "Write?", .mailCancelButton = "Never", .mail = {.subject = "Hi"}};
    // An empty button text means the back button. The host accepts URLs while the dialogue is
    // shown, because show() returns false otherwise; the switch afterwards lets the composer
    // itself fail.
    const auto answer = [&](std::string_view button, bool composerOpens) {
        device->host().canOpenURLs = true;
        EXPECT_TRUE(ZMMailDialogue::show(library(), alert));
        device->host().canOpenURLs = composerOpens;
        button.empty() ? device->back() : device->tapText(button);
    };
    answer("", true);
    answer("Never", true);
    answer("Let's do it!", true);
    answer("Let's do it!", false);
    // Four answers give two events. Going back is tracked as "Later" without an event, and an
    // acceptance whose composer doesn't open is tracked as "Ok" but not reported as accepted.
    EXPECT_THAT(heard, ElementsAre("refusedMail", "acceptedMail"));
    const auto hit = [](const char* label) { return EventHit{"ZM-General", "Mail Hi", label}; };
    EXPECT_THAT(device->tracker.eventsOf("ZM-General"),
                ElementsAre(hit("Later"), hit("Never"), hit("Ok"), hit("Ok")));

    listen(library().interactions.notificationCenter(), "displayedMailDialogue");
    // The host still refuses URLs after the last answer, so the error alert is shown instead. The
    // return value is false, yet the dialogue is reported as displayed.
    EXPECT_FALSE(ZMMailDialogue::show(library(), alert, ErrorAlert{"No mail", "Sorry"}));
    EXPECT_TRUE(device->findText("Close"));
    EXPECT_EQ(heard.back(), "displayedMailDialogue");
}

} // namespace
} // namespace mw::zm
