/*
 * Times frames of a stage of animated figures, whose description is generated as text and written
 * to test folders with a particle file and one picture. The parts find each other by name, so the
 * slots' attachments, the emitter's key, the animation played on start and the name that
 * createImage tests have to change together.
 */
#include "engine/render/Textures.h"
#include "engine/scene/Image.h"
#include "support/zmskeleton/TestSkeletons.h"
#include "zmlibrary/zmskeleton/ZMSkeleton.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

namespace mw::zm {
namespace {

constexpr int kBones = 30;
constexpr int kParticlesEach = 50;

/// A branching figure whose every bone turns, moves and scales and whose every slot fades, with an emitter.
std::string figureFile() {
    std::string bones, slots, boneKeys, slotKeys;
    for (int i = 0; i < kBones; ++i) {
        const char* comma = i == 0 ? "" : ",";
        // Parents are numbered as in a binary heap: b0 hangs from root, b1 and b2 from b0, and b5
        // from b2, as (5 - 1) / 2 is 2.
        bones += fmt::format(R"({}{{"name": "b{}", "parent": "{}", "x": 20}})", comma, i,
                             i == 0 ? "root" : fmt::format("b{}", (i - 1) / 2));
        // The comma trails here, unlike in the other lists, because the sparks slot follows the
        // last of these.
        slots += fmt::format(R"({{"name": "b{}", "attachment": "parts/limb"}},)", i);
        // Each track ends at 2 with its value at 0, so that a repeat would not jump.
        boneKeys += fmt::format(R"({}"b{}": {{"rotate": [[0, -20], [0.7, 20], [2, -20]],
            "translate": [[0, [0, 0]], [1, [8, 4]], [2, [0, 0]]], "scale": [[0, 1], [1.2, 1.1], [2, 1]]}})",
                                comma, i);
        slotKeys += fmt::format(R"({}"b{}": {{"alpha": [[0, 1], [1, 0.5], [2, 1]]}})", comma, i);
    }
    return fmt::format(R"({{"bones": [{}], "slots": [{} {{"name": "sparks", "attachment": "_em/sparks"}}],
        "animations": {{"idle": {{"easing": "inOutSine", "bones": {{{}}}, "slots": {{{}}},
                                  "events": [[0.05, "_em/sparks", "startEmitter"]]}}}}}})",
                       bones, slots, boneKeys, slotKeys);
}

/// One frame of skeletons that each trail particles: the tick and the batching, without the graphics driver.
void skeletonsWithParticles(benchmark::State& state) {
    const test::TestFolders folders;
    folders.addImage("limb.png", {16, 16});
    folders.resources.write("figure.json", figureFile());
    // A rate of 120 with a lifespan of 1 would keep about 120 particles alive, so the cap of 50
    // sets the load.
    folders.resources.write("sparks.json",
                            fmt::format(R"({{"configName": "sparks", "textureFileName": "limb.png",
        "duration": -1, "maxParticles": {}, "rate": 120, "particleLifespan": 1, "speed": 20, "gravity": [0, 10],
        "radialAcceleration": 5, "spin": 90, "finishSize": 2, "finishColor": "#ff000000", "blend": "add"}})",
                                        kParticlesEach));
    test::TestSkeletons device(folders);
    Engine& engine = device.engine();

    const SkeletonConfig config{
        .json = "figure.json",
        .playOnStart = {{"idle", true}},
        .customAttachmentConfigs = {.emitter = {{"sparks", {.filePath = "sparks.json", .assetsPath = ""}}}},
        .createImage = [&](const Attachment& attachment, ZMSkeleton&) {
            return attachment.name == "parts/limb"
                       ? std::make_shared<Image>(*engine.textures().load("limb.png"))
                       : nullptr;
        }};
    for (int index = 0; index < state.range(0); ++index) {
        const auto figure = engine.stage().add<ZMSkeleton>(device.services(), config);
        // The remainders keep x within 60 to 259 and y within 60 to 419: figure 6 stands at 82,
        // 378.
        figure->setPosition(60 + index * 37 % 200, 60 + index * 53 % 360);
        figure->gameObject_start();
    }
    // Gives the emitters, started at 0.05 by the animation's event, time to fill before the timing
    // begins.
    device.wait(1s);

    Batch batch;
    for ([[maybe_unused]] auto _ : state) {
        engine.tick();
        engine.draw(batch);
    }
    // A quad has four vertices.
    state.counters["quads"] = static_cast<double>(batch.vertices().size()) / 4;
    state.counters["drawCalls"] = static_cast<double>(batch.calls().size());
}
BENCHMARK(skeletonsWithParticles)->Arg(20)->Arg(80)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace mw::zm
