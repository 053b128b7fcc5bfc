/*
 * Checks particle emitters loaded from a file: their colours, the space their particles live in,
 * and when an emission stops, ends and removes itself. Each emitter is built from a small file
 * written on the spot, and `phases` records what it signals. Particles live at most 0.4 + 0.1 =
 * 0.5 seconds, so waits beyond that let the last of them die.
 */
#include "zmlibrary/style/ZMParticleLoader.h"

#include "support/engine/EngineTest.h"

#include <gmock/gmock.h>

namespace mw::zm {
namespace {

using testing::ElementsAre;
using enum ParticleEmitter::Phase;

class ParticleLoaderTest : public test::EngineTest {
protected:
    // Builds an emitter from fixed settings plus `members`, which must not be empty because the
    // fixed part ends in a comma. `config.filePath` is overwritten. Phases are recorded from after
    // the creation onwards.
    std::shared_ptr<ParticleEmitter> emitterOf(const std::string& members, EmitterConfig config = {}) {
        folders.addImage("assets/Particles/dot.png", {8, 8});
        folders.resources.write("puff.json",
                                R"({"configName": "puff", "textureFileName": "dot.png", "rate": 60,
            "particleLifespan": 0.4, "particleLifespanVariance": 0.1, )" +
                                    members + "}");
        config.filePath = "puff.json";
        auto emitter = stage.insert(ZMParticleLoader::newEmitter(engine, config));
        emitter->onEmitter.connect([this](ParticleEmitter::Phase phase) { phases.push_back(phase); })
            .detach();
        return emitter;
    }

    std::vector<ParticleEmitter::Phase> phases;
};

TEST_F(ParticleLoaderTest, EmitsFromItsCreationInOneBatchWithTheGivenColours) {
    const auto emitter = emitterOf(R"("duration": 1, "startSize": 40, "startColor": "#00ffff")",
                                   {.startColor = {1, 0}, .finishColor = {1, 0}});
    emitter->setPosition(100, 100);
    device.wait(500ms);
    // The given colour sets red to 1 and green to 0 but leaves blue open, so blue comes from the
    // file's `#00ffff`.
    EXPECT_EQ(device.colorAt({110, 110}), (Color{1, 0, 1}));
    // The particles do not count towards the emitter's bounds.
    EXPECT_EQ(emitter->contentBounds().size(), Size{});
    Batch batch;
    engine.draw(batch);
    EXPECT_EQ(batch.calls().size(), 1u);

    // 1.6 seconds in all exceed the second of emission plus the longest life of 0.5.
    device.wait(1100ms);
    EXPECT_EQ(emitter->particleCount(), 0u);
    emitter->stop();
    // Emission from creation alone, without `start`, signals nothing, not even on a later `stop`.
    EXPECT_TRUE(phases.empty());
}

TEST_F(ParticleLoaderTest, ParticlesStayInTheSpaceThatTheFileNames) {
    // The particle is born at 50, then the emitter and its holder each move by 100. In emitter
    // space it follows both moves to 250, in parent space only the holder's to 150, and in stage
    // space it stays at 50.
    for (const auto& [space, x] : {std::pair{"emitter", 250}, {"parent", 150}, {"stage", 50}}) {
        const auto holder = stage.add<Group>();
        const auto emitter =
            holder->insert(emitterOf(R"("duration": 0, "burst": 1, "space": ")" + std::string(space) + "\""));
        emitter->setPosition(50, 50);
        emitter->setScale(2);
        // Lets the single particle be born before anything moves.
        device.frames();
        emitter->translate(100, 0);
        holder->translate(100, 0);
        device.frames();
        EXPECT_EQ(device.colorAt({static_cast<double>(x), 50}), kWhite) << space;
        // Clears the stage so that this particle cannot be mistaken for that of the next case.
        holder->removeSelf();
    }
}

TEST_F(ParticleLoaderTest, AFiniteEmissionStopsEndsAndRemovesItselfNotCountingAPause) {
    const auto emitter = emitterOf(R"("duration": 1)");
    int completions = 0;
    emitter->addOnCompleteToEmmiter({.callback = [&] { ++completions; }});
    emitter->start();
    // A finite emission is not counted as ambient, unlike the endless one in the next test.
    EXPECT_EQ(engine.events().ambientListenerCount<LateFrameEvent>(), 0u) << "it comes to an end";
    device.wait(600ms);
    emitter->pause();
    device.wait(5s);
    emitter->resume();
    // The five paused seconds do not count: 600 + 350 = 950 ms is just short of the duration, and
    // the next 100 ms pass it.
    device.wait(350ms);
    EXPECT_TRUE(emitter->isEmitting());
    device.wait(100ms);
    EXPECT_THAT(phases, ElementsAre(Stopped));
    EXPECT_FALSE(emitter->isEmitting());
    // `started` stays true after emission has stopped, while the last particles are still alive.
    EXPECT_TRUE(emitter->started());

    // This brings the running time to 1.55 seconds, past the 1.5 at which the last particle must
    // be gone.
    device.wait(500ms);
    EXPECT_THAT(phases, ElementsAre(Stopped, Ended));
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(emitter->isRemoved());
}

TEST_F(ParticleLoaderTest, AnEndlessEmissionEndsAfterItsStopUnlessStartedAgain) {
    const auto emitter = emitterOf(R"("duration": -1)");
    // Keeps the emitter on the stage after its end, where the finite one above was removed.
    emitter->addOnCompleteToEmmiter({.keepAlive = true});
    const auto ambient = [this] { return engine.events().ambientListenerCount<LateFrameEvent>(); };
    EXPECT_EQ(ambient(), 1u);
    emitter->start();
    emitter->stop();
    EXPECT_EQ(ambient(), 0u) << "its last particles come to an end";
    // Starting again before the last particles die calls off the pending end, so two seconds later
    // there is still no `Ended`.
    emitter->start();
    device.wait(2s);
    EXPECT_THAT(phases, ElementsAre(Stopped));
    EXPECT_TRUE(emitter->started());
    EXPECT_EQ(ambient(), 1u);

    emitter->stop();
    // Longer than the longest life of 0.5 seconds, so this time the end does arrive.
    device.wait(600ms);
    EXPECT_THAT(phases, ElementsAre(Stopped, Stopped, Ended));
    EXPECT_FALSE(emitter->isRemoved());
}

TEST_F(ParticleLoaderTest, AMissingFileOrTextureIsAnErrorThatNamesIt) {
    using testing::HasSubstr;
    using testing::ThrowsMessage;
    EXPECT_THAT([&] { ParticleEmitter(engine, {.filePath = "none.json"}); },
                ThrowsMessage<Error>(HasSubstr("none.json")));
    // The texture name and folder given in the config replace those of the file, and the error
    // names the joined path.
    EXPECT_THAT([&] { emitterOf(R"("duration": 1)", {.assetsPath = "art/", .textureFileName = "none.png"}); },
                ThrowsMessage<Error>(HasSubstr("art/none.png")));
}

} // namespace
} // namespace mw::zm
