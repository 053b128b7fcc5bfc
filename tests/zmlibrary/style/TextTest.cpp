/*
 * Checks text from its layout up to the drawn pixels: wrapping, alignment, font pages, fallback
 * fonts, style lookup, shadows, counting numbers and spaced lines. A tiny hand-written font keeps
 * the widths easy to work out. The layout is tested directly on the parsed font, while the other
 * tests go through the style service and a test device.
 */
#include "support/style/TestStyle.h"
#include "zmlibrary/core/ZMRequire.h"
#include "zmlibrary/style/text/BitmapText.h"
#include "zmlibrary/style/text/ZMText.h"

#include <gmock/gmock.h>

namespace mw::zm {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// At size 11 it is drawn at its own size: letters 10 wide, lines 14 apart.
constexpr std::string_view kFont = R"(info face="A font" size=12 outline=0
common lineHeight=14 base=10 scaleW=20 scaleH=10
page id=0 file="Test.png"
char id=32 width=0 height=0 xadvance=5
char id=97 x=0 y=0 width=10 height=10 xoffset=0 yoffset=0 xadvance=10 page=0
char id=98 x=10 y=0 width=10 height=10 xoffset=2 yoffset=0 xadvance=10 page=0
char id=231 x=0 y=0 width=10 height=10 xoffset=0 yoffset=0 xadvance=10 page=0
kerning first=97 second=98 amount=-3
)";
// The style used wherever a test wants the font at its own size.
const TextStyle kStyle{.font = "Test", .size = 11};

TEST(TextLayout, WrapsWordsAndBreaksThoseThatAreTooLong) {
    const BitmapFont font = *BitmapFont::parse(kFont);
    struct Case {
        std::string_view text;
        double maxWidth;
        std::vector<double> lineWidths;
    };
    // An empty line counts as 1 wide. Leading spaces count and trailing ones do not: 5 + 5 + 10 =
    // 20. "ab b" adds up advances and kerning, 10 - 3 + 10 + 5 + 10 = 32, without the x offset of
    // b. A word too long for the line is split between letters. The 45 accepted against 40 shows
    // that the maximum is not a strict limit between words. Characters missing from the font and
    // broken UTF-8 add nothing.
    for (const Case& c : {Case{"", 0, {1}}, Case{"a\n\naa", 0, {10, 1, 20}}, Case{"  a  ", 0, {20}},
                          Case{"ab b", 0, {32}}, Case{"aa aa aaa", 55, {45, 30}}, Case{"aa aa", 40, {45}},
                          Case{"aaaaa", 25, {20, 20, 10}}, Case{"a?\xff\xc3ç", 0, {20}}}) {
        std::vector<double> widths;
        for (const TextLayout::Line& line : TextLayout(font, c.text, 11, c.maxWidth).lines)
            widths.push_back(line.box.width());
        EXPECT_EQ(widths, c.lineWidths) << c.text;
    }
    EXPECT_EQ(TextLayout(font, "a\na", 6, 0).size, (Size{5, 7 + 6}));
}

class TextTest : public testing::Test {
protected:
    // The font files are written after `device` is built, so fonts must be loaded when first asked
    // for.
    TextTest() {
        folders.resources.write("Test.fnt", kFont);
        folders.addImage("Test.png", {20, 10});
    }

    test::TestFolders folders;
    test::TestStyle device{folders};
    ZMStyle& style = device.services().style;
    Group& stage = device.engine().stage();
};

TEST_F(TextTest, IsAlignedInItsBoxAndKeepsTheColoursOfMarkedCharacters) {
    const auto text = stage.insert(style.newText({.style = kStyle,
                                                  .label = "aç",
                                                  .x = 100,
                                                  .y = 100,
                                                  .width = 100,
                                                  .height = 52,
                                                  .align = Align::Right,
                                                  .anchorX = 1,
                                                  .referencePoint = ReferencePoint::TopLeft,
                                                  .colorForCharacter = {{3, {0, 0, 1}}}}));
    text->setFillColor({1, 0, 0});

    // The reference point decides the position, not `anchorX`, which would have put the right edge
    // at x = 100.
    EXPECT_EQ(text->contentBounds(), (Bounds{100, 100, 200, 152}));
    // Right alignment puts the 20 wide text at 180 to 200, so a is sampled at 185 and ç at 195.
    // The marked ç stays blue although the fill was set to red afterwards.
    EXPECT_EQ(device.colorAt({185, 125}), (Color{1, 0, 0}));
    EXPECT_EQ(device.colorAt({195, 125}), (Color{0, 0, 1}));
    EXPECT_EQ(device.colorAt({105, 125}), kBlack);
    Batch batch;
    device.engine().draw(batch);
    // Differently coloured letters still share one draw call.
    EXPECT_EQ(batch.calls().size(), 1U);
}

// The letters that few texts use lie on a second, smaller page, which is drawn only where one of them is.
TEST_F(TextTest, EachLetterIsCutFromItsOwnPageAtThatPagesSize) {
    folders.resources.write("Two.fnt", R"(common lineHeight=14 base=10 scaleW=20 scaleH=10
page id=0 file="Two.png"
page id=1 file="Two_1.png" scaleW=40 scaleH=20
char id=97 x=10 y=0 width=10 height=10 xadvance=10 page=0
char id=231 x=20 y=10 width=10 height=10 xadvance=10 page=1
)");
    folders.addImage("Two.png", {20, 10});
    folders.addImage("Two_1.png", {40, 20});
    const TextStyle twoPages{.font = "Two", .size = 10};
    stage.insert(style.newText({.style = twoPages, .label = "aç", .x = 100, .y = 100}));

    Batch batch;
    device.engine().draw(batch);
    // Two pages are two textures, hence two calls.
    ASSERT_EQ(batch.calls().size(), 2U);
    std::vector<std::pair<float, float>> corners;
    for (const Batch::Call& call : batch.calls()) {
        // Texture coordinates end at 1, so the smallest ones found give the top left corner of the
        // cut-out.
        float u = 1;
        float v = 1;
        for (std::uint32_t index = 0; index < call.indexCount; ++index) {
            const Batch::Vertex& vertex = batch.vertices()[batch.indices()[call.firstIndex + index]];
            u = std::min(u, vertex.u);
            v = std::min(v, vertex.v);
        }
        corners.emplace_back(u, v);
    }
    // a lies at 10 / 20 and 0 on its page; ç lies at 20 / 40 and 10 / 20. Divided by the size of
    // the first page, ç would wrongly come out at 1 and 1.
    EXPECT_THAT(corners, testing::ElementsAre(std::pair{0.5F, 0.0F}, std::pair{0.5F, 0.5F}));
}

TEST_F(TextTest, AFontThatCannotBeUsedFallsBackToThePlatformsText) {
    // The letter names page 7, which the font does not declare, so the font is refused.
    folders.resources.write("Broken.fnt",
                            "common base=10 scaleW=1 scaleH=1\nchar id=97 width=1 height=1 page=7");
    folders.resources.write("more/Late.fnt", kFont);
    folders.addImage("more/Test.png", {20, 10});
    ZMBitmapText& texts = device.services().bitmapText;
    // The type of the text that comes back tells whether the bitmap font was used.
    const auto isBitmap = [&](const std::string& font) {
        return dynamic_cast<BitmapText*>(texts.newText({"a", font}).get()) != nullptr;
    };

    EXPECT_FALSE(isBitmap("Broken"));
    EXPECT_TRUE(device.printed("Broken.fnt"));
    // The font lies in a subfolder and is not found by name alone. This failed attempt must not
    // stop the explicit load below from working.
    EXPECT_FALSE(isBitmap("Late"));
    EXPECT_TRUE(texts.loadFont("Late", "more/"));
    EXPECT_TRUE(isBitmap("Late"));
    EXPECT_TRUE(texts.isStringInFont("Test", "a ç"));
    EXPECT_FALSE(texts.isStringInFont("Test", "abc"));
}

TEST_F(TextTest, AnOutlineTextIsMeasuredWhenAskedAndAgainOnceItsTextChanges) {
    // No font file exists under this name, so the text is drawn from outlines instead of a bitmap.
    const auto text =
        stage.insert(style.newText({.style = TextStyle{.font = "Unbaked", .size = 20}, .label = "ab"}));
    const Bounds shortBox = text->contentBounds();
    EXPECT_GT(shortBox.width(), 10);
    EXPECT_GT(shortBox.height(), 10);

    text->setText("ab ab ab");
    const Bounds longBox = text->contentBounds();
    // Three words and two spaces are wider than three words, while the height stays that of one
    // line.
    EXPECT_GT(longBox.width(), 3 * shortBox.width());
    EXPECT_EQ(longBox.height(), shortBox.height());
    text->setFillColor({1, 0, 0});
    // Somewhere along its middle the letters are drawn, in their colour.
    bool drawn = false;
    // A single point could fall into a gap between strokes, so up to 40 points are tried until a
    // red one turns up.
    for (int step = 0; step < 40 && !drawn; ++step) {
        const Color color = device.colorAt({longBox.xMin + step * longBox.width() / 40, longBox.center().y});
        drawn = color.r > 0.9 && color.g < 0.1;
    }
    EXPECT_TRUE(drawn);
}

TEST_F(TextTest, StylesAreFoundByIdInTheGivenOrTheDefaultStylesheet) {
    EXPECT_THAT(
        [&] { return style.newText({}); },
        ThrowsMessage<Error>("ERROR : ZMStyle : newText - Style ID 1 gave rise to non-table style nil"));

    StyleSheet sheet;
    sheet.add("plain", kStyle);
    // Ids may be numbers as well as names. Number 1 is what a text without a style gets once this
    // sheet is the default.
    sheet.add(1, TextStyle{.font = "Test", .size = 21, .shadowStyle = "missing"});
    device.services().modules.provideValue("Styles", sheet);
    EXPECT_EQ(style.newText({.style = "plain", .label = "a", .styleSheet = "Styles"})->width(), 10);
    EXPECT_THAT([&] { return style.newBox({.styleSheet = "Styles"}); },
                ThrowsMessage<Error>(HasSubstr("has no field \"box\"")));
    EXPECT_THROW(style.configureDefaultStyleSheet("Nowhere"), Error);

    style.configureDefaultStyleSheet("Styles");
    EXPECT_EQ(style.newText({.label = "a"})->width(), 20);
    // A shadow style that cannot be found is only reported; the text itself is still made, 20 wide
    // at size 21.
    EXPECT_TRUE(device.printed("newText (shadow) - Style Id \"missing\""));
}

TEST_F(TextTest, ShadowsFollowTheTextButNotItsColour) {
    TextParams params{.style = kStyle, .label = "a", .shadowStyle = TextStyle{.color = kBlack}};
    // A shadow style without an offset is an error.
    EXPECT_THROW(static_cast<void>(style.newText(params)), Error);

    params.shadowOffset = {{1, 0}, {4, 0}};
    const auto text = std::dynamic_pointer_cast<ShadowText>(style.newText(params));
    text->setText("aa");
    text->setFillColor({1, 0, 0});
    // 20 for the two letters plus 4 for the farthest shadow, which shows that the new text reached
    // the shadows too.
    EXPECT_EQ(text->width(), 24);
    EXPECT_EQ(text->textShadows().back()->fillColor(), kBlack);
    EXPECT_EQ(text->main().fillColor(), (Color{1, 0, 0}));
}

TEST_F(TextTest, AnUpdatableTextCountsFromWhereverItHasGot) {
    const auto text = style.newUpdatableText({.style = kStyle}, 0, "%03d%%");
    int completions = 0;
    // 400 ms in steps of 100 ms makes four steps of 2.5. The first is taken at once, so 2.5 is
    // shown as 002.
    text->setValue(10, 400ms, 100ms, [&] { ++completions; });
    EXPECT_EQ(text->text(), "002%");
    device.wait(150ms);
    // By now the count stands at 5. Two steps to -5 are 5 each, and the first, again taken at
    // once, gives 0. The count that was replaced never calls its completion.
    text->setValue(-5, 200ms, 100ms, [&] { ++completions; });
    EXPECT_EQ(text->value(), 0);
    device.wait(1s);
    EXPECT_EQ(text->text(), "-05%");
    EXPECT_EQ(completions, 1);
}

TEST_F(TextTest, SpacedLinesDropEmptyOnesAndKeepTheirPlaces) {
    // The empty line gets no text object of its own, so `lines()` is shorter than the number of
    // lines in the label.
    const auto text = stage.insert(style.newLineSpacedText({.style = kStyle, .label = "a\r\n\nb"}));
    ASSERT_EQ(text->lines().size(), 2U);
    EXPECT_EQ(text->lines()[1]->y(), 20);
    text->setText("aa");
    text->setLineText(4, "bb");
    ASSERT_EQ(text->lines().size(), 3U);
    EXPECT_FALSE(text->lines()[1]->isVisible());
}

} // namespace
} // namespace mw::zm
