#pragma once

#include "support/storage/TestStorage.h"
#include "zmlibrary/stage/StageLayer.h"
#include "zmlibrary/stage/ZMContentStack.h"

namespace mw::test {

/// A test engine with the library up to its stage on it.
class TestStage : public TestStorage {
public:
    explicit TestStage(const TestFolders& folders, const Options& options = {},
                       zm::ZMConfig config = googleBuild(), zm::StorageConfig storage = plainStorage(),
                       zm::ZMAudioConfig audio = {});
    ~TestStage() { releaseDependents(); }

    [[nodiscard]] const zm::StageServices& services() const { return stage_.services(); }

    /// A started stack on top of everything.
    zm::ZMContentStack& addStack();

private:
    zm::StageLayer stage_;
};

/// Writes "<path>.png", all white, and its descriptor: a row of untrimmed frames of one size.
void addSheet(const TestFolders& folders, const std::string& path, const std::vector<std::string>& frames,
              PixelSize frameSize);

} // namespace mw::test
