/*
 * Emitters written as JSON text become particle systems, which are stepped in time and then asked
 * how many particles live and how they look. The helpers build a system and advance it by whole
 * frames, 60 to the second; the trail test gives its own steps and movements instead. A last test
 * gives the reader faulty text and checks how the error starts.
 */
#include "engine/particles/ParticleSystem.h"

#include <gmock/gmock.h>

namespace mw {
namespace {

// The text is spliced in after a comma and the result is used unchecked, so members must complete
// a valid emitter.
ParticleSystem systemOf(const std::string& members) {
    return {*readEmitter(R"({"configName": "test", )" + members + "}", "test.json"), 1};
}

void run(ParticleSystem& system, int frames) {
    for (int i = 0; i < frames; ++i)
        system.update(kFrameTime);
}

TEST(ParticleSystem, EmitsAtItsRateForItsDurationAndAgainWhenStarted) {
    auto system = systemOf(R"("duration": 0.5, "rate": 21, "burst": 3, "particleLifespan": 2)");
    // Half a second at 21 a second is 10.5, so 10 whole particles join the burst of 3.
    run(system, 60);
    EXPECT_FALSE(system.isEmitting());
    EXPECT_EQ(system.particles().size(), 13u);
    run(system, 100);
    EXPECT_TRUE(system.particles().empty());

    system.start();
    run(system, 1);
    // One frame is worth 0.35 of a particle, so only the burst is out when emission stops.
    system.stop();
    run(system, 30);
    EXPECT_EQ(system.particles().size(), 3u);
}

TEST(ParticleSystem, NeverHoldsMoreThanItsMaximum) {
    auto system = systemOf(R"("duration": -1, "rate": 1000, "maxParticles": 7, "particleLifespan": 5)");
    run(system, 20);
    EXPECT_EQ(system.particles().size(), 7u);
}

TEST(ParticleSystem, AParticleFliesAndChangesOverItsLife) {
    auto system = systemOf(R"("duration": 0, "burst": 1, "particleLifespan": 2, "angle": 0, "speed": 30,
        "gravity": [0, 100], "startSize": 10, "finishSize": 20, "spin": 90, "fadeOut": 1,
        "startColor": "#ff0000", "finishColor": "#0000ff", "finishColorGreen": 1)");
    // The first frame emits the particle at age zero and 60 more bring it to one second, half its
    // life. Gravity has then moved it 100 / 2 = 50, and green comes from finishColorGreen alone.
    run(system, 61);
    const auto look = system.lookOf(system.particles().at(0));
    EXPECT_NEAR(look.position.x, 30, 1e-6);
    EXPECT_NEAR(look.position.y, 50, 1);
    EXPECT_NEAR(look.size, 15, 1e-6);
    EXPECT_NEAR(look.rotation, 90, 1e-6);
    for (const double channel : {look.color.r, look.color.g, look.color.b, look.color.a})
        EXPECT_NEAR(channel, 0.5, 1e-6);
}

TEST(ParticleSystem, RadialMotionIsAboutTheEmitter) {
    const std::pair<std::string, Vec2> cases[] = {{R"("orbit": 90)", {0, 100}},
                                                  {R"("radialAcceleration": -40)", {80, 0}},
                                                  {R"("tangentialAcceleration": 10)", {100, 5}}};
    for (const auto& [motion, expected] : cases) {
        auto system = systemOf(
            R"("duration": 0, "burst": 1, "particleLifespan": 2, "angle": 0, "radius": 100, )" + motion);
        run(system, 61);
        EXPECT_LT((system.lookOf(system.particles().at(0)).position - expected).length(), 0.5) << motion;
    }
}

TEST(ParticleSystem, ATrailIsSpreadAlongTheWay) {
    auto system = systemOf(R"("duration": -1, "rate": 4, "particleLifespan": 9)");
    system.update(0.25s, {500, 0});
    // The second argument is the emitter's movement in the step, and places are relative to where
    // it now is: the older particle falls back to -100 and the four new ones lie 25 apart.
    system.update(1s, {100, 0});
    std::vector<double> places;
    for (const auto& particle : system.particles())
        places.push_back(system.lookOf(particle).position.x);
    EXPECT_THAT(places, testing::ElementsAre(-100, -75, -50, -25, 0));
}

TEST(EmitterReader, NamesTheFileAndTheFault) {
    const std::pair<std::string, std::string> cases[] = {
        {"nonsense", "bad.json: "},
        {R"({"duration": 1})", "bad.json: /configName"},
        {R"({"configName": "a"})", "bad.json: /duration"},
        {R"({"configName": "a", "duration": 1, "sped": 1})", "bad.json: /sped: unknown key"},
        {R"({"configName": "a", "duration": 1, "burst": 1e8})", "bad.json: /burst: out of range"},
        {R"({"configName": "a", "duration": 1, "speed": [1]})", "bad.json: /speed: expected a list of 2"}};
    for (const auto& [text, expected] : cases)
        EXPECT_THAT(readEmitter(text, "bad.json").error(), testing::StartsWith(expected));
}

} // namespace
} // namespace mw
