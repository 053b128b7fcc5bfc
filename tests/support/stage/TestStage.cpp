/*
 * Builds the stage layer on the services of the test storage, and writes sprite sheets for tests
 * to load.
 */
#include "support/stage/TestStage.h"

#include "base/Json.h"

namespace mw::test {

TestStage::TestStage(const TestFolders& folders, const Options& options, zm::ZMConfig config,
                     zm::StorageConfig storage, zm::ZMAudioConfig audio)
    : TestStorage(folders, options, std::move(config), std::move(storage)),
      stage_(TestStorage::services(), std::move(audio)) {}

zm::ZMContentStack& TestStage::addStack() {
    const auto stack = engine().stage().add<zm::ZMContentStack>(services());
    // Called by hand, so that the stack is started when the caller gets it.
    stack->gameObject_start();
    return *stack;
}

void addSheet(const TestFolders& folders, const std::string& path, const std::vector<std::string>& frames,
              PixelSize frameSize) {
    Json descriptor;
    int width = 0;
    for (const std::string& name : frames) {
        Json& records = descriptor["sheet"]["frames"];
        records.push_back({{"x", width}, {"y", 0}, {"width", frameSize.width}, {"height", frameSize.height}});
        // Taken after the push, so indices begin at 1. Frames "a" and "b" of 10 by 20 get x 0 and
        // 10, indices 1 and 2, and a sheet of 20 by 20.
        descriptor["frameIndex"][name] = records.size();
        width += frameSize.width;
    }
    descriptor["sheet"]["sheetContentWidth"] = width;
    descriptor["sheet"]["sheetContentHeight"] = frameSize.height;
    folders.resources.write(path + ".json", toJsonText(descriptor));
    folders.addImage(path + ".png", {width, frameSize.height});
}

} // namespace mw::test
