/*
 * Drives a draggable node with simulated touches and checks where it comes to rest and which
 * callbacks run on the way. The fixture latches the node at home before each test, so home is
 * where it returns when no target takes it. After a release, restsAt() waits a second for the
 * flight to end.
 */
#include "zmlibrary/controls/ZMLatchable.h"

#include "engine/scene/Shapes.h"
#include "support/core/TestCore.h"

#include <gmock/gmock.h>

namespace mw::zm {
namespace {

constexpr Vec2 kHome{50, 50};

struct Vase : Rect, LatchTarget {
    Vase(Physics& physics, Vec2 place, std::string type)
        : Rect(Bounds::around(place, {80, 80})), LatchTarget(std::move(type)),
          body(physics, *this, {.type = Body::Type::Static}) {}

    Body body;
};

class ZMLatchableTest : public testing::Test {
protected:
    ZMLatchableTest() {
        seeds->setPosition(kHome);
        seeds->gameObject_start();
        // Makes this place the home to return to; it leaves no entry in the log, as the exact
        // lists below show.
        seeds->latchTo(kHome);
        seeds->setLatchControlsActive(true);
    }

    std::shared_ptr<Vase> addVase(Vec2 place, std::string type = "Vase") {
        return game.engine().stage().add<Vase>(game.engine().physics(), place, std::move(type));
    }

    void dropAt(Vec2 place) {
        // Grabbing off centre shows that the node keeps its distance from the finger: it settles
        // at place, not at place + grip.
        const Vec2 grip{10, -20};
        game.down(seeds->position() + grip);
        game.move(place + grip);
        game.frames(15);
        EXPECT_LT((seeds->position() - place).length(), 0.1);
        game.up(place + grip);
    }

    bool restsAt(Vec2 place) {
        game.wait(1s);
        return (seeds->position() - place).length() < 0.1;
    }

    test::TestFolders folders;
    test::TestCore game{folders};
    std::vector<std::string> log;
    std::shared_ptr<ZMLatchable> seeds = game.engine().stage().add<ZMLatchable>(
        game.services(),
        ZMLatchable::Config{
            .size = {60, 60},
            .latchesTo = {"Vase"},
            .onHoverLatch = [this](Node&) { log.emplace_back("hover"); },
            .onLatch = [this](const Latch& latch) { log.emplace_back(latch.node() ? "to vase" : "home"); },
            .onDidLatch = [this](const Latch&) { log.emplace_back("there"); }});
};

TEST_F(ZMLatchableTest, GoesToTheNearestTargetThatItOverlaps) {
    addVase({160, 300});
    addVase({230, 300});
    // At 200 the node spans 170 to 230 and overlaps both vases; the one at 230 is 30 away, the
    // other 40.
    dropAt({200, 300});
    EXPECT_TRUE(restsAt({230, 300}));
    EXPECT_THAT(log, testing::ElementsAre("hover", "hover", "to vase", "there"));
}

TEST_F(ZMLatchableTest, ReturnsHomeFromWhatCannotTakeIt) {
    addVase({200, 300}, "Bucket");
    addVase({210, 300})->latchFull = true;
    const auto gone = addVase({190, 300});
    game.down(kHome);
    game.move({200, 300});
    game.frames(15);
    // A target may vanish between hover and release. The bucket has the wrong type and the other
    // vase is full, so none is left to take the node.
    gone->removeSelf();
    game.up({200, 300});

    // On its way it cannot be grabbed.
    game.down(seeds->position());
    game.move({300, 400});
    EXPECT_TRUE(restsAt(kHome));
    EXPECT_THAT(log, testing::ElementsAre("hover", "hover", "hover", "home", "there"));
}

TEST_F(ZMLatchableTest, SwitchingTheControlsOffDropsIt) {
    game.down(kHome);
    game.move({100, 100});
    game.frames(15);
    // The drop happens here, in mid-drag, so the later move and release do not count and the node
    // does not fly home.
    seeds->setLatchControlsActive(false);
    game.move({200, 200});
    game.up({200, 200});
    EXPECT_TRUE(restsAt({100, 100}));

    seeds->setLatchControlsActive(true);
    dropAt({150, 150});
    EXPECT_TRUE(restsAt(kHome));
}

} // namespace
} // namespace mw::zm
