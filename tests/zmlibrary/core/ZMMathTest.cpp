/*
 * Pins down the edge cases and conventions of the maths helpers: what counts as inside on a
 * boundary, how bits are numbered, how weights, shapes and masses scale, and how easings are
 * combined. The tests are independent of each other and compare results with values worked out by
 * hand.
 */
#include "zmlibrary/core/ZMMath.h"

#include "base/Error.h"
#include "base/Random.h"
#include "zmlibrary/core/ZMEasing.h"
#include "zmlibrary/core/ZMGeometryAndPhysics.h"

#include <gmock/gmock.h>

namespace mw::zm {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(ZMMath, DecidesWhatLiesOnAnOutline) {
    // A corner, a point on the slanted side and one on an upright side all count as inside. The
    // second loop lists the corners the other way round, since winding must not matter.
    for (const Vec2 inside : {Vec2{1, 1}, {0, 0}, {2, 2}, {0, 3}})
        EXPECT_TRUE(pPointInTriangle(inside, {0, 0}, {4, 0}, {0, 4}));
    for (const Vec2 outside : {Vec2{-1, 1}, {1, -1}, {2.1, 2}})
        EXPECT_FALSE(pPointInTriangle(outside, {0, 0}, {0, 4}, {4, 0}));
    // Three corners on one line enclose nothing, not even a point on that line.
    EXPECT_FALSE(pPointInTriangle({1, 1}, {0, 0}, {1, 1}, {2, 2}));
    // Here the boundary is outside: the distance of (3, 4) is exactly the radius 5. Rectangles
    // that share just an edge do intersect.
    EXPECT_FALSE(pPointInCircle({3, 4}, {0, 0}, 5));
    EXPECT_TRUE(rectIntersectsRect({0, 0, 2, 2}, {2, 0, 4, 2}));
    EXPECT_FALSE(rectIntersectsRect({0, 0, 2, 2}, {0, 3, 2, 4}));
}

TEST(ZMMath, MeasuresToSegmentsEvenWithoutLength) {
    // The projection (9, 0) lies beyond the end and is clamped to (4, 0). A segment of no length
    // acts as a point, and a point inside a rectangle is measured to the nearest edge.
    EXPECT_EQ(closestPointOnLineSegment({9, 3}, {0, 0}, {4, 0}), (Vec2{4, 0}));
    EXPECT_EQ(distanceToLineSegment({3, 4}, {0, 0}, {0, 0}), 5);
    EXPECT_EQ(distanceToRect({5, 2}, {0, 0, 10, 4}), 2);
}

TEST(ZMMath, DrawsInProportionToTheWeights) {
    Random random(7);
    EXPECT_FALSE(drawNumberFromDistribution<int>(random, {{1, 0}, {2, 0}}));
    int draws[3] = {};
    for (int i = 0; i < 8000; ++i)
        ++draws[drawNumberFromDistribution<int>(random, {{0, 0}, {1, 1}, {2, 3}}).value()];
    EXPECT_EQ(draws[0], 0);
    // The weights 1 and 3 give the last number 3/4 of 8000 draws, which is 6000. The fixed seed
    // keeps the result repeatable.
    EXPECT_NEAR(draws[2], 6000, 150);
}

TEST(ZMMath, CountsBitsFromOne) {
    EXPECT_EQ(bitMask({true, false, true}), 5U);
    EXPECT_EQ(xorBit(5, 1, true), 4U);
    // The result bit is set where both sides agree: bit 2 of 5 is clear and the argument is false,
    // so it becomes set and 5 turns into 7.
    EXPECT_EQ(xandBit(5, 2, false), 7U);
    EXPECT_THAT(bitRange(5, 3), ElementsAre(Pair(1, true), Pair(2, false), Pair(3, true)));
    EXPECT_THROW((void)bitRange(5, 3, 2), Error);
}

TEST(ZMMath, KnowsTheNextPrimeUpTo112) {
    // The search is strictly upwards, so 7 gives 11, and 113 has no answer.
    EXPECT_THAT((std::vector{nextPrime(0), nextPrime(7), nextPrime(112), nextPrime(113)}),
                ElementsAre(2, 11, 113, std::nullopt));
}

TEST(ZMGeometryAndPhysics, MirroringKeepsWindingAndMassScalesDensity) {
    using namespace ZMGeometryAndPhysics;
    const Body body{{.shape = {{0, 0}, {5, 0}, {0, 2}}}};
    // Mirroring one axis would turn the winding round, so the points are also listed backwards.
    // Mirroring both is a half turn, which keeps the winding and the order.
    EXPECT_EQ(scaleBodyDimensions({-1, 1}, 1, body)[0].shape, (Shape{{0, 2}, {-5, 0}, {0, 0}}));
    EXPECT_EQ(scaleBodyDimensions({-1, -1}, 1, body)[0].shape, (Shape{{0, 0}, {-5, 0}, {0, -2}}));
    EXPECT_EQ(getBodyArea(translateBody({7, 9}, body)), 5);
    // The area is 5 * 2 / 2 = 5, so a mass of 10 needs a density of 2.
    EXPECT_EQ(setBodyMass(10, body)[0].density, 2);
}

TEST(ZMEasing, CombinatorsBendTimeAsTheySay) {
    using namespace ZMEasing;
    using easing::inQuad, easing::linear;
    struct Case {
        const char* name;
        Easing easing;
        std::array<double, 5> atQuarters;
    };
    // Values at 0, 1/4, 1/2, 3/4 and 1. The chop, for example, rescales the piece of inQuad from
    // 0.5 to 1: at 1/4 it reads 0.625 squared, and (0.390625 - 0.25) / 0.75 = 0.1875. The level
    // chop has equal ends, so there is no height to divide by, and it stays at 0.5.
    const Case cases[] = {
        {"loop", loopEasing(inQuad), {0, 0.25, 1, 0.25, 0}},
        {"phase", phaseEasing(linear, -250ms, 1s), {0.75, 0, 0.25, 0.5, 0.75}},
        {"reverse", reverseEasing(inQuad), {1, 0.5625, 0.25, 0.0625, 0}},
        {"mirror", mirrorEasing(inQuad), {1, 0.9375, 0.75, 0.4375, 0}},
        {"chop", chopEasing(inQuad, 0.5, 1), {0, 0.1875, 0.3125 / 0.75, 0.6875, 1}},
        {"level chop", chopEasing(continuousLoop, 0.25, 0.75), {0.5, 0.5, 0.5, 0.5, 0.5}},
        {"zigzag", zigZagEasings(linear, inQuad), {0, 0.5, 1, 0.25, 0}},
        {"concat", concatEasingsFrac(linear, inQuad), {0, 0.5, 1, 0.25, 1}},
        {"bezier", bezier1D({0, 0, 1, 1}), {0, 0.15625, 0.5, 0.84375, 1}},
        {"empty bezier", bezier1D({}), {}},
    };
    for (const Case& test : cases)
        for (int quarter = 0; quarter <= 4; ++quarter)
            EXPECT_NEAR(test.easing(quarter / 4.0), test.atQuarters[quarter], 1e-12) << test.name << quarter;
    // The last number is the change and not the end value: 10 + 16 * 0.1875 = 13.
    EXPECT_NEAR(chopEasing1D(inQuad, 0.5, 1, 1s, 10, 16)(250ms, 1s), 13, 1e-12);
}

} // namespace
} // namespace mw::zm
