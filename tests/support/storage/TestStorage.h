#pragma once

#include "support/core/TestCore.h"
#include "zmlibrary/storage/StorageLayer.h"

namespace mw::test {

/// A test engine with the library's core and storage on it. Destroying one saves nothing, like a kill. Every
/// trouble with the saves is told at once, as the game tells the player.
class TestStorage : public TestCore {
public:
    explicit TestStorage(const TestFolders& folders, const Options& options = {},
                         zm::ZMConfig config = googleBuild(), zm::StorageConfig storage = plainStorage());
    ~TestStorage() { releaseDependents(); }

    /// Looks for strings and constants where the game ships them, and starts without credits or settings.
    [[nodiscard]] static zm::StorageConfig plainStorage();
    [[nodiscard]] const zm::StorageServices& services() const { return storage_.services(); }

private:
    zm::StorageLayer storage_;
    Subscription telling_;
};

/// Runs SQL on a database file, making it and its folders; fails the test when that goes wrong.
void runSql(const std::filesystem::path& file, const std::string& statements);

} // namespace mw::test
