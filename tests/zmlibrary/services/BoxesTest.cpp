/*
 * Drives the feedback, rating, star vote and version notice boxes as a player would, by taps,
 * drags and the back key on a test device. A test calls begin, which starts the library, supplies
 * the remote tables and adds a stack, then shows a route and presses labels. Results are read from
 * three places: the events in heard, the tracker hits, and what remains on the stack. The last
 * test walks through the boxes and sheets in two languages to find untranslated keys.
 */
#include "engine/scene/Shapes.h"
#include "zmlibrary/services/ServicesTest.h"
#include "zmlibrary/services/ZMContents/ZMContentBlockedVersion.h"
#include "zmlibrary/services/ZMContents/ZMContentFeedback.h"
#include "zmlibrary/services/ZMContents/ZMContentRating.h"
#include "zmlibrary/services/ZMContents/ZMContentScreening.h"
#include "zmlibrary/services/prompts/PromptParams.h"
#include "zmlibrary/services/prompts/ZMInteractionManager.h"
#include "zmlibrary/services/prompts/ZMRating.h"
#include "zmlibrary/stage/ZMContents/ZMDefaultContent.h"
#include "zmlibrary/stage/ZMTouchLocker.h"
#include "zmlibrary/storage/ZMI18n.h"

namespace mw::zm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Serves remote tables from a JSON text and reports itself as loaded from the start. Single
// strings, numbers and booleans are answered with nothing, so tuning can reach the boxes through
// whole tables only.
class RemoteTables final : public RemoteConstants {
public:
    // The parsed result is dereferenced at once, so the text must be valid JSON.
    explicit RemoteTables(std::string_view tables) : tables_(*parseJson(tables)) {}

    bool hasLoaded() const override { return true; }
    std::shared_ptr<const Json> getTable(const std::string& key) override {
        // A key that is absent gives null, not an empty table; a present one is handed out as a
        // copy.
        return tables_.contains(key) ? std::make_shared<Json>(tables_[key]) : nullptr;
    }
    std::optional<std::string> getString(const std::string&) override { return {}; }
    std::optional<double> getNumber(const std::string&) override { return {}; }
    std::optional<bool> getBoolean(const std::string&) override { return {}; }

private:
    Json tables_;
};

class Boxes : public test::ServicesTest {
protected:
    void begin(std::string_view remoteTables = "{}") {
        start();
        // The factory copies the view, not the characters, and runs when the module is asked for.
        // The text must therefore outlive this call, as the string literals passed here do.
        library().modules.provide<RemoteConstants>(
            RemoteConstants::kModulePath, [=] { return std::make_shared<RemoteTables>(remoteTables); });
        // Events are heard in the order they are raised, so the tests can check their sequence as
        // well as their names.
        for (const char* event : {"acceptedFeedback", "cancelFeedback", "refusedFeedback", "acceptedRating",
                                  "delayedRating", "refusedRating"})
            listen(library().interactions.notificationCenter(), event);
        // Set anew by each begin; the device owns the stack, and the pointer is of no use once
        // that stack is finished.
        stack = &device->addStack();
    }

    void show(Route route) {
        stack->pushContentAndStart(std::move(route));
        // Gives the box time to open before the test acts on it.
        device->wait(600ms);
    }

    void press(std::string_view label) {
        device->tapText(label);
        device->wait(1s);
    }

    /// By its place from the middle one.
    [[nodiscard]] Vec2 star(int place) const { return library().screen.center() + Vec2{40.0 * place, -15}; }

    [[nodiscard]] std::vector<EventHit> hits() const { return device->tracker.eventsOf("ZM-General"); }

    ZMContentStack* stack = nullptr;
};

TEST_F(Boxes, ALowVoteIsThankedFor) {
    begin();
    show(Route::to<ZMContentFeedback>());
    // No star is chosen yet, so the vote is not taken and the box stays. The path also shows that
    // the feedback route leads to the screening box.
    press("Vote");
    EXPECT_THAT(stack->paths(), ElementsAre(prompts::kScreening));

    // Sliding from the fifth star back to the third leaves a vote of 3, the value in the tracker
    // hit below.
    device->drag(star(2), star(0));
    EXPECT_TRUE(device->findText("It’s all right"));
    press("Vote");
    EXPECT_TRUE(stack->isEmpty());
    // The thanks are shown outside the stack, which is already empty.
    EXPECT_TRUE(device->findText("We hope Moonwarden"));
    device->back();
    EXPECT_THAT(heard, ElementsAre("acceptedFeedback", "refusedFeedback"));
    EXPECT_THAT(hits(), ElementsAre(EventHit{"ZM-General", "Feedback", "Confirm", 3}));
}

TEST_F(Boxes, AHighVoteLeadsToTheStorePage) {
    begin();
    show(Route::to<ZMContentFeedback>());
    // The fifth star is a high vote, which opens the rating box in place of the thanks.
    device->tap(star(2));
    press("Vote");
    EXPECT_THAT(stack->paths(), ElementsAre(prompts::kRating));
    press("Rate it");
    EXPECT_TRUE(device->findText("desktop edition"));
    EXPECT_THAT(heard, ElementsAre("acceptedFeedback", "acceptedRating"));

    // Starts the library again to show that the rating was stored and not just held in memory.
    start();
    EXPECT_TRUE(library().rating.didRate());
}

TEST_F(Boxes, ARatingCountsOnlyWhenAStorePageOpened) {
    config.links.storePage = "https://store.test/{app}";
    begin();
    // The store link is set but the host refuses to open it. The box still closes and the press is
    // still tracked, yet no event is raised and the rating is not recorded.
    device->host().canOpenURLs = false;
    show(Route::to<ZMContentRating>());
    press("Rate it");
    EXPECT_TRUE(stack->isEmpty());
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_FALSE(library().rating.didRate());
    EXPECT_THAT(hits(), ElementsAre(EventHit{"ZM-General", "Rating", "Ok"}));
}

TEST_F(Boxes, TakeOneAnswerAndLeaveNoLockBehind) {
    begin();
    stack->pushContentAndStart(Route::to<ZMContentRating>());
    device->wait(450ms);
    // This first back key is the answer, heard as delayedRating. The taps and back keys that
    // follow come while the box closes and must not add a second one.
    device->back();
    device->tapText("No, thanks");
    device->wait(200ms);
    device->back();
    device->back();
    device->tapText("No, thanks");
    device->wait(1s);

    // Closed while it opens, and then taken off its stack while it opens.
    stack->pushContentAndStart(Route::to<ZMContentScreening>());
    device->back();
    // The back key came while the box was opening; the lock still holds here and must be gone once
    // the closing ends.
    EXPECT_TRUE(ZMTouchLocker::touchLock(*stack));
    device->wait(1s);
    stack->pushContentAndStart(Route::to<ZMContentRating>());
    // Taking a box off its stack is no answer, so it raises no event, but its lock has to go with
    // it.
    stack->popContent();

    EXPECT_THAT(heard, ElementsAre("delayedRating", "cancelFeedback"));
    EXPECT_TRUE(stack->isEmpty());
    EXPECT_FALSE(ZMTouchLocker::touchLock(*stack));
}

TEST_F(Boxes, TheRatingBoxFollowsItsRemoteTuning) {
    // The 7 in the order is no button name and is passed over. The cancel button is not listed, so
    // it is not shown, yet the back key can still answer with it and gives refusedRating instead
    // of delayedRating.
    begin(R"({"ZMFeedbackConfig": {"targetContent": "ZMContentRating"},
              "ZMContentRatingConfig": {"buttonsOrder": ["rateButton", 7, "rateLaterButton"],
                                        "backKeyClosure": "rateCancelButton", "texts": {"message": "Well?"}}})");
    show(Route::to<ZMContentFeedback>());
    EXPECT_TRUE(device->findText("Well?"));
    EXPECT_FALSE(device->findText("No, thanks"));
    EXPECT_LT(device->findText("Rate it").value().x, device->findText("Later").value().x);
    device->back();
    EXPECT_THAT(heard, ElementsAre("refusedRating"));
}

TEST_F(Boxes, TheRatingBoxOffersOnlyTheAnswersThatHaveAText) {
    // An empty text removes its button. The remote table replaces one text only, so the other
    // button and the title keep theirs.
    config.rating.rateCancelButton.clear();
    begin(R"({"ZMContentRatingConfig": {"texts": {"rateLaterButton": "Not now"}}})");
    show(Route::to<ZMContentRating>());
    EXPECT_LT(device->findText("Not now").value().x, device->findText("Rate it").value().x);
    EXPECT_FALSE(device->findText("No, thanks"));
    EXPECT_EQ(device->texts().size(), 3U) << "the title and two buttons";
}

TEST_F(Boxes, TheScreeningFollowsItsRemoteTuning) {
    // Three entries make three stars, each with its own label or action. The target names the
    // feedback content itself, which still ends at the screening box.
    begin(R"({"ZMFeedbackConfig": {"targetContent": "ZMContentFeedback"},
              "ZMContentScreeningConfig": {"message": "Stars?",
                                           "starsConfig": [{}, {"label": "Meh"}, {"action": "direct"}]}})");
    show(Route::to<ZMContentFeedback>());
    EXPECT_TRUE(device->findText("Stars?"));
    device->tap(star(0));
    EXPECT_TRUE(device->findText("Meh"));
    // The third star carries the action "direct", so the vote counts as an accepted rating without
    // the rating box in between.
    device->tap(star(1));
    press("Vote");
    EXPECT_TRUE(stack->isEmpty());
    EXPECT_THAT(heard, ElementsAre("acceptedFeedback", "acceptedRating"));
}

TEST_F(Boxes, AnActionOnAStackOpensNothingButAPrompt) {
    begin();
    // The remote tables name an action by its path, which may be that of any content, or of none.
    for (const std::string_view path : {BlockedVersionConfig::kPath, std::string_view("zmlibrary.Unheard")}) {
        runPrompt(library().modules, path, {.contentStack = stack});
        // A path that is no prompt, known or not, puts the default content on the stack in place
        // of what it names.
        EXPECT_THAT(stack->paths(), ElementsAre(ZMDefaultContent::kPath)) << path;
        stack->popAllContents();
    }
    runPrompt(library().modules, prompts::kRating, {.contentStack = stack});
    EXPECT_THAT(stack->paths(), ElementsAre(prompts::kRating));
}

TEST_F(Boxes, TheVersionNoticeClosesWithItsStack) {
    for (const auto& [button, choice] : {std::pair("Later", "later"), std::pair("Update", "update")}) {
        begin();
        // A weak reference lets the callback test that the stack is already destroyed when the
        // choice is reported.
        const auto weakStack = weakNode(*stack);
        const auto callback = [&](std::string_view chosen) {
            EXPECT_TRUE(weakStack.expired());
            heard.emplace_back(chosen);
        };
        show(Route::to<ZMContentBlockedVersion>({.callback = callback, .finishStack = true}));
        // With finishStack the press destroys the stack, so the stack pointer must not be used
        // again until the next begin.
        press(button);
        EXPECT_THAT(heard, ElementsAre(choice));
    }
}

TEST_F(Boxes, ANoticeThatCannotCloseStaysAboveTheGame) {
    setup.config.androidBundle = "example.zumigames.moonwarden";
    begin();
    show(Route::to<ZMContentBlockedVersion>({.canClose = false}));
    // Added after the notice, covers the whole screen and takes input. The press on "Update" below
    // gets through only if the notice keeps itself on top.
    device->engine().stage().add<Rect>(library().screen.bounds())->swallowInput();
    device->back();
    device->wait(200ms);
    EXPECT_FALSE(device->findText("Later"));
    press("Update");
    EXPECT_TRUE(device->findText("desktop edition"));
    // Even a press on "Update" does not close the notice when canClose is false.
    EXPECT_FALSE(stack->isEmpty());
}

TEST_F(Boxes, SpeakBothLanguages) {
    const auto look = [this](const std::string& name) {
        // Lets the latest change be drawn before the texts are read.
        device->frames(2);
        for (const auto& shown : device->texts())
            // A key shown for want of its text; words only, as the name of a scratch folder may hold "ZM".
            EXPECT_THAT(shown.text, testing::Not(testing::ContainsRegex("(^|[[:space:]])(ZM|RateDialogue)")))
                << name;
        device->keepShot(name + '-' + setup.options.device.locale);
    };
    for (const char* language : {"en", "pt"}) {
        // Set before begin, as the device options are read when the library starts.
        setup.options.device.locale = language;
        for (const auto& [name, route] :
             {std::pair{"ZMContentScreening", Route::to<ZMContentScreening>()},
              std::pair{"ZMContentRating", Route::to<ZMContentRating>()},
              std::pair{"ZMContentBlockedVersion", Route::to<ZMContentBlockedVersion>()}}) {
            begin();
            show(route);
            // Selects a star so that the screening box also shows that star's label.
            device->tap(star(1));
            look(name);
        }
        // The sheets are opened on the library left running by the last begin of the loop.
        library().popups.showStorePage({.bundleID = "example.zumigames.moonwarden"}, "google");
        look("sheet-store");
        device->back();
        library().popups.showShareSheet({.message = "Look!", .image = {{"Icon.png", Directory::Resource}}},
                                        {});
        look("sheet-share");
        device->tapText(library().i18n.t("ZMShare Confirm"));
        look("sheet-shared");
    }
}

} // namespace
} // namespace mw::zm
