/*
 * Exercises file access, folder locks and program starts on real scratch folders. Names are given
 * relative to a Directory, and results are checked both through the files object and by looking
 * into the folders behind it. A simulated full disk lasts only as long as its object's scope.
 */
#include "engine/system/FolderLock.h"
#include "engine/system/Process.h"
#include "support/engine/FullDisk.h"
#include "support/engine/ScratchFiles.h"

#include <gtest/gtest.h>

namespace mw {
namespace {

using namespace std::string_literals;
using enum Directory;

struct FilesTest : testing::Test, test::ScratchFiles {};

TEST_F(FilesTest, NamesCannotLeaveTheirFolder) {
    resources.write("secret", "x");
    const std::string sibling = "../" + resources.path().filename().string() + "/secret";
    // Tried are climbing out, climbing out after a detour, an absolute path, names for the folder
    // itself, and a zero byte, at which a C call would stop and see just "a".
    for (const auto& name :
         {sibling, "a/../" + sibling, (resources.path() / "secret").string(), ""s, "."s, "a\0b"s}) {
        EXPECT_FALSE(files.path(name, Documents)) << name;
        EXPECT_FALSE(files.read(name, Documents)) << name;
        EXPECT_FALSE(files.write(name, Documents, "y")) << name;
        EXPECT_FALSE(files.remove(name, Documents)) << name;
    }
    EXPECT_FALSE(files.write("secret", Resource, "y"));
    EXPECT_FALSE(files.remove("secret", Resource));
    // Dots that stay inside the folder are allowed, and are resolved in the name itself, as no
    // folder "a" was made.
    EXPECT_EQ(files.read("a/../secret"), "x");
}

TEST_F(FilesTest, AWriteReplacesTheWholeFileAndMakesItsFolders) {
    ASSERT_TRUE(files.write("deep/er/save", Caches, std::string(200'000, 'a')));
    EXPECT_EQ(files.read("deep/er/save", Caches)->size(), 200'000U);
    // The second text is far shorter, so leftovers of the first would show.
    ASSERT_TRUE(files.write("deep/er/save", Caches, "b\0c"s));
    EXPECT_EQ(files.read("deep/er/save", Caches), "b\0c"s);
    EXPECT_FALSE(files.exists("deep/er", Caches));

    EXPECT_TRUE(files.remove("deep/er/save", Caches));
    EXPECT_FALSE(files.exists("deep/er/save", Caches));
}

TEST_F(FilesTest, AFullDiskLeavesTheOldFileAndNoTruncatedCopy) {
    resources.write("shipped", std::string(100, 's'));
    ASSERT_TRUE(files.write("save", Documents, "old"));
    FileStatus written;
    FileStatus copied;
    {
        // The statuses are kept and checked after this scope, when writing works again.
        const test::FullDisk full(10);
        written = files.write("save", Documents, std::string(100, 'n'));
        copied = files.copy("shipped", Resource, "copy", Documents);
    }
    EXPECT_EQ(written.failedStep, FileStatus::Step::Write);
    EXPECT_EQ(copied.failedStep, FileStatus::Step::Write);
    EXPECT_EQ(documents.read("save"), "old");
    // Just "save" remains: neither a partial "copy" nor a temporary file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(documents.path()), {}), 1);
}

TEST_F(FilesTest, AFolderIsHeldByOneLockAtATime) {
    const auto folder = documents.path() / "new";
    {
        const FolderLock first(folder);
        EXPECT_EQ(first.status(), FolderLock::Status::Held);
        // The first lock is still alive here, so even the same process is refused a second.
        EXPECT_EQ(FolderLock(folder).status(), FolderLock::Status::InUse);
    }
    EXPECT_EQ(FolderLock(folder).status(), FolderLock::Status::Held);

    // A regular file stands where the parent folder would have to be made.
    documents.write("file", "");
    EXPECT_EQ(FolderLock(documents.path() / "file/folder").status(), FolderLock::Status::Unwritable);
}

TEST_F(FilesTest, ProgramsGetTheirArgumentsUntouchedAndFailuresAreTold) {
    // A shell would split and expand this name; touch has to receive it as one argument.
    const std::string name = "a b; $(echo c) *";
    EXPECT_TRUE(process::start({"touch", documents.path() / name}, std::chrono::minutes(1)));
    EXPECT_TRUE(files.exists(name, Documents));

    EXPECT_FALSE(process::start({"false"}, std::chrono::minutes(1)));
    EXPECT_FALSE(process::start({"no-such-program-anywhere"}));
    EXPECT_FALSE(process::start({}));
}

} // namespace
} // namespace mw
