/*
 * Plays through the diary screens by touch on a test device and checks what is saved, shown and
 * drawn. Story progress comes either from taps or, faster, from decisions made straight in
 * `GameDB` before a screen opens. The hat tests step through time in tenths of a second and
 * compare the bounds of the node in the heroine's `hat` slot with the header, the buttons or the
 * screen. A failed assertion in a helper returns only from that helper, so the loops that could
 * run on after one look at `HasFailure`.
 */
#include "engine/render/Batch.h"
#include "game/Character/Character.h"
#include "game/Configs/GameDB.h"
#include "game/Configs/I18nDB.h"
#include "game/Managers/EquipmentShopManager/EquipmentShopManager.h"
#include "game/Managers/Reward/EnergyManager.h"
#include "game/Models/Story/Markup.h"
#include "game/Screens/Common/ScreenHeader.h"
#include "game/Screens/ContentEntry/ContentEntry.h"
#include "game/Screens/ContentEntry/EntryPicture.h"
#include "game/Screens/ContentEntrySelection/ContentEntrySelection.h"
#include "game/Screens/ContentEntrySelection/ContentEntrySelectionCell.h"
#include "game/Screens/ContentHome/ContentHome.h"
#include "game/ZMConfig/Products.h"
#include "support/app/FindNodes.h"
#include "support/app/GameTest.h"
#include "support/app/Reading.h"
#include "zmlibrary/controls/buttons/ButtonSkeleton.h"
#include "zmlibrary/monetisation/ads/ZMAds.h"
#include "zmlibrary/monetisation/shop/ZMProducts.h"
#include "zmlibrary/storage/ZMSettingsFile.h"
#include "zmlibrary/storage/documents/ZMTableToDB.h"
#include "zmlibrary/storage/sql/Database.h"
#include "zmlibrary/zmskeleton/ZMSkeleton.h"

namespace mw::game {
namespace {

/// The list of entries and the shipped story.
class DiaryTest : public test::GameTest {
protected:
    void tapAndSettle(std::string_view words) {
        device().tapText(words);
        device().wait(2s);
    }

    void closeSlides() {
        // Checks the screen first, because the tap goes to a fixed point and would press whatever
        // else lay there.
        ASSERT_EQ(device().screenPath(), paths::kHowToPlay);
        device().tap({160, 555});
        device().wait(2s);
    }

    /// Day 2's answer is a spell: decided, read and confirmed, and open two seconds later.
    void castOnDayTwo() {
        openListAfterDays(2);
        game().energy.incrementCredits(5, {});
        device().open(zm::Route::to<ContentEntry>({2}));
        device().wait(2s);
        test::readToTheEnd(device());
        test::confirm(device(), "Cast the ring around us");
        device().wait(2s);
    }

    // Takes the first option of the newest entry's last step until enough entries are saved; a
    // choice that leads further into the same day just costs another turn. With the number already
    // reached it decides nothing and goes on to open the list. The newest entry must still have an
    // option to take, so this cannot go past the end of the season.
    void openListAfterDays(std::size_t days) {
        GameDB& story = game().gameDB;
        while (story.getSavedEntries(1).size() < days) {
            const int id = story.getLastSavedEntry()->id;
            ASSERT_TRUE(
                story.decide({id, story.getSavedPath(id).back().options[0].id}, game().energy.purse()));
        }
        game().settings.write("ReadCount", 1);
        device().open(zm::Route::to<ContentEntrySelection>({1}));
    }

    // Reads the last step of the shown day's path. No options are left there once the day is
    // decided, which is how `readTheDay` knows to stop.
    [[nodiscard]] std::vector<Option> openOptions() {
        return game().gameDB.getSavedPath(shownEntry()).back().options;
    }
    [[nodiscard]] int shownEntry() { return device().screen().route().config<EntryConfig>().savedEntryId; }

    /// Takes the option with a spell where there is one, and else the last.
    void readTheDay() {
        // The options are read anew after each choice, as it moves the path on. A choice that
        // failed would leave them as they were, and without `HasFailure` the loop would not end.
        for (auto options = openOptions(); !options.empty() && !HasFailure(); options = openOptions()) {
            const auto magic =
                std::ranges::find_if(options, [](auto& each) { return each.spell.has_value(); });
            const Option option = magic == options.end() ? options.back() : *magic;
            const std::string title =
                I18nDB(game().databases, game().i18n).tdb(1, option.block(), StoryText::Title);
            // Credits what the option costs just before it is chosen, so the reading does not
            // depend on the energy left over.
            game().energy.incrementCredits(game().energy.costOfOption(option.id), {});
            test::choose(device(),
                         markup::interpolateFlags(title, game().gameDB.flags(), game().engine.diagnostics()),
                         option.spell.value_or(""));
            ASSERT_TRUE(game().gameDB.getSavedOptionByOption(option.id, shownEntry())) << title;
            expectFewDrawCalls();
        }
    }

    void expectFewDrawCalls() {
        Batch batch;
        game().engine.draw(batch);
        EXPECT_LE(batch.calls().size(), 60U);
    }
};

TEST_F(DiaryTest, APlayerReadsFromHomeToTheEndAndChangesDestinyByTouchAlone) {
    std::vector<std::string> reports;
    // Gathers only errors that begin with `ContentEntry`; others do not fail the test.
    const auto reporting = game().engine.diagnostics().onError.connect([&](std::string_view report, bool) {
        if (report.starts_with("ContentEntry"))
            reports.emplace_back(report);
    });
    device().open(zm::Route::to<ContentHome>());
    device().wait(3s);
    tapAndSettle(device().t("HomeButtonRead"));
    closeSlides();
    tapAndSettle(device().t("EntrySelectionRemoveAdsBuy"));
    tapAndSettle("1. The Cat Speaks");
    closeSlides();

    // Saved entries are numbered from 1 as the days are, so the counter must match the entry
    // shown. The loop has no upper bound: it ends with the season or with a failure.
    for (int day = 1; !HasFailure(); ++day) {
        ASSERT_EQ(shownEntry(), day);
        readTheDay();
        if (game().gameDB.getSeasonComplete(1))
            break;
        tapAndSettle(device().t("EntryNextEntry"));
    }
    tapAndSettle(device().t("EntryNextSeason"));
    tapAndSettle(device().t("PopupFinishedSeasonOkayButton"));
    // So many decisions have earned the feedback prompt.
    tapAndSettle(device().t("ZMFeedback Later"));
    ASSERT_EQ(device().screenPath(), paths::kEntrySelection);
    expectFewDrawCalls();

    // Agreeing to redecide day 18 drops the entries after it, which leaves 18. Confirming then
    // saves the day that follows, which makes 19.
    tapAndSettle("18. ");
    test::readToTheEnd(device());
    test::scrollBackTo(device(), device().t("EntryRedecide"));
    tapAndSettle(device().t("EntryRedecide"));
    tapAndSettle(device().t("PopupDestinyButtonYes"));
    EXPECT_EQ(game().gameDB.getSavedEntries(1).size(), 18U);
    tapAndSettle(device().t("EntryConfirm"));
    EXPECT_EQ(game().gameDB.getSavedEntries(1).size(), 19U);
    EXPECT_THAT(reports, testing::IsEmpty());
}

TEST_F(DiaryTest, TheNewestDayIsOnTopAndATouchOnOneScrollsOrOpensIt) {
    openListAfterDays(12);
    const Vec2 newest = *device().findText("12. ");
    EXPECT_EQ(device().findText("11. ")->y - newest.y, 89);

    // The drag moves 50 up over a full second. Day 11 stood 89 below the newest day's first place
    // and must now be less than 60 below it, so the list has followed by more than 29, and the
    // screen path shows that no day opened.
    device().drag(newest + Vec2{0, 200}, newest + Vec2{0, 150}, 1s);
    device().settle();
    EXPECT_EQ(device().screenPath(), paths::kEntrySelection);
    const Vec2 moved = *device().findText("11. ");
    EXPECT_LT(moved.y, newest.y + 60);

    // Sixty sideways and only 7 down is too little along the list to count as a scroll, so it
    // opens the day it began on.
    device().drag(moved, moved + Vec2{60, 7});
    device().wait(2s);
    EXPECT_EQ(shownEntry(), 11);

    test::readToTheEnd(device());
    device().back();
    device().wait(2s);
    device().drag({160, 400}, {160, 300}, 1s);
    device().tap({160, 10});
    device().tap({25, 25});
    device().wait(2s);
    EXPECT_EQ(device().screenPath(), paths::kHome);
}

TEST_F(DiaryTest, TheDaysShowDownToTheFooterAndNotUnderItOrItsCat) {
    openListAfterDays(8);
    device().settle();
    const auto cells = test::findAll<ContentEntrySelectionCell>(device().screen());
    const auto colorsAt = [&](std::initializer_list<Vec2> points) {
        std::vector<Color> colors;
        for (const Vec2 point : points)
            colors.push_back(device().colorAt(point));
        return colors;
    };
    // Day 4's box reaches below the list's bottom edge, 110 units above the screen's, and day 3's lies under
    // the cat's side of the footer.
    const double edge = game().screen.screenBottom - 110;
    // One point lies above the footer's edge, where hiding the days must change the colour, and
    // two lie below it, where it must not. Without the first, the test would pass even if hiding
    // did nothing.
    const std::initializer_list<Vec2> above{{60, edge - 30}};
    const std::initializer_list<Vec2> below{{60, edge + 12}, {200, edge + 50}};
    const std::vector<Color> shownAbove = colorsAt(above);
    const std::vector<Color> shownBelow = colorsAt(below);
    for (ContentEntrySelectionCell* const cell : cells)
        cell->setVisible(false);
    EXPECT_NE(colorsAt(above), shownAbove);
    const std::vector<Color> bare = colorsAt(below);
    for (std::size_t at = 0; at < bare.size(); ++at) {
        SCOPED_TRACE(at);
        EXPECT_NEAR(bare[at].r, shownBelow[at].r, 0.02);
        EXPECT_NEAR(bare[at].g, shownBelow[at].g, 0.02);
        EXPECT_NEAR(bare[at].b, shownBelow[at].b, 0.02);
    }
}

TEST_F(DiaryTest, TheFooterSellsAnEndToAdsAndThenStaysAway) {
    openListAfterDays(8);
    const std::string offer = device().t("EntrySelectionRemoveAds");
    tapAndSettle(offer);
    EXPECT_EQ(device().screenPath(), paths::kEntrySelection);

    tapAndSettle(device().t("EntrySelectionRemoveAdsBuy"));
    EXPECT_TRUE(game().ads.hasNoAdsCredits());
    EXPECT_FALSE(device().findText(offer));
    // Eight entries are already saved, so this decides nothing and only opens the list anew, now
    // without the offer.
    openListAfterDays(8);
    EXPECT_FALSE(device().findText(offer));
}

TEST_F(DiaryTest, AnEndToAdsBoughtWhileItsCreditsAreHeldIsToldAndKeptOnceTheyCanBeWritten) {
    const std::filesystem::path tables = folders.documents.path() / zm::ZMTableToDB::kFilename;
    const std::string offer = device().t("EntrySelectionRemoveAds");
    // The order matters: the held run must leave no purchase behind, or the second would find no
    // offer to buy.
    for (const bool letGo : {false, true}) {
        SCOPED_TRACE(letGo ? "let go before the exit" : "held to the exit");
        restart();
        openListAfterDays(8);
        // A second connection with an exclusive transaction keeps the game from writing to these
        // tables. It is taken once the list is open, so the game starts with the file free, and
        // the `optional` lets the test close the connection, and with it the transaction, at a
        // chosen moment.
        std::optional<zm::Database> other(std::in_place, tables, zm::Database::Options{});
        ASSERT_TRUE(other->execute({"begin exclusive"}));
        tapAndSettle(device().t("EntrySelectionRemoveAdsBuy"));
        EXPECT_TRUE(device().findText(device().t("SaveNotSavingTitle")))
            << "the purchase went unsaved in silence";
        EXPECT_TRUE(game().ads.hasNoAdsCredits()) << "what the store was paid for holds in the run";
        if (letGo)
            other.reset();
        // In the held run the lock outlasts the exit, so the purchase cannot be written then
        // either; it is released right after, so that the next start finds the file free.
        device().engine().exit();
        other.reset();
        restart();
        EXPECT_EQ(game().ads.hasNoAdsCredits(), letGo);
        EXPECT_EQ(game().products.getPurchaseCount(*game().products.getProduct(kProductRemoveAds)) > 0,
                  letGo);
        openListAfterDays(8);
        // The two sides must differ: a kept purchase hides the offer, a lost one brings it back.
        EXPECT_NE(device().findText(offer).has_value(), letGo);
    }
}

/// What shows of a node: its bounds, as far as the containers that hold it let it be seen.
Bounds shownBounds(const Node& node) {
    // Narrows the bounds at each container on the way up, with its window turned into content
    // coordinates first; groups of other kinds cut nothing. A node that is wholly cut away can
    // come out without width or height, so look at the size before relying on the edges.
    Bounds shown = node.contentBounds();
    for (const Group* holder = node.parent(); holder != nullptr; holder = holder->parent())
        if (const auto* container = dynamic_cast<const Container*>(holder))
            shown = shown.intersected(container->toContent().apply(container->window()));
    return shown;
}

TEST_F(DiaryTest, NoHatHidesAButtonWhileSheCasts) {
    castOnDayTwo();
    auto& entry = device().screen<ContentEntry>();
    const std::shared_ptr<Character> heroine = entry.picture()->mainCharacter();
    ASSERT_TRUE(heroine);
    const ScreenHeader& header = *test::findAll<ScreenHeader>(entry).front();
    std::vector<const Node*> buttons{header.backButton(), header.settingsButton(), header.energyButton()};
    std::ranges::copy(test::findAll<zm::ButtonSkeleton>(device().popup()), std::back_inserter(buttons));

    // Each hat is drawn on the same canvas, whose bounds stand for all of them.
    for (const EquipmentGroup* hat : game().equipmentShop.getEquipmentGroupsByCategory("hat")) {
        SCOPED_TRACE(hat->getName());
        heroine->equip(hat->getEquipments().front().equipmentId);
        heroine->setAnimationByName("spell_cast");
        // Fetched after the animation is set, because `setAnimationByName` runs a frame pass at
        // once and the slots get their nodes there.
        const Node& worn = *test::findAll<zm::ZMSkeleton>(*heroine).front()->getObjectFromSlot<Node>("hat");
        for (int step = 0; step < 45; ++step) {
            device().wait(100ms);
            const Bounds shown = shownBounds(worn);
            if (shown.width() <= 0 || shown.height() <= 0)
                continue;
            for (const Node* button : buttons)
                ASSERT_FALSE(shown.overlaps(button->contentBounds())) << "at " << step * 100 << " ms";
        }
    }
    device().back();
    device().settle();
    // With the popup gone the hat may reach under the header again: its visible top must lie above
    // the header's lower edge, so what kept it clear during the cast has been undone.
    EXPECT_LT(
        shownBounds(*test::findAll<zm::ZMSkeleton>(*heroine).front()->getObjectFromSlot<Node>("hat")).yMin,
        header.contentBounds().yMax)
        << "she is whole again behind the header";
}

TEST_F(DiaryTest, EveryHatIsDrawnWholeWhileSheCasts) {
    for (const Device& shape : {Device::phone(), Device::tablet()}) {
        restart({.device = shape});
        castOnDayTwo();
        const std::shared_ptr<Character> heroine = device().screen<ContentEntry>().picture()->mainCharacter();
        ASSERT_TRUE(heroine);
        for (const EquipmentGroup* hat : game().equipmentShop.getEquipmentGroupsByCategory("hat")) {
            SCOPED_TRACE(hat->getName() + " on a " + std::to_string(shape.pixels.height) + "-pixel screen");
            heroine->equip(hat->getEquipments().front().equipmentId);
            heroine->setAnimationByName("spell_cast");
            const Node& worn =
                *test::findAll<zm::ZMSkeleton>(*heroine).front()->getObjectFromSlot<Node>("hat");
            double highest = game().screen.screenBottom;
            for (int step = 0; step < 45; ++step) {
                device().wait(100ms);
                // The canvas that every hat is drawn on, and so the tallest of them.
                const Bounds drawn = worn.contentBounds();
                if (drawn.height() <= 0)
                    continue;
                ASSERT_GE(drawn.yMin, game().screen.screenTop) << "at " << step * 100 << " ms";
                // Clipping leaves an uncut edge as it was, so plain equality will do. Only the top
                // is compared; the other sides may be cut.
                ASSERT_EQ(shownBounds(worn).yMin, drawn.yMin) << "its top is cut at " << step * 100 << " ms";
                // A picture is kept at each new peak, so the last one kept for a hat shows it at
                // its highest.
                if (drawn.yMin < highest) {
                    highest = drawn.yMin;
                    if (hat->getName().starts_with("witch"))
                        device().keepShot("cast-" + hat->getName() + "-" +
                                          std::to_string(shape.pixels.height));
                }
            }
        }
    }
}

TEST_F(DiaryTest, EveryHatIsWholeBelowTheHeaderWhileSheReads) {
    for (const Device& shape : {Device::phone(), Device::tablet()}) {
        restart({.device = shape});
        openListAfterDays(2);
        for (const EquipmentGroup* hat : game().equipmentShop.getEquipmentGroupsByCategory("hat")) {
            SCOPED_TRACE(hat->getName() + " on a " + std::to_string(shape.pixels.height) + "-pixel screen");
            // Saved through a separate `Character` before the day opens, so that the heroine in
            // the new picture already wears it.
            ASSERT_TRUE(Character(game().characters).saveEquipment(hat->getEquipments().front().equipmentId));
            device().open(zm::Route::to<ContentEntry>({2}));
            device().wait(2s);
            auto& entry = device().screen<ContentEntry>();
            const double headerBottom = test::findAll<ScreenHeader>(entry).front()->contentBounds().yMax;
            // The canvas that every hat is drawn on, and so the tallest of them, at rest and once the picture
            // has slid up under the header.
            for (const std::string_view where : {"as the day opens", "once the column has scrolled"}) {
                SCOPED_TRACE(where);
                const std::shared_ptr<Character> heroine = entry.picture()->mainCharacter();
                ASSERT_TRUE(heroine);
                const Node& worn =
                    *test::findAll<zm::ZMSkeleton>(*heroine).front()->getObjectFromSlot<Node>("hat");
                // Without a canvas in the slot there is no top to check, so her scale is compared
                // with the others' instead. The `break` skips the scrolled turn but not the way
                // back to the list below.
                if (worn.contentBounds().height() <= 0) {
                    for (const Character* other : test::findAll<Character>(*entry.picture()))
                        EXPECT_EQ(heroine->yScale(), other->yScale())
                            << "a bare head stands as the others do";
                    break;
                }
                for (int step = 0; step < 30; ++step) {
                    device().wait(100ms);
                    ASSERT_GE(worn.contentBounds().yMin, headerBottom) << "at " << step * 100 << " ms";
                }
                if (hat->getName() == "witchcute")
                    device().keepShot("read-witchcute-" + std::to_string(shape.pixels.height));
                // At the end of the first turn this scrolls the column, which sets up what the
                // second turn checks.
                test::readToTheEnd(device());
            }
            device().back();
            device().settle();
        }
    }
}

} // namespace
} // namespace mw::game
