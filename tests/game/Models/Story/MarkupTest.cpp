/*
 * Tests the markup in story texts from cutting to meaning. tokenize() splits a text into runs and
 * {type:value} tokens, interpolateFlags() fills in the <<...>> parts from flags, and preview()
 * shortens a text to one line. parseDrawing() and parseTrigger() then read a token's value as
 * key=value parts separated by bars, and refuse what they cannot use.
 */
#include "base/Console.h"
#include "game/Models/Story/Directions.h"

#include <gmock/gmock.h>

namespace mw::game::markup {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// "[run]" and "(type value)".
std::string tokensOf(std::string_view source) {
    std::string shown;
    for (const Token& token : tokenize(source))
        shown += token.type == Token::Type::Text
                     ? "[" + token.value + "]"
                     : "(" + std::string(toText(token.type)) + " " + token.value + ")";
    return shown;
}

TEST(Markup, CutsTokensAndKeepsWhiteSpaceOnlyAroundTriggers) {
    const std::vector<std::pair<const char*, const char*>> cases{
        {" \n\t", ""},
        {" One. {background:a=b} Two.\n", "[One.](background a=b)[ Two.]"},
        {"A {background:x} B {character:y} C", "[A ](background x)[ B](character y)[ C]"},
        {"A\n{ image : cups }\nB {unlockChapter:k}", "[A\n](image cups)[B](unlockChapter k)"},
        {"{character:x} {character:y}{sprite:a:b}", "(character x)(character y)(sprite a:b)"},
        {"{text:x} A", "(unknown x)[A]"},
        {"{:x} {image:} {image:cups", "[{:x} {image:} {image:cups]"},
        {"{image:}{image:cups}", "[{image:}](image cups)"},
    };
    for (const auto& [source, expected] : cases)
        EXPECT_EQ(tokensOf(source), expected) << source;
}

TEST(Markup, ResolvesFlagTextsAndReportsMalformedOnes) {
    const FlagLookup flags = [](int id) -> std::optional<FlagState> {
        // The ids are positions here: 0 is set, 1 is not, 2 is a counter never set and 3 a counter
        // at 2. From 4 on a flag is unknown.
        const std::vector<FlagState> known{
            {.value = "told"}, {}, {.incrementable = true}, {.incrementable = true, .value = "2"}};
        return id < 4 ? std::optional(known.at(static_cast<std::size_t>(id))) : std::nullopt;
    };
    Diagnostics diagnostics;
    int reports = 0;
    const Subscription counting = diagnostics.onError.connect([&](std::string_view, bool) { ++reports; });

    const std::vector<std::tuple<const char*, const char*, int>> cases{
        {"a <<id=0|default=no| told = x=y >> b<<id=0|lied=z>>.", "a x=y b.", 0},
        {"<<id=1|told=yes||default=old|default=new>>", "new", 0},
        {"<<id=2|gt_0=some|eq_0=none>>, <<id=3|lt_2=few|ge_2=first|gt_1=second>>", "none, first", 0},
        {"a<<id=3|gt_5=many>>b", "ab", 0},
        {"1 << 2 > 3 <<id=0|told=ok>> <<id=0", "1 << 2 > 3 ok <<id=0", 0},
        {"a<<id=9|default=x>>b<<id=0|oops>>c<<default=x>>d<<id=3|ne_1=x>>e", "abcde", 4},
    };
    for (const auto& [source, expected, expectedReports] : cases) {
        reports = 0;
        EXPECT_EQ(interpolateFlags(source, flags, diagnostics), expected);
        EXPECT_EQ(reports, expectedReports) << source;
    }
}

TEST(Markup, PreviewDropsTokensAndNeverSplitsACharacter) {
    EXPECT_EQ(preview("{character:x}  One\ntwo {image:y}"), "One two ...");
    // The cut comes at 82 bytes and "é" takes two in UTF-8. After 80 letters it just fits and "b"
    // is dropped; after 81 it would need an 83rd byte, so it is left out whole.
    EXPECT_EQ(preview(std::string(80, 'a') + "éb"), std::string(80, 'a') + "é...");
    EXPECT_EQ(preview(std::string(81, 'a') + "é"), std::string(81, 'a') + "...");
}

TEST(Directions, NamesASpritesFramesAndRefusesAnyOtherFormat) {
    const auto sprite = [](const std::string& config) { return parseDrawing({Token::Type::Sprite, config}); };

    const Drawing cat = *sprite("format=cat%02d_b|frames=2|time=600");
    // Frames are numbered from 1, and the sheet is named after the first of them.
    EXPECT_THAT(cat.frames, ElementsAre("cat01_b", "cat02_b"));
    EXPECT_EQ(cat.imageSheet(), "assets/ContentEntry/Drawings/cat01_b-sheet.png");
    EXPECT_EQ(cat.time, 600ms);
    EXPECT_THAT(sprite("format=d%d|frames=1|time=1")->frames, ElementsAre("d1"));

    // A format needs exactly one plain number such as %d or %02d. Other conversions, a second
    // number, flags and huge widths are refused, as are an enormous count of frames and a missing
    // time below.
    for (const std::string format : {"cat", "%s", "%n%d", "%d%d", "%sd", "%999999999d", "%-2d"})
        EXPECT_FALSE(sprite("frames=2|time=600|format=" + format)) << format;
    EXPECT_FALSE(sprite("format=%d|frames=2000000000|time=600"));
    EXPECT_FALSE(sprite("format=%d|frames=2"));
}

TEST(Directions, ReadsACharacterWithItsDefaults) {
    const auto action =
        parseTrigger({Token::Type::Character, "slotId=2|backgroundSlot=left|x=-8.5|animations= a, b ,"});
    const auto& character = std::get<PlaceCharacter>(*action);

    // Scale and opacity default to 1 and not 0, which would leave nothing to see.
    EXPECT_EQ(std::tie(character.slotId, character.x, character.y, character.xScale, character.alpha),
              std::tuple(2, -8.5, 0.0, 1.0, 1.0));
    // Names are trimmed, and the empty one after the last comma is dropped.
    EXPECT_THAT(character.animations, ElementsAre("a", "b"));
    EXPECT_THAT(parseTrigger({Token::Type::Character, "slotId=two|backgroundSlot=left"}).error(),
                HasSubstr("'slotId' is not a number"));
    EXPECT_THAT(parseTrigger({Token::Type::UnlockEquipment, "categoryName=hat"}).error(),
                HasSubstr("'equipmentName' is missing"));
}

} // namespace
} // namespace mw::game::markup
