/*
 * Tests how BlockLayout stacks the paragraphs, drawings and triggers of a label, with made-up
 * heights so that positions can be worked out by hand. Layout starts at 2, leaves the gap of 15
 * before each thing and adds 1 after each run of text or drawing: "a" sits at 17 and ends the
 * block at 28.
 */
#include "game/Screens/ContentEntry/BlockLayout.h"

#include "base/Text.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace mw::game {
namespace {

/// Every line is 10 high and the only drawing 50. Gives each thing as "y:what", and then the height.
std::string layOut(std::string_view label) {
    const BlockLayout layout = BlockLayout::of(
        label, 15,
        {.interpolateFlags = [](std::string_view run) { return text::replaced(run, "<<flag>>", "x\ny"); },
         .paragraphHeight =
             [](const std::string& words) {
                 return 10.0 * static_cast<double>(text::split(words, '\n').size());
             },
         .drawingHeight =
             [](const markup::Drawing& drawing) {
                 // Any other drawing fails, which is how a fault is brought about.
                 return drawing.frames.front() == "cups" ? Result(50.0) : Failure{"no such drawing"};
             }});
    std::string shown;
    for (const auto& [words, y] : layout.paragraphs)
        shown += fmt::format("{}:[{}] ", y, words);
    for (const auto& picture : layout.pictures)
        shown += fmt::format("{}:picture ", picture.y);
    for (const auto& trigger : layout.triggers)
        shown += fmt::format("{}:trigger ", trigger.y);
    // Each fault shows as one "!" in front of the height.
    return fmt::format("{}{}{}", shown, std::string(layout.faults.size(), '!'), layout.height);
}

TEST(BlockLayout, StacksParagraphsAndDrawingsAndJoinsTextAcrossTriggers) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", "2"},
        {"{unlockChapter:key=A}", "17:trigger 2"},
        {"a\n\n\nb", "17:[a] 42:[b] 53"},
        {"<<flag>>", "17:[x] 42:[y] 53"},
        {"a{music:loud}b", "17:[a] 43:[b] 54"},
        {"a {image:cups} b", "17:[a] 109:[b] 43:picture 120"},
        {"a {unlockChapter:key=A} b\n\nc{music:loud}d", "17:[a b\n\ncd] 43:trigger 48"},
        {"a{unlockChapter:key=A}{image:cups}b\nc", "17:[a] 109:[b] 134:[c] 43:picture 43:trigger 145"},
        {"{image:dog}{background:Garden}a", "17:[a] !!28"},
    };
    for (const auto& [label, expected] : cases)
        EXPECT_EQ(layOut(label), expected) << label;
}

} // namespace
} // namespace mw::game
