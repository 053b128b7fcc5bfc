/*
 * Turns bare names into skeleton configurations: idling gives a file and a looping animation,
 * scenery adds a candle emitter to that, and object wraps a file in a button with a spark emitter
 * and the caller's label.
 */
#include "game/Screens/ContentHome/HomeRoom.h"

#include "game/Screens/ContentHome/ContentHomeStylesheet.h"

#include <fmt/core.h>

namespace mw::game::HomeRoom {
namespace {

using ContentHomeStylesheet::kFolder;

std::string homeFile(std::string_view name) {
    return fmt::format("{}{}.json", kFolder, name);
}

// The emitters share one texture and differ in their file alone: "candle" reads
// assets/ContentHome/candle.json.
zm::EmitterConfig sparks(std::string_view name) {
    return {.filePath = homeFile(name), .assetsPath = kFolder, .textureFileName = "candle_particle.png"};
}

} // namespace

zm::SkeletonConfig idling(std::string_view name) {
    return {.json = homeFile(name), .playOnStart = {{"idle", true}}};
}

zm::SkeletonConfig scenery(std::string_view name) {
    zm::SkeletonConfig config = idling(name);
    config.customAttachmentConfigs.emitter["candle"] = sparks("candle");
    return config;
}

// Unlike idling, this sets no animation to play on start.
zm::ButtonSkeleton::Config object(std::string_view name, Size touchSize, zm::AttachmentBuilder label) {
    zm::ButtonSkeleton::Config config{.size = touchSize, .skeleton = {.json = homeFile(name)}};
    config.skeleton.customAttachmentConfigs.emitter["book"] = sparks("book");
    config.skeleton.customAttachmentConfigs.group["label"] = std::move(label);
    return config;
}

} // namespace mw::game::HomeRoom
