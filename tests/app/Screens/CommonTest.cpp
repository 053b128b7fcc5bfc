/*
 * Checks two shared screen parts: an interstitial becomes due as the stored decision count reaches
 * the configured threshold, and a strip of repeated images fills its height.
 */
#include "game/Screens/Common/Interstitials.h"
#include "game/Screens/TextureHolder.h"
#include "support/app/GameTest.h"
#include "zmlibrary/storage/ZMSettingsFile.h"
#include "zmlibrary/storage/ZMTagsManager.h"

namespace mw::game {
namespace {

using ScreenParts = test::GameTest;

TEST_F(ScreenParts, InterstitialsBeginWithTheDecisionThatReachesTheThreshold) {
    const int threshold = game().tags.getTable("adsConfig").integer("confirmsAmountToShowAds");
    game().settings.write(kDecisionCount, threshold - 1);
    EXPECT_FALSE(showInterstitialIfDue(game(), "Garden"));
    game().settings.write(kDecisionCount, threshold);
    EXPECT_TRUE(showInterstitialIfDue(game(), "Garden"));
}

TEST_F(ScreenParts, ATextureStripIsCentredGaplessAndNeverLowerThanItsImages) {
    struct Case {
        double asked;
        bool mirrored;
        double height;
    };
    // The images are 64 high. Asked for 50, the strip takes one image's 64; mirrored, it needs
    // room for two, so 100 becomes 128. The other heights stand as asked.
    for (const auto& [asked, mirrored, height] :
         {Case{50, false, 64}, {100, false, 100}, {100, true, 128}, {200, true, 200}}) {
        const TextureHolder strip(
            game().style, {.image = {"assets/ContentNotificationBanner/holder_notification.png", 64, 64},
                           .width = 300,
                           .height = asked,
                           .mirrored = mirrored});
        // Walks the parts from top to bottom: each must begin where the last one ended, from
        // -height / 2 to height / 2.
        double edge = -height / 2;
        for (const auto& part : strip.children()) {
            EXPECT_DOUBLE_EQ(part->boundsInParent().yMin, edge);
            edge = part->boundsInParent().yMax;
        }
        EXPECT_DOUBLE_EQ(edge, height / 2);
    }
}

} // namespace
} // namespace mw::game
