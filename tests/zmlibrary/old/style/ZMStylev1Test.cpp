/*
 * Exercises the first version of the style factory: how it finds styles, what it says when one is
 * missing, and where its controls place themselves. Controls are built from a style given directly
 * or named in a stylesheet, put on the stage, and then worked with simulated touches and frames.
 * Several tests set the old factory beside the current one to pin down where the two differ. Named
 * styles are found in the default sheet only after configureDefaultStyleSheet has been called.
 */
#include "zmlibrary/old/style/ZMStylev1.h"

#include "support/controls/ControlTest.h"
#include "zmlibrary/core/ZMRequire.h"
#include "zmlibrary/old/style/OldStyleModules.h"
#include "zmlibrary/old/timing/ZMTransitionv1.h"
#include "zmlibrary/old/timing/ZMTrialsManagerv1.h"

namespace mw::zm {
namespace {

using testing::ElementsAre;
using testing::ThrowsMessage;

// The screen is 320 by 480 with its origin at the top left, so a control given no position is
// centred on (160, 240).
class ZMStylev1Test : public test::ControlTest {
protected:
    ZMStylev1Test() {
        // Registers the names first; the require below depends on it.
        provideOldStyleModules(services());
        style = services().modules.require<ZMStylev1>("ZMStyle-v1");
        // ID 1 is what a control looks up when no style is named. The sheet is not yet the default
        // one here.
        sheet->add(1, textStyle(kBlack));
        sheet->add("title", textStyle(kWhite));
    }

    /// Of 80 by 30, whatever size it names.
    [[nodiscard]] static ButtonStylev1 framed() {
        return {.imageSheet = "Buttons-sheet.png",
                .defaultImage = "up",
                .overImage = "down",
                .width = 500,
                .height = 500,
                .labelColor = DefaultAndOver<Color>{kBlack}};
    }
    [[nodiscard]] static ButtonStylev1 drawn() {
        // Names no image sheet, so the width, the height and the two fill colours take effect,
        // unlike in framed().
        return {.width = 120,
                .height = 40,
                .defaultColor = Color::hex(0xc04040),
                .overColor = Color::hex(0x4040c0),
                .labelColor = DefaultAndOver<Color>{kWhite}};
    }
    ButtonAction note(std::string what) {
        return [this, what] { log.push_back(what); };
    }

    std::shared_ptr<ZMStylev1> style;
    std::shared_ptr<StyleSheet> sheet = std::make_shared<StyleSheet>();
};

TEST_F(ZMStylev1Test, EveryVersionedNameResolvesToItsOwnVersion) {
    ASSERT_TRUE(style);
    // Both spellings lead to one shared instance, not to two factories with separate default
    // sheets.
    EXPECT_EQ(services().modules.require<ZMStylev1>("zmlibrary.ZMStyle-v1"), style);
    EXPECT_TRUE(services().modules.require<ZMTransitionv1>("ZMTransition-v1"));
    EXPECT_TRUE(services().modules.require<ZMTrialsManagerv1>("zmlibrary.ZMTrialsManager-v1"));
    // A name without a version, or with another one, resolves to none of the three types.
    for (const char* other : {"ZMStyle", "ZMStyle-v2", "zmlibrary.ZMTransition", "ZMTrialsManager-v3"})
        EXPECT_FALSE(services().modules.require<ZMStylev1>(other) ||
                     services().modules.require<ZMTransitionv1>(other) ||
                     services().modules.require<ZMTrialsManagerv1>(other))
            << other;
}

TEST_F(ZMStylev1Test, StylesheetsAndStylesAreCheckedAsTheyUsedToBe) {
    // This sheet has text styles alone, which is why the box and header lookups below fail on the
    // category.
    services().modules.provideValue("Stylesheets.Old", *sheet);
    struct Case {
        std::function<void()> build;
        std::string message;
    };
    const std::string prefix = "ERROR : ZMStyle : ";
    // Two kinds of miss are told apart. A sheet without the category fails in getStyleSheet, while
    // a category without the ID fails in the calling method. The unconfigured default sheet
    // already knows text but has no entry 1, so newText complains of the ID and newGradient of the
    // category.
    for (
        const auto& [build, message] : std::vector<Case>{
            {[&] { (void)style->newText({}); }, "newText - Style ID 1 gave rise to non-table style nil"},
            {[&] { (void)style->newGradient({}); },
             "getStyleSheet - default style sheet table has the value nil in the field \"gradient\", expected "
             "a table instead"},
            {[&] { (void)style->newBox({.styleSheet = "Stylesheets.Old"}); },
             "getStyleSheet - style sheet loaded from module \"Stylesheets.Old\" has no field \"box\""},
            {[&] { (void)style->newHolder({.styleSheet = "Stylesheets.Gone"}); },
             "getStyleSheet - module path \"Stylesheets.Gone\" returned nil instead of a table"},
            {[&] { (void)style->newHeader({.style = "bar", .styleSheet = sheet}); },
             "getStyleSheet - style sheet table has no field \"header\""},
            {[&] { (void)style->newText({.style = "missing", .styleSheet = sheet}); },
             "newText - Style ID \"missing\" gave rise to non-table style nil"},
            {[&] { style->configureDefaultStyleSheet({}); },
             "configureDefaultStyleSheet - expected a table or a path, got nil instead"},
        })
        EXPECT_THAT(build, ThrowsMessage<Error>(prefix + message));

    // Has to follow the cases above, as the first two need the default sheet still unconfigured.
    style->configureDefaultStyleSheet("Stylesheets.Old");
    EXPECT_EQ(style->newText({.label = "plain"})->fillColor(), kBlack);
    EXPECT_EQ(style->newText({.style = "title", .label = "big"})->fillColor(), kWhite);
    EXPECT_EQ(services().style.defaultStyleSheet()->find<TextStyle>(1), nullptr)
        << "today's factory keeps its own default";
}

TEST_F(ZMStylev1Test, ABorderPlacesAnEdgeAsIfItsPictureWereAsLongAsTheEdge) {
    struct Case {
        BorderPiece::Picture picture;
        double insetLeft, insetRight;
        double x, length;
    };
    // On an edge 200 long, a left inset of 10 leaves -90 to 100, which is 190 long with its centre
    // at 5. Tiles fill that length; a plain picture keeps its own 100 but is centred at the same
    // 5.
    const ImageParams plain = block(100, 6);
    for (const auto& [picture, insetLeft, insetRight, x, length] :
         {Case{TiledImageParams{.image = block(20, 6)}, 10, 0, 5, 190},
          Case{TiledImageParams{.image = block(20, 6)}, 0, 10, -5, 190},
          Case{TiledImageParams{.image = block(20, 6)}, 10, 10, 0, 180}, Case{plain, 10, 0, 5, 100},
          Case{plain, 0, 10, -5, 100}}) {
        const BorderStyle edge{
            .topBorder = BorderPiece{.picture = picture, .insetRight = insetRight, .insetLeft = insetLeft}};
        const auto border = style->newBorder({.style = edge, .x = 0, .y = 0, .width = 200, .height = 100});
        // The top edge is the only piece in this style, so the last child is that edge.
        const Node& top = *border->children().back();
        EXPECT_EQ(top.x(), x) << insetLeft << " " << insetRight;
        EXPECT_EQ(top.boundsInParent().width(), length);
        // The border is 100 high and centred on 0, which puts its top at -50.
        EXPECT_EQ(top.boundsInParent().yMin, -50);
    }
    const auto today = services().style.newBorder(
        {.style = BorderStyle{.topBorder = BorderPiece{.picture = plain, .insetLeft = 10}}, .width = 200});
    // Here the picture starts at its inset: -100 plus 10, plus half of its own length of 100,
    // gives -40.
    EXPECT_EQ(today->children().back()->x(), -40) << "today's factory places the picture by its own size";
}

TEST_F(ZMStylev1Test, AButtonHearsReleasesWithinAndBeyondIt) {
    const auto button = stage().insert(style->newButton(
        {.style = framed(),
         .label = "Go",
         .x = 100,
         .y = 100,
         .onPress = note("press"),
         .onRelease = note("release"),
         .onReleaseOutside = note("outside"),
         .onDrag = [this](const TouchEvent&, bool inside) { log.push_back(inside ? "in" : "out"); }}));
    EXPECT_EQ(button->size(), (Size{80, 30})) << "a sheet's frame wins over the style's size";
    game.tapText("Go");
    // The finger goes down within the button and is lifted far beyond its 80 by 30. The drag then
    // reports "out", and the lift calls onReleaseOutside instead of onRelease.
    game.down({100, 100});
    game.move({300, 300});
    game.up({300, 300});
    EXPECT_THAT(log, ElementsAre("press", "release", "press", "out", "outside"));

    log.clear();
    const auto plain = stage().insert(style->newButton(
        {.style = drawn(), .label = "Stop", .onRelease = note("stop"), .onReleaseOutside = note("outside")}));
    EXPECT_EQ(plain->size(), (Size{120, 40}));
    EXPECT_EQ(plain->contentBounds().center(), (Vec2{160, 240})) << "the centre of the screen";
    game.tapText("Stop");
    EXPECT_THAT(log, ElementsAre("stop"));
}

TEST_F(ZMStylev1Test, AButtonLabelStartsAtItsReferencePoint) {
    ButtonStylev1 left = framed();
    left.labelReferencePoint = ReferencePoint::CenterLeft;
    (void)stage().insert(style->newButton({.style = framed(), .label = "Middle", .x = 100, .y = 50}));
    (void)stage().insert(style->newButton({.style = left, .label = "Leftmost", .x = 100, .y = 150}));
    // By default the label is centred on the button. With the left reference point it runs to the
    // right from that same middle, so the text is found beyond 110.
    EXPECT_NEAR(game.findText("Middle")->x, 100, 0.5);
    EXPECT_GT(game.findText("Leftmost")->x, 110);
}

TEST_F(ZMStylev1Test, AStateButtonCountsItsInitialStateFromOne) {
    std::shared_ptr<ZMStateButton> toggle;
    // Captures the variable by reference, because the button it will act on is created only
    // afterwards.
    const auto next = [&] { toggle->goToNextState(); };
    const ButtonStylev1 look = framed();
    toggle = stage().insert(style->newStateButton(
        {.states = {{{.style = look, .label = "Off", .onRelease = next, .onReleaseOutside = note("outside")},
                     false},
                    {{.style = look, .label = "On", .onRelease = next}, true}},
         .x = 100,
         .y = 100}));
    // No initial state is given, and the default picks the first entry, "Off".
    EXPECT_TRUE(game.findText("Off") && !game.findText("On"));
    game.down({100, 100});
    game.up({300, 300});
    EXPECT_TRUE(log.empty()) << "a state button's entries hear no release outside";
    game.tapText("Off");
    // States are identified by their keys, here false and true; tapping "Off" moves on to the
    // entry with the key true.
    EXPECT_EQ(toggle->currentState(), ZMStateButton::Key(true));
}

TEST_F(ZMStylev1Test, HoldersListsAndPageMarkersKeepTheirOldPlaces) {
    const auto holder = style->newHolder(
        {.style = HolderStyle{.image = block(100, 40), .text = textStyle()}, .label = "7", .x = 50, .y = 50});
    stage().insert(holder);
    EXPECT_EQ(holder->background->contentBounds().center(), (Vec2{50, 50}));
    const auto counter =
        style->newHolder({.style = HolderStyle{.image = block(100, 40),
                                               .text = textStyle(),
                                               .xOffset = 40,
                                               .referencePoint = ReferencePoint::CenterRight},
                          .label = "7"});
    // Anchored at its right end, the label must grow to the left when "7" becomes "1234".
    const double rightEdge = counter->label->contentBounds().xMax;
    counter->setValue("1234");
    EXPECT_EQ(counter->label->contentBounds().xMax, rightEdge);

    const auto marker = style->newPageMarker(
        {.style = PageMarkerStyle{block(6, 6), block(8, 8)}, .pageNumber = 3, .x = 0, .y = 0, .xOffset = 20});
    // Indices run from 1 to pageNumber, so 0 and 4 both fall outside and leave the marker on the
    // first page.
    for (const int ignored : {0, 4})
        marker->setIndex(ignored);
    EXPECT_EQ(marker->currentMarker().position(), marker->markers()[0]->position());
    marker->setIndex(3);
    // Index 3 is the marker at position 2 of the zero-based list.
    EXPECT_EQ(marker->currentMarker().position(), marker->markers()[2]->position());

    const auto item = [this](int, int) { return style->newImage(block(40, 40)); };
    // A table style with nothing set yields a null list rather than an error.
    EXPECT_FALSE(
        style->newTableView({.style = TableViewStyle{}, .list = {.numItems = 2, .itemCallback = item}}));
    folders.addImage("mask.png", {64, 64});
    const auto list =
        style->newTableView({.style = TableViewStyle{.orientation = Axis::Y, .mask = "mask.png", .maskX = 12},
                             .list = {.numItems = 2, .itemCallback = item}});
    // maskX replaces the horizontal position alone; the vertical one stays at the middle of the
    // screen, 240.
    EXPECT_EQ(list->maskPlacement().position, (Vec2{12, 240}));
}

TEST_F(ZMStylev1Test, AScrollViewTakesItsBackgroundFromTheStyleAlone) {
    const Color green = Color::hex(0x33aa55);
    // White is passed as an option but must never be seen: the first view shows the style's green,
    // and the second hides its background so that the black behind it shows.
    const ScrollView::Options given{.backgroundColor = kWhite};
    const std::vector<std::tuple<ScrollViewStylev1, Vec2, Color>> cases{
        {ScrollViewStylev1{.bgColor = green}, Vec2{50, 50}, green},
        {ScrollViewStylev1{.hideBackground = true, .bgColor = green}, Vec2{150, 50}, kBlack}};
    // Each view is 100 wide and placed so that its sample point lies in the middle: the first from
    // 0 to 100, the second from 100 to 200.
    for (const auto& [look, point, color] : cases)
        stage().insert(style->newScrollView(
            {.style = look, .top = 0, .left = point.x - 50, .width = 100, .height = 100, .options = given}));
    for (const auto& [look, point, color] : cases)
        EXPECT_EQ(game.colorAt(point), color);
}

TEST_F(ZMStylev1Test, TheOldLevelBarIsBusyUntilItsFirstFrameAndListsASoundAtEachStart) {
    folders.addImage("bar-mask.png", {160, 16});
    // Shares ID 1 with the black text style, as IDs are looked up within their own category.
    sheet->add(1, LevelBarStyle{"title", block(164, 20, 0x444444), block(160, 16, 0x33aa55), "bar-mask.png"});
    style->configureDefaultStyleSheet(std::shared_ptr<const StyleSheet>(sheet));
    const auto bar = stage().insert(style->newLevelBar({.options = {.initialPercent = 40, .maxX = 100}}));
    EXPECT_TRUE(bar->isBusy());
    bar->setPercentComplete({.percent = 50, .sound = "hum"});
    // The bar is busy until its first frame, so the move to 50 is held back and the initial 40
    // still stands.
    EXPECT_EQ(bar->currentPercent(), 40) << "a move asked for before the first frame waits";
    game.frames();
    EXPECT_EQ(bar->currentPercent(), 50);
    game.wait(200ms);
    // The fill's offset follows the percentage: half of maxX 100 is 50.
    EXPECT_EQ(bar->fill().x(), 50);

    bar->setPercentComplete({.percent = 60, .sound = "chime"});
    game.wait(200ms);
    bar->setPercentComplete({.percent = 70, .sound = "hum"});
    // Lists one entry for each start, in order, so "hum" appears twice instead of being merged.
    EXPECT_THAT(bar->sounds(), ElementsAre("hum", "chime", "hum"));
    bar->stop();
    EXPECT_FALSE(services().audio.isPlaying("hum"));
}

/// A panel of old-styled controls, drawn once to be looked at and worked by touches.
TEST_F(ZMStylev1Test, APanelOfOldControlsIsDrawnAndWorks) {
    // Takes width and height separately because the horizontal edges repeat a 20 by 6 tile and the
    // upright ones a 6 by 20 tile.
    const auto edge = [&](double width, double height) {
        return BorderPiece{.picture = TiledImageParams{.image = block(width, height, 0xe0c060)}};
    };
    sheet->add(1, BoxStyle{.color = Color::hex(0x203050),
                           .inset = {8, 8, 8, 8},
                           .border = BorderStyle{.topBorder = edge(20, 6),
                                                 .bottomBorder = edge(20, 6),
                                                 .leftBorder = edge(6, 20),
                                                 .rightBorder = edge(6, 20)}});
    folders.addImage("bar-mask.png", {160, 16});
    // The header names its text style instead of holding one, so "title" has to exist in the same
    // sheet.
    sheet->add("banner", HeaderStyle{.image = block(240, 36, 0x6a2c70), .text = "title"});
    sheet->add(1, LevelBarStyle{"title", block(164, 20, 0x444444), block(160, 16, 0x33aa55), "bar-mask.png"});
    sheet->add(1, PageMarkerStyle{block(8, 8, 0x777777), block(10, 10, 0xffffff)});
    sheet->add("ok", framed());
    sheet->add("stop", drawn());
    for (const std::string_view category : {"text", "header", "buttons"})
        sheet->addCategory(category);
    style->configureDefaultStyleSheet(std::shared_ptr<const StyleSheet>(sheet));

    // Centred on the screen, the box covers x from 20 to 300 and y from 40 to 440; the colour
    // checks at the end rely on this.
    stage().insert(style->newBox({.width = 280, .height = 400}));
    stage().insert(style->newHeader({.style = "banner", .label = "Old Styles", .y = 70}));
    const auto bar = stage().insert(
        style->newLevelBar({.options = {.initialPercent = 40, .x = 190, .y = 130, .minX = -160}}));
    const auto marker = stage().insert(style->newPageMarker({.pageNumber = 4, .y = 400, .xOffset = 20}));
    // The handler refers to marker and bar, which are locals of this test, so it may run only
    // while the test does.
    stage().insert(style->newButton({.style = "ok", .label = "Next", .y = 250, .onRelease = [&] {
                                         marker->setIndex(2);
                                         bar->levelUp(3);
                                         // Asked for while the level-up is still running, so this
                                         // move is queued behind it. That is why the test waits
                                         // twice.
                                         bar->setPercentComplete(60);
                                     }}));
    stage().insert(
        style->newButton({.style = "stop", .label = "Stop", .y = 320, .onReleaseOutside = note("kept")}));

    game.tapText("Next");
    game.wait(800ms);
    EXPECT_EQ(bar->levelTextLabel().text(), "LEVEL 03");
    game.wait(800ms);
    // Sixty percent of the way from minX -160 to 0 is -64.
    EXPECT_EQ(bar->fill().x(), -64) << "the queued move came after the level-up";
    game.down({160, 320});
    // The button is 40 high around 320 and ends at 340, so 380 counts as a release outside.
    game.move({160, 380});
    game.up({160, 380});
    EXPECT_THAT(log, ElementsAre("kept"));
    game.keepShot("style-v1-panel");

    EXPECT_EQ(game.colorAt({40, 200}), Color::hex(0x203050)) << "the box within its insets";
    // The top edge is 6 high and starts at 40, so 42 lies on it.
    EXPECT_EQ(game.colorAt({160, 42}), Color::hex(0xe0c060)) << "its top edge";
    // The drawn button is 120 wide around 160 and starts at 100. At the same height, 60 therefore
    // still shows the box, while 110 shows the button.
    EXPECT_EQ(game.colorAt({60, 320}), Color::hex(0x203050));
    EXPECT_EQ(game.colorAt({110, 320}), Color::hex(0xc04040)) << "the drawn button";
    EXPECT_EQ(marker->currentMarker().position(), marker->markers()[1]->position());
}

} // namespace
} // namespace mw::zm
