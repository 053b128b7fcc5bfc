/*
 * Requires four old modules by versioned name, each as its own type, and uses a printed line to
 * show that loading the game had not started the analytics one.
 */
#include "support/app/TestGame.h"
#include "zmlibrary/core/ZMRequire.h"
#include "zmlibrary/old/analytics/ZMAnalyticsv1.h"
#include "zmlibrary/old/social/ZMFBv1.h"
#include "zmlibrary/old/social/ZMFBv2.h"
#include "zmlibrary/old/social/ZMTwitterv1.h"

#include <gmock/gmock.h>

namespace mw::app {
namespace {

TEST(OldSocialModules, TheGameStartsNoneAndEachVersionedNameFindsItsOwn) {
    const test::TestFolders folders;
    test::TestGame device(folders);
    device.finishLoading();
    // Must come before the modules are required, since asking for the analytics module is what
    // prints this line.
    EXPECT_FALSE(device.printed("Using old analytics"));

    zm::ZMRequire& modules = device.services().modules;
    EXPECT_TRUE(modules.require<zm::ZMFBv1>("zmlibrary.ZMFB-v1"));
    EXPECT_TRUE(modules.require<zm::ZMFBv2>("zmlibrary.ZMFB-v2"));
    EXPECT_TRUE(modules.require<zm::ZMTwitterv1>("zmlibrary.ZMTwitter-v1"));
    EXPECT_TRUE(modules.require<zm::ZMAnalyticsv1>("zmlibrary.ZMAnalytics-v1"));
    EXPECT_TRUE(device.printed("Using old analytics"));
}

} // namespace
} // namespace mw::app
