/*
 * Checks where touches on the home screen lead: the room's objects, the three small buttons below
 * them and the back key. The fixture opens the screen, and tests then tap by translated label or
 * by computed position and read the resulting path. Where only the destination matters, its module
 * is replaced by a blank one, which must be done before the tap that opens it.
 */
#include "game/Configs/GameDB.h"
#include "game/Screens/ContentHome/ContentHome.h"
#include "game/Screens/ContentHome/ContentHomeStylesheet.h"
#include "game/ZMConfig/ZMAudioConfig.h"
#include "support/app/GameTest.h"
#include "zmlibrary/core/ZMRequire.h"
#include "zmlibrary/monetisation/ads/AdConstants.h"
#include "zmlibrary/stage/ImageSheets.h"
#include "zmlibrary/stage/ZMAudio.h"
#include "zmlibrary/storage/ZMTagsManager.h"

namespace mw::game {
namespace {

using testing::ElementsAre;

// Stands in for a destination screen: it keeps the route, so the path can be checked, without
// building the real content.
std::shared_ptr<zm::Content> newBlankContent(zm::ZMContentStack& stack, zm::Route route) {
    return std::make_shared<zm::Content>(stack, std::move(route));
}

class Home : public test::GameTest {
protected:
    Home() { device().open(zm::Route::to<ContentHome>()); }

    /// One of the three small buttons, from -1 to 1.
    void tapRow(int place) {
        // Buttons sit 48 units apart around the centre, 27 above the bottom edge, so -1 is the
        // left one.
        device().tap({game().screen.centerX + place * 48, game().screen.screenBottom - 27});
    }
};

TEST_F(Home, EachObjectLeadsToItsScreenOnPhonesAndTablets) {
    const std::pair<const char*, std::string_view> objects[] = {{"HomeButtonHomework", paths::kHome},
                                                                {"HomeButtonAvatar", paths::kWardrobe},
                                                                {"HomeButtonGarden", paths::kGarden},
                                                                {"HomeButtonSpells", paths::kMagicBook},
                                                                {"HomeButtonRead", paths::kEntrySelection}};
    for (const Device& profile : {Device::phone(), Device::tablet()})
        for (const auto& [label, path] : objects) {
            SCOPED_TRACE(label);
            restart({.device = profile});
            device().open(zm::Route::to<ContentHome>());
            // The homework object stays on the home screen, so that module must remain the real
            // one. The restart gives a new game, which is why the blanks are provided in each
            // round.
            if (path != paths::kHome)
                game().modules.provideValue(path, zm::ContentModule(newBlankContent));
            device().tapText(device().t(label));
            device().settle();
            EXPECT_EQ(device().screenPath(), path);
            EXPECT_EQ(game().audio.isPlaying(sounds::MenuTheme), path != paths::kMagicBook);
        }
    // Reads the screen left by the last round, so the entry selection must stay last in the list
    // above.
    const auto& list = device().screen().route().config<EntrySelectionConfig>();
    EXPECT_EQ(list.savedSeasonId, game().gameDB.getSavedSeasons().front().id);
}

TEST_F(Home, AnObjectAnswersDownToTheFootOfItsLabelAndNoFurther) {
    struct Foot {
        std::string_view path;
        /// In units of the room's art, from its centre.
        Vec2 place;
        double bottom;
    };
    const Foot feet[] = {{paths::kWardrobe, {-115, 135}, 10},
                         {paths::kGarden, {100, 20}, 18.5},
                         {paths::kMagicBook, {115, 113}, 43},
                         {paths::kEntrySelection, {0, 110}, 23}};
    // Turns units of the room's art into screen units, as the room is scaled to fill the screen.
    const double scale = zm::fillProportion(game().screen.size(), ContentHomeStylesheet::kRoomSize);
    for (const Foot& foot : feet) {
        game().modules.provideValue(foot.path, zm::ContentModule(newBlankContent));
        // Two units inside the lower edge and three beyond it. For the garden that is y 36.5,
        // which opens it, and y 41.5, which must not, both before scaling.
        for (const double beyond : {-2.0, 3.0}) {
            SCOPED_TRACE(testing::Message() << foot.path << " " << beyond);
            device().open(zm::Route::to<ContentHome>());
            device().tap(game().screen.center() + (foot.place + Vec2{0, foot.bottom + beyond}) * scale);
            device().settle();
            EXPECT_EQ(device().screenPath(), beyond < 0 ? foot.path : paths::kHome);
        }
    }
}

TEST_F(Home, TheSmallButtonsOpenTheSocialPageAndTheSettings) {
    tapRow(-1);
    EXPECT_THAT(device().host().openedURLs, ElementsAre(testing::EndsWith("/pages/en/social.html")));

    tapRow(0);
    device().settle();
    EXPECT_THAT(game().mainStack.paths(), ElementsAre(paths::kSettings));
    device().back();
    device().settle();
    EXPECT_THAT(game().mainStack.paths(), ElementsAre(paths::kHome));
    EXPECT_FALSE(device().findText("EDITOR"));
    // The count of channels stopped tells how many copies were playing. Two would mean that coming
    // back from the settings had started the theme again. The call silences the theme, so it comes
    // last.
    EXPECT_EQ(game().audio.stopSound(sounds::MenuTheme).channels, 1) << "the theme plays on, and only once";
}

TEST_F(Home, MoreGamesOpensOverTheRoomAndTheBackKeyClosesIt) {
    std::vector<std::string> heard;
    // The listeners write to the list, so it is declared first and outlives both subscriptions.
    const Subscription opened = game().notifications.registerListener(zm::kMoreGamesOpenedNotification,
                                                                      [&] { heard.push_back("opened"); });
    const Subscription closed = game().notifications.registerListener(zm::kMoreGamesClosedNotification,
                                                                      [&] { heard.push_back("closed"); });
    tapRow(1);
    device().settle();
    device().back();
    device().settle();
    // Checks the order as well as the number: one opening, then one closing.
    EXPECT_THAT(heard, ElementsAre("opened", "closed"));
    EXPECT_EQ(device().screenPath(), paths::kHome);
}

TEST_F(Home, TheBackKeyAsksBeforeItLeavesTheGame) {
    device().back();
    device().settle();
    // The first press only asks; the exit is requested once the confirming button is tapped.
    EXPECT_FALSE(device().engine().exitRequested());
    device().tapText(device().t("ZMBackKeyListenerConfirmExit"));
    EXPECT_TRUE(device().engine().exitRequested());
}

} // namespace
} // namespace mw::game
