/*
 * Loads a whole game and checks its ads: a rewarded video is on offer, an interstitial is refused
 * and no failed information is printed.
 */
#include "support/app/TestGame.h"
#include "zmlibrary/monetisation/ads/ZMAds.h"

#include <gtest/gtest.h>

namespace mw::test {
namespace {

TEST(ShippedAdsTest, OfferAVideoOfflineAndNeverInterruptThePlayer) {
    const TestFolders folders;
    TestGame game(folders);
    game.finishLoading();
    zm::ZMAds& ads = game.services().ads;
    EXPECT_TRUE(ads.hasIncentivizedOfferAvailable());
    EXPECT_FALSE(ads.showInterstitialIfNoCredits("Garden"));
    EXPECT_FALSE(game.printed("information failed"));
}

} // namespace
} // namespace mw::test
