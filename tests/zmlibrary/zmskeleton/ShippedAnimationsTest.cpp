#include "base/Json.h"
#include "engine/particles/EmitterData.h"
#include "engine/skeleton/SkeletonReader.h"
#include "engine/system/Files.h"
#include "support/base/Folders.h"

#include <gtest/gtest.h>

namespace mw::zm {
namespace {

/// An emitter is made by the first pass that shows it, after that pass's events.
void expectEmittersExistWhenStarted(const SkeletonData& data) {
    for (const Animation& animation : data.animations)
        for (const KeyedEvent& event : animation.events)
            EXPECT_FALSE(event.stringValue == "startEmitter" && event.time == 0s) << animation.name;
}

TEST(ShippedAnimations, EverySkeletonAndEmitterFileReads) {
    const auto folder = test::sourceFolder() / "content/animations";
    const Files files({.resources = folder});
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".json")
            continue;
        const std::string name = entry.path().lexically_relative(folder);
        SCOPED_TRACE(name);
        const std::string text = files.read(name).value();
        if (parseJson(text)->contains("configName"))
            EXPECT_EQ(readEmitter(text, name).error(), "");
        else
            expectEmittersExistWhenStarted(*readSkeleton(text, name, 1));
    }
}

} // namespace
} // namespace mw::zm
