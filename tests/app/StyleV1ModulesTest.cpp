/*
 * Starts the game in test folders and asks its module registry for first-version modules: three
 * answer to names ending in -v1, while the bare name ZMStyle must not yield the first version of
 * the style.
 */
#include "support/app/TestGame.h"
#include "zmlibrary/core/ZMRequire.h"
#include "zmlibrary/old/style/ZMStyleV1.h"
#include "zmlibrary/old/timing/ZMTransitionV1.h"
#include "zmlibrary/old/timing/ZMTrialsManagerV1.h"

#include <gmock/gmock.h>

namespace mw::app {
namespace {

TEST(StyleV1Modules, TheGameServesTheFirstVersionsByTheirVersionedNamesOnly) {
    const test::TestFolders folders;
    test::TestGame device(folders);
    zm::ZMRequire& modules = device.services().modules;
    EXPECT_TRUE(modules.require<zm::ZMStyleV1>("ZMStyle-v1"));
    EXPECT_TRUE(modules.require<zm::ZMTransitionV1>("ZMTransition-v1"));
    EXPECT_TRUE(modules.require<zm::ZMTrialsManagerV1>("ZMTrialsManager-v1"));
    EXPECT_FALSE(modules.require<zm::ZMStyleV1>("ZMStyle"));
}

} // namespace
} // namespace mw::app
