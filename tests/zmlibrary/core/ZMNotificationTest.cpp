/*
 * Tests a notification centre whose listeners are registered on paths of names. A notify walks its
 * path from the outermost name inwards and calls the listeners found at each level, newest first.
 * The tests cover that order, payloads and return values, changes made during the walk, and where
 * a listener's failure ends up.
 */
#include "zmlibrary/core/ZMNotification.h"

#include "CoreTest.h"

namespace mw::zm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ZMNotificationTest : public CoreTest {
protected:
    ZMNotification centre{device.engine()};
};

TEST_F(ZMNotificationTest, CallsOuterLevelsFirstAndTheNewestListenerFirst) {
    // The number 5 and the text "5" are the same name, so "inner" hears both spellings. "deeper"
    // sits below the notified path and "elsewhere" on a branch of its own, so neither is called.
    const Subscription listeners[] = {
        centre.registerListener({"A", 5}, note("inner")), centre.registerListener("A", note("older")),
        centre.registerListener("A", note("newer")), centre.registerListener({"A", "5", "C"}, note("deeper")),
        centre.registerListener("5", note("elsewhere"))};
    centre.notify({"A", "5"});
    EXPECT_EQ(takeLog(), "newer older inner");
    centre.notify({"A", "other"});
    EXPECT_EQ(takeLog(), "newer older");
    // Clears the whole branch, including listeners on longer paths that begin with A.
    centre.deregisterAll("A");
    centre.notify({"A", 5, "C"});
    EXPECT_EQ(takeLog(), "");
    EXPECT_FALSE(listeners[0].active());
}

TEST_F(ZMNotificationTest, CarriesThePayloadAndCollectsTheAnswers) {
    const Subscription listeners[] = {
        centre.registerListener("say", [](const std::string& word) { return word.size(); }),
        centre.registerListener("say",
                                [&](const Notification& sent) { log.push_back(sent.path.names().back()); })};
    // The listener that returns nothing adds no entry to the results. It still sees the full path
    // that was sent, though it was registered on its first name only.
    const auto results = centre.signal({"say", "softly"})("moon");
    ASSERT_EQ(results.size(), 1U);
    EXPECT_EQ(std::any_cast<std::size_t>(results[0]), 4U);
    EXPECT_EQ(takeLog(), "softly");
}

TEST_F(ZMNotificationTest, ListenersMayComeAndGoDuringANotify) {
    Subscription victim = centre.registerListener("A", note("victim"));
    Subscription sibling, deeper;
    // Being the newest, it runs first. The victim is then skipped, and the sibling comes too late
    // for the level being called, but level B has not been reached yet, so "deeper" is heard.
    Subscription meddler = centre.registerListener("A", [&] {
        meddler.reset();
        victim.reset();
        sibling = centre.registerListener("A", note("sibling"));
        deeper = centre.registerListener({"A", "B"}, note("deeper"));
    });
    centre.notify({"A", "B"});
    EXPECT_EQ(takeLog(), "deeper");
}

TEST_F(ZMNotificationTest, OnlyAPlainListenersFailureReachesTheCaller) {
    const Subscription last = centre.registerListener("A", note("reached"));
    // It runs before "reached" and cannot take the text. That is reported to the device's errors,
    // and the walk goes on.
    const Subscription mistaken = centre.registerListener("A", [](int) {});
    centre.notify("A", "no number");
    EXPECT_EQ(takeLog(), "reached");
    EXPECT_THAT(std::exchange(device.errors, {}), ElementsAre(HasSubstr("another type of payload")));

    // A plain listener's exception passes straight through notify(), so the older "reached" is not
    // called.
    const Subscription plain = centre.registerPlainListener("A", [] { throw Error("plain"); });
    EXPECT_THROW(centre.notify("A", 1), Error);
    EXPECT_EQ(takeLog(), "");
}

} // namespace
} // namespace mw::zm
