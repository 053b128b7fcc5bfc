/*
 * Runs the engine with a can that moves and a static vase, and checks where the can ends and which
 * contact phases its listener recorded. The fixture sets up shapes, bodies and listener. Tests
 * then move the can by a joint or a transition, or replace the vase's body, and step frames so
 * that contacts are reported.
 */
#include "engine/physics/Physics.h"

#include "engine/scene/Shapes.h"
#include "engine/scene/Transitions.h"
#include "support/engine/TestEngine.h"

#include <gmock/gmock.h>

namespace mw {
namespace {

using testing::ElementsAre;
using Phase = CollisionEvent::Phase;

class PhysicsTest : public testing::Test {
protected:
    PhysicsTest() {
        // Bodies go by the parent's coordinates, wherever the parent is.
        room->setPosition(500, 70);
        room->setScale(3);
        vase->setPosition(200, 0);
        canBody->onCollision
            .connect([this](const CollisionEvent& event) {
                EXPECT_EQ(&event.other, vase.get());
                phases.push_back(event.phase);
            })
            .detach();
    }

    // Order matters: the engine comes from game, and the bodies, declared after their shapes, are
    // destroyed before them.
    test::TestFolders folders;
    test::TestEngine game{folders};
    Physics& physics = game.engine().physics();
    std::shared_ptr<Group> room = game.engine().stage().add<Group>();
    std::shared_ptr<Rect> can = room->add<Rect>(Size{60, 60});
    std::shared_ptr<Rect> vase = room->add<Rect>(Size{100, 100});
    std::optional<Body> canBody{std::in_place, physics, *can,
                                Body::Options{.filter = {2, 3}, .linearDamping = 22}};
    std::optional<Body> vaseBody{std::in_place, physics, *vase, Body::Options{.type = Body::Type::Static}};
    std::vector<Phase> phases;
};

TEST_F(PhysicsTest, AJointDragsABodyByItsGripThroughASensor) {
    // The grip lies (20, -10) off the can's centre, so a target of (220, -10) brings the centre to
    // (200, 0).
    TouchJoint joint(*canBody, {20, -10}, {});
    joint.setTarget({220, -10});
    game.frames(2);
    EXPECT_GT(canBody->linearVelocity().x, 100);
    game.frames(20);
    EXPECT_LT((can->position() - Vec2{200, 0}).length(), 0.01);
    EXPECT_LT(canBody->linearVelocity().length(), 1);
    EXPECT_THAT(phases, ElementsAre(Phase::Began));

    joint.setTarget({20, 300});
    game.frames(20);
    EXPECT_THAT(phases, ElementsAre(Phase::Began, Phase::Ended));
    EXPECT_EQ(vase->position(), (Vec2{200, 0}));
}

TEST_F(PhysicsTest, ATransitionWinsOverAJointWhileItRuns) {
    const TouchJoint home(*canBody, {0, 0}, {});
    game.engine().transitions().to(*can, {.time = 1s, .x = 200});
    // 45 frames are 0.75 s, so x is near 150; the shapes meet past 200 - 50 - 30 = 120.
    game.frames(45);
    EXPECT_NEAR(can->x(), 150, 4);
    EXPECT_THAT(phases, ElementsAre(Phase::Began));

    game.wait(1s);
    EXPECT_NEAR(can->x(), 0, 0.01);
    EXPECT_THAT(phases, ElementsAre(Phase::Began, Phase::Ended));
}

TEST_F(PhysicsTest, FiltersAndShapesDecideWhatMeets) {
    can->setPosition(200, 0);
    // The can has category 2 and mask 3: 4 & 3 and 1 & 2 are both 0. The first triangle starts 40
    // from the centre, beyond the can's half width of 30, and the second has no area.
    const Body::Options misses[] = {{.filter = {.categoryBits = 4}},
                                    {.filter = {.maskBits = 1}},
                                    {.shape = {{40, 0}, {90, 0}, {90, 50}}},
                                    {.shape = {{0, 0}, {0, 0}, {0, 0}}}};
    for (const Body::Options& options : misses) {
        vaseBody.emplace(physics, *vase, options);
        game.frames(3);
    }
    EXPECT_TRUE(phases.empty());
}

TEST_F(PhysicsTest, AListenerMayDestroyBodiesAndAJointMayOutliveItsBody) {
    TouchJoint joint(*canBody, {0, 0}, {});
    joint.setTarget({200, 0});
    // Both bodies go while the can's own signal is still calling, and no Ended follows.
    canBody->onCollision
        .connect([this](const CollisionEvent&) {
            vaseBody.reset();
            canBody.reset();
        })
        .detach();
    game.frames(20);
    joint.setTarget({0, 0});
    EXPECT_FALSE(canBody);
    EXPECT_THAT(phases, ElementsAre(Phase::Began));
}

} // namespace
} // namespace mw
