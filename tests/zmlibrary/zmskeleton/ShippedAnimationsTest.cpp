/*
 * Runs the engine's own readers over each JSON file below content/animations in the source tree,
 * so that a broken file fails here and not in play. A file with a "configName" goes to the emitter
 * reader, the rest to the skeleton reader. Each skeleton is then checked further, for emitter
 * events that come too early and for attachments whose frame the sheet layout doesn't list.
 */
#include "base/Json.h"
#include "engine/particles/EmitterData.h"
#include "engine/skeleton/SkeletonReader.h"
#include "engine/system/Files.h"
#include "support/base/Folders.h"
#include "zmlibrary/zmskeleton/AttachmentNames.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace mw::zm {
namespace {

/// An emitter is made by the first pass that shows it, after that pass's events.
void expectEmittersExistWhenStarted(const SkeletonData& data) {
    for (const Animation& animation : data.animations)
        for (const KeyedEvent& event : animation.events)
            EXPECT_FALSE(event.stringValue == "startEmitter" && event.time == 0s) << animation.name;
}

/// A misspelt frame would otherwise fail only at the moment that an animation switches to it.
void expectFramesExist(const SkeletonData& data, const std::string& folder, const Json& layout) {
    for (const SlotData& slot : data.slots) {
        for (const Attachment& attachment : slot.attachments) {
            const auto names = namesFromDataPath(attachment.name);
            // Custom attachments, and names that don't split into sheet and image, have no frame
            // to look up.
            if (!names || names->isCustom())
                continue;
            // "Parts-sheet" becomes "Parts"; a name without the suffix stays whole, since rfind
            // then gives npos and substr takes everything.
            const std::string sheet = names->sheetName.substr(0, names->sheetName.rfind("-sheet"));
            const auto isNamed = [&](const Json& frame) { return frame.at("name") == names->imageName; };
            EXPECT_TRUE(std::ranges::any_of(layout.at(folder + "/" + sheet).at("frames"), isNamed))
                << attachment.name;
        }
    }
}

TEST(ShippedAnimations, EverySkeletonAndEmitterFileReadsAndShowsFramesThatExist) {
    const Json layout =
        *parseJson(Files({.resources = test::sourceFolder()}).read("content/art/sheet-layout.json").value());
    const auto folder = test::sourceFolder() / "content/animations";
    const Files files({.resources = folder});
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".json")
            continue;
        const std::string name = entry.path().lexically_relative(folder);
        SCOPED_TRACE(name);
        const std::string text = files.read(name).value();
        if (parseJson(text)->contains("configName")) {
            EXPECT_EQ(readEmitter(text, name).error(), "");
            continue;
        }
        const auto skeleton = readSkeleton(text, name, 1);
        expectEmittersExistWhenStarted(*skeleton);
        // Layout keys join the skeleton's immediate folder and the sheet, as in "toys/Parts", so
        // deeper nesting contributes its last folder's name alone.
        expectFramesExist(*skeleton, entry.path().parent_path().filename(), layout);
    }
}

} // namespace
} // namespace mw::zm
