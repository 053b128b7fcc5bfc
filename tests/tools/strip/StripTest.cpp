/*
 * Checks that the rendered strip shows an animation's poses side by side at even steps, both ends
 * included, and that an attachment which the sheet lacks is an error.
 */
#include "strip/Strip.h"

#include "support/stage/TestStage.h"

#include <gtest/gtest.h>

namespace mw::tools {
namespace {

TEST(Strip, ShowsAnAnimationFromItsFirstPoseToItsLast) {
    const test::TestFolders folders;
    test::addSheet(folders, "toys/Parts-sheet", {"block"}, {20, 20});
    folders.resources.write("toys/toy.json", R"({"slots": [{"name": "face", "attachment": "_group/face"}],
        "animations": {"blush": {"slots": {"face": {"color": [[0, "#0000ff"], [1, "#ff0000"]]}}}}})");
    StripOptions options{.resources = folders.resources.path(),
                         .file = "toys/toy.json",
                         .attachments = {{"face", "parts/block"}},
                         .frames = 3};

    const Bitmap strip = renderStrip(options);
    for (int frame = 0; frame < 3; ++frame) {
        // Samples the middle of each third. For frame 1 that is 3/6 of the width, where half the
        // time has passed and red and blue are both 0.5.
        const Color middle = strip.pixel(strip.size.width * (2 * frame + 1) / 6, strip.size.height / 2);
        EXPECT_NEAR(middle.r, frame / 2.0, 0.02);
        EXPECT_NEAR(middle.b, 1 - frame / 2.0, 0.02);
    }

    options.attachments["face"] = "parts/none";
    EXPECT_THROW(std::ignore = renderStrip(options), Error);
}

} // namespace
} // namespace mw::tools
