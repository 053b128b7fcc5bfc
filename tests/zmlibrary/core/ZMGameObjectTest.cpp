/*
 * Tests how a tree of game objects starts, pauses, resumes and stops together, and what an object
 * takes down with it: signal listeners, timers and transitions. Callbacks made by note() add a
 * word to a shared log; takeLog() returns the words joined by spaces and empties the log, so an
 * expectation covers just what happened since the last look. Time moves on through device.wait().
 */
#include "zmlibrary/core/ZMGameObject.h"

#include "CoreTest.h"

namespace mw::zm {
namespace {

using enum GameObjectState;

class ZMGameObjectTest : public CoreTest {
protected:
    // Filled by position, so the order start, stop, pause, resume has to match the fields of
    // GameObjectCallbacks.
    GameObjectCallbacks noting(const std::string& name) {
        return {note(name + ".start"), note(name + ".stop"), note(name + ".pause"), note(name + ".resume")};
    }

    // Expects a dead object. Paused is reached by way of Alive, because a pause sent to a dead
    // object is ignored.
    static void bringTo(ZMGameObject& object, GameObjectState state) {
        if (state != Dead)
            object.gameObject_start();
        if (state == Paused)
            object.gameObject_pause();
    }
};

TEST_F(ZMGameObjectTest, StartsTopDownAndStopsBottomUpAndIgnoresWhatDoesNotFit) {
    ZMGameObject parent(services, noting("p"));
    ZMGameObject child(services, noting("c"));
    parent.gameObject_insert(child);

    // Of these five calls only the first start has an effect: stop and pause meet a dead object,
    // the second start and the resume a running one.
    parent.gameObject_stop();
    parent.gameObject_pause();
    parent.gameObject_start();
    parent.gameObject_start();
    parent.gameObject_resume();
    EXPECT_EQ(takeLog(), "p.start c.start");
    parent.gameObject_pause();
    EXPECT_EQ(takeLog(), "c.pause p.pause");
    // Stopping a paused tree resumes it first, parent before child, so a stop callback is preceded
    // by the resume that matches the earlier pause.
    parent.gameObject_stop();
    EXPECT_EQ(takeLog(), "p.resume c.resume c.stop p.stop");
    EXPECT_TRUE(parent.gameObject_isDead() && child.gameObject_isDead());
}

TEST_F(ZMGameObjectTest, BringsAnInsertedChildToItsOwnStateUnlessToldNotTo) {
    for (const GameObjectState parentState : {Dead, Alive, Paused}) {
        for (const GameObjectState childState : {Dead, Alive, Paused}) {
            ZMGameObject parent(services), child(services);
            bringTo(parent, parentState);
            bringTo(child, childState);
            parent.gameObject_insert(child, {.noAutoSync = true});
            EXPECT_EQ(child.gameObject_state(), childState);
            // Inserting the same child again is not ignored: without the flag it now takes the
            // parent's state, even if that means going from Paused back to Dead.
            parent.gameObject_insert(child);
            EXPECT_EQ(child.gameObject_state(), parentState);
        }
    }
}

TEST_F(ZMGameObjectTest, AChildHasOneParentAndMayOutliveIt) {
    ZMGameObject child(services), first(services);
    {
        ZMGameObject second(services);
        first.gameObject_insert(child);
        // The second insert takes the child away from its first parent, whose start therefore no
        // longer reaches it.
        second.gameObject_insert(child);
        first.gameObject_start();
        EXPECT_TRUE(child.gameObject_isDead());
    }
    child.gameObject_removeSelf();
    EXPECT_TRUE(device.printed("removeSelf - no parent"));
}

TEST_F(ZMGameObjectTest, AStopFromItsOwnStartWaitsForTheStartToFinish) {
    ZMGameObject child(services, noting("c"));
    // The stop is held back until the start has gone through the children; run at once, it would
    // leave the child started under a dead parent.
    ZMGameObject parent(services, {.onStart = [&] { parent.gameObject_stop(); }, .onStop = note("p.stop")});
    parent.gameObject_insert(child);
    parent.gameObject_start();
    EXPECT_EQ(takeLog(), "c.start c.stop p.stop");
}

TEST_F(ZMGameObjectTest, TheWalkReachesNewChildrenAndSkipsDestroyedOnes) {
    ZMGameObject parent(services), late(services, noting("late"));
    auto doomed = std::make_unique<ZMGameObject>(services, noting("doomed"));
    ZMGameObject meddler(services, {.onStart = [&] {
                             // Both changes hit the list of children while it is being walked. The
                             // destroyed sibling logs nothing, and the new one starts exactly
                             // once.
                             doomed.reset();
                             parent.gameObject_insert(late);
                         }});
    parent.gameObject_insert(meddler);
    parent.gameObject_insert(*doomed);
    parent.gameObject_start();
    EXPECT_EQ(takeLog(), "late.start");
}

TEST_F(ZMGameObjectTest, ListensForEachSignalOnlyWhileItMeansSomething) {
    ZMGameObject object(services, noting("o"), {.pause = "hold", .resume = "go", .stop = "end"});
    const auto send = [&](std::initializer_list<const char*> signals) {
        for (const char* signal : signals)
            services.notifications.notify(signal);
        return takeLog();
    };
    object.gameObject_start();
    // Tied to being alive, not to running: the ping is heard during a pause and is lost after the
    // stop.
    object.whileAlive(services.notifications.registerListener("ping", note("ping")));
    EXPECT_EQ(send({"go", "hold", "hold", "ping", "go"}), "o.start o.pause ping o.resume");
    EXPECT_EQ(send({"hold", "end", "ping", "go", "end"}), "o.pause o.resume o.stop");
}

TEST_F(ZMGameObjectTest, ItsTimersAndTransitionsPauseAndEndWithIt) {
    const auto node = device.engine().stage().add<Group>();
    ZMGameObject object(services);
    object.gameObject_start();
    object.startTimer(1s, note("tick"), kRepeatForever);
    object.transitionTo(*node, {.time = 2s, .x = 200, .onCancel = note("cancel")});

    device.wait(500ms);
    object.gameObject_pause();
    device.wait(5s);
    object.gameObject_resume();
    device.wait(500ms);
    // The five paused seconds do not count: 500 ms before and 500 ms after make half of the 2 s,
    // so x is 200 / 2 = 100, and the 1 s timer has ticked once.
    EXPECT_NEAR(node->x(), 100, 1e-6);
    object.gameObject_stop();
    device.wait(5s);
    EXPECT_EQ(takeLog(), "tick cancel");
}

// Unlike gameObject_stop(), destruction calls neither onStop nor onCancel. The node outlives the
// object and stays where it was.
TEST_F(ZMGameObjectTest, DestructionEndsEverythingWithoutACallback) {
    const auto node = device.engine().stage().add<Group>();
    {
        ZMGameObject object(services, {.onStop = note("stop")});
        object.gameObject_start();
        object.startTimer(0ms, note("tick"));
        object.transitionTo(*node, {.x = 9, .onComplete = note("done"), .onCancel = note("cancel")});
    }
    device.wait(1s);
    EXPECT_EQ(takeLog(), "");
    EXPECT_EQ(node->x(), 0);
}

} // namespace
} // namespace mw::zm
