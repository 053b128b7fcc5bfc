/*
 * Asks the module registry for three old modules by versioned name, then for one of those types
 * under its plain name, which must fail.
 */
#include "support/app/TestGame.h"
#include "zmlibrary/core/ZMRequire.h"
#include "zmlibrary/old/style/ZMStylev1.h"
#include "zmlibrary/old/timing/ZMTransitionv1.h"
#include "zmlibrary/old/timing/ZMTrialsManagerv1.h"

#include <gmock/gmock.h>

namespace mw::app {
namespace {

TEST(OldStyleModules, TheGameServesTheFirstVersionsByTheirVersionedNamesOnly) {
    const test::TestFolders folders;
    test::TestGame device(folders);
    zm::ZMRequire& modules = device.services().modules;
    EXPECT_TRUE(modules.require<zm::ZMStylev1>("ZMStyle-v1"));
    EXPECT_TRUE(modules.require<zm::ZMTransitionv1>("ZMTransition-v1"));
    EXPECT_TRUE(modules.require<zm::ZMTrialsManagerv1>("ZMTrialsManager-v1"));
    // The type is one that was found above, so the missing `-v1` alone makes the difference.
    EXPECT_FALSE(modules.require<zm::ZMStylev1>("ZMStyle"));
}

} // namespace
} // namespace mw::app
