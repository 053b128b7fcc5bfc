/*
 * Loads image sheets from pictures and frame data written to temporary folders, then checks what
 * lookups, measurements and drawing give back. The fixture writes one small sheet, and tests that
 * need other shapes write theirs before loading. A loaded sheet pairs a picture with its frame
 * info, and images are made from that pair by frame name or index. Lifetimes are watched through
 * weak pointers, drawing is compared through screenshots, and failures are told apart by whether a
 * call throws, returns null or reports an error hit.
 */
#include "zmlibrary/stage/ImageSheets.h"

#include "engine/render/Bitmap.h"
#include "engine/scene/Group.h"
#include "engine/scene/Image.h"
#include "support/stage/TestStage.h"

#include <gmock/gmock.h>

namespace mw::zm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ImageSheetsTest : public testing::Test {
protected:
    // The numbering has a gap at step03, which the tests use as a frame name that the sheet lacks.
    // The members are built before this body runs, so the sheet is written after the stage exists
    // but before a test loads it.
    ImageSheetsTest() { test::addSheet(folders, "art/Walk-sheet", {"step01", "step02", "step04"}, {10, 20}); }

    test::TestFolders folders;
    test::TestStage device{folders};
    ImageSheets& sheets = device.services().sheets;
};

TEST_F(ImageSheetsTest, ASheetIsSharedWhileAPictureUsesItAndThenReleased) {
    // The sheet is a temporary, so after this statement the image alone keeps the picture alive.
    auto image = sheets.imageFromImageSheet(sheets.newImageSheet("art/Walk-sheet.png"), "step02");
    // The sheet from this second load also dies with its statement. Had the load made a picture of
    // its own, the weak pointer would have expired at once, so the next check proves that both
    // loads share one.
    const std::weak_ptr picture = sheets.newImageSheet("art/Walk-sheet.png", "art.Walk-sheet").image;
    EXPECT_FALSE(picture.expired());
    image.reset();
    EXPECT_TRUE(picture.expired());
}

TEST_F(ImageSheetsTest, MissingFramesAreSkippedOrNull) {
    const Sheet sheet = sheets.newImageSheet("art/Walk-sheet.png");
    // Counts down from 4 to 1: step04 gives 2, step03 is left out, step02 gives 1 and step01 gives
    // 0. Indexes count from zero in the order of the frames, not by the number in the name.
    EXPECT_THAT(frameIndexesFromImageSheetByFormat(*sheet.info, "step%02d", 4, 1, -1), ElementsAre(2, 1, 0));
    EXPECT_EQ(sheets.imageFromImageSheet(sheet, "step03"), nullptr);
    // With three frames the last index is 2, so 3 is the first one out of range.
    EXPECT_EQ(sheets.imageFromImageSheet(sheet, 3), nullptr);
    // A background image throws for an unknown frame, where a plain image gives null.
    EXPECT_THROW((void)sheets.bgImageFromImageSheet(sheet, "step03"), Error);
    // The frame is 10 units wide, so a scale of 32 spreads it over 320.
    EXPECT_EQ(sheets.bgImageFromImageSheet(sheet, "step01")->xScale(), 32);
}

TEST_F(ImageSheetsTest, ATrimmedFrameMeasuresAsItsWholePicture) {
    folders.addImage("Rod.png", {16, 132});
    // The frame keeps 16 by 132 pixels of a picture that measured 39 by 157 before it was trimmed.
    // In the file frameIndex counts from one, while lookups by index count from zero.
    folders.resources.write("Rod.json", R"({"frameIndex": {"rod": 1}, "sheet": {
        "sheetContentWidth": 16, "sheetContentHeight": 132, "frames": [{"x": 0, "y": 0, "width": 16,
        "height": 132, "sourceX": 4, "sourceY": 9, "sourceWidth": 39, "sourceHeight": 157}]}})");
    const Sheet sheet = sheets.newImageSheet("Rod.png");
    const auto image = sheets.imageFromImageSheet(sheet, "rod");
    EXPECT_EQ(image->size(), (Size{39, 157}));
    EXPECT_EQ(image->trimSize(), (Size{16, 132}));
    EXPECT_EQ(sheets.imageFromImageSheet(sheet, "rod", ImageSheets::Box::KeptPixels)->size(),
              (Size{16, 132}));
    // Twice the untrimmed width of 39. The width is applied all the same, and a message is
    // printed.
    image->setWidth(78);
    EXPECT_EQ(image->width(), 78);
    EXPECT_TRUE(device.printed("Setting width on a trimmed image"));
}

TEST_F(ImageSheetsTest, ASheetOfSomeFramesDrawsThemAsTheWholeSheetAndHoldsNoMore) {
    // Four frames of 30 by 20 that touch in a row, each a gradient of its own.
    constexpr PixelSize kFrame{30, 20};
    Bitmap picture = Bitmap::blank({4 * kFrame.width, kFrame.height});
    for (int y = 0; y < picture.size.height; ++y)
        for (int x = 0; x < picture.size.width; ++x) {
            // Four bytes a pixel, row after row. The cast widens the product before the
            // multiplication.
            std::uint8_t* const pixel =
                &picture.bytes[4 * (static_cast<std::size_t>(y) * picture.size.width + x)];
            // Columns 0 to 29 belong to frame 0, 30 to 59 to frame 1 and so on, so column 65 is in
            // frame 2.
            const int frame = x / kFrame.width;
            // The largest values are 8 * 29 = 232, 12 * 19 = 228 and 60 * 3 = 180, so no colour
            // wraps around in its byte.
            pixel[0] = static_cast<std::uint8_t>(8 * (x % kFrame.width));
            pixel[1] = static_cast<std::uint8_t>(12 * y);
            pixel[2] = static_cast<std::uint8_t>(60 * frame);
            pixel[3] = 255;
        }
    // A clear pixel in a frame that isn't taken, so that both pictures keep 32 bits a pixel.
    std::fill_n(picture.bytes.begin(), 4, 0);
    ASSERT_TRUE(picture.savePng(folders.resources.path() / "art/Row-sheet.png"));
    // The frame data takes a name of its own, because addSheet also writes a picture under the
    // name it is given and would replace the painted one.
    test::addSheet(folders, "art/Row-sheet-json", {"a", "b", "c", "d"}, {kFrame.width, kFrame.height});
    const Sheet whole = sheets.newImageSheet("art/Row-sheet.png", "art.Row-sheet-json");
    // The names are out of sheet order and one does not exist, neither of which stops the load.
    const std::vector<std::string> frames{"d", "b", "missing"};
    const Sheet some = sheets.newImageSheet("art/Row-sheet.png", "art.Row-sheet-json", frames);

    // Frame "a" is in the file but was not asked for, so this sheet does not know it.
    EXPECT_EQ(sheets.imageFromImageSheet(some, "a"), nullptr);
    EXPECT_EQ(sheets.imageFromImageSheet(some, "missing"), nullptr);
    EXPECT_LT(some.image->texture->bytes(), whole.image->texture->bytes() * 3 / 4);
    // The same frames in another order, and without the unknown name, lead to the same picture
    // object.
    EXPECT_EQ(sheets.newImageSheet("art/Row-sheet.png", "art.Row-sheet-json", {{"b", "d"}}).image,
              some.image);

    // Frames that lie together keep their places, within the box about them, which takes less than rows.
    const Sheet together = sheets.newImageSheet("art/Row-sheet.png", "art.Row-sheet-json", {{"c", "b"}});
    // Frames b and c together cover 60 by 20, so the box is 4 larger each way.
    EXPECT_EQ(together.image->size, (Size{64, 24}));

    // Each frame at the same place, at whole and half units and scaled, once from each sheet.
    const auto draw = [&](const Sheet& sheet, const char* first, const char* second) {
        Group& stage = device.engine().stage();
        // The spelled-out tuples give the list its element type, which the bare braces between
        // them cannot.
        for (const auto& [name, x, scale] : {std::tuple{first, 0.0, 1.0},
                                             {second, 20.5, 1.0},
                                             {first, 40.25, 0.7},
                                             std::tuple{second, 60.0, 1.6}}) {
            auto image = sheets.imageFromImageSheet(sheet, name);
            image->setAnchor(0, 0);
            image->setPosition({x, 3.5});
            image->setScale(scale);
            stage.insert(image);
        }
        Bitmap shot = device.screenshot();
        // Empties the stage, so that the next call does not draw over these images.
        stage.removeAll();
        return shot;
    };
    const Bitmap fromWhole = draw(whole, "b", "d");
    const Bitmap fromSome = draw(some, "b", "d");
    EXPECT_TRUE(fromWhole.bytes == fromSome.bytes);
    // Guards the comparison above, which two black screenshots would also pass.
    EXPECT_NE(fromWhole.pixel(5, 10), (Color{0, 0, 0}));
    EXPECT_TRUE(draw(whole, "b", "c").bytes == draw(together, "b", "c").bytes);
}

TEST_F(ImageSheetsTest, AMissingOrDamagedFileIsAnError) {
    EXPECT_THROW((void)sheets.newImageSheet("art/Gone.png", "art.Walk-sheet"), Error);
    EXPECT_THROW((void)sheets.newImageSheet("art/Walk-sheet.png", "art.Gone"), Error);
    // A thrown error is left to the caller and is not reported as a hit as well.
    EXPECT_TRUE(device.errorHits.empty());

    folders.resources.write("Bad.json", R"({"frameIndex": {"ghost": 1},
        "sheet": {"sheetContentWidth": 1, "sheetContentHeight": 1, "frames": []}})");
    // Here the failure comes back as null together with one hit, instead of an exception. The data
    // names frame 1 of an empty list.
    EXPECT_EQ(sheets.scaledImageSheet("Bad"), nullptr);
    EXPECT_THAT(device.errorHits, ElementsAre(HasSubstr("'ghost' names no frame")));
}

} // namespace
} // namespace mw::zm
