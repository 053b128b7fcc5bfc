#include "zmlibrary/stage/ImageSheets.h"

#include "support/stage/TestStage.h"

#include <gmock/gmock.h>

namespace mw::zm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ImageSheetsTest : public testing::Test {
protected:
    ImageSheetsTest() { test::addSheet(folders, "art/Walk-sheet", {"step01", "step02", "step04"}, {10, 20}); }

    test::TestFolders folders;
    test::TestStage device{folders};
    ImageSheets& sheets = device.services().sheets;
};

TEST_F(ImageSheetsTest, ASheetIsSharedWhileAPictureUsesItAndThenReleased) {
    auto image = sheets.imageFromImageSheet(sheets.newImageSheet("art/Walk-sheet.png"), "step02");
    const std::weak_ptr picture = sheets.newImageSheet("art/Walk-sheet.png", "art.Walk-sheet").image;
    EXPECT_FALSE(picture.expired());
    image.reset();
    EXPECT_TRUE(picture.expired());
}

TEST_F(ImageSheetsTest, MissingFramesAreSkippedOrNull) {
    const Sheet sheet = sheets.newImageSheet("art/Walk-sheet.png");
    EXPECT_THAT(frameIndexesFromImageSheetByFormat(*sheet.info, "step%02d", 4, 1, -1), ElementsAre(2, 1, 0));
    EXPECT_EQ(sheets.imageFromImageSheet(sheet, "step03"), nullptr);
    EXPECT_EQ(sheets.imageFromImageSheet(sheet, 3), nullptr);
    EXPECT_THROW((void)sheets.bgImageFromImageSheet(sheet, "step03"), Error);
    EXPECT_EQ(sheets.bgImageFromImageSheet(sheet, "step01")->xScale(), 32);
}

TEST_F(ImageSheetsTest, ATrimmedFrameMeasuresAsItsWholePicture) {
    folders.addImage("Rod.png", {16, 132});
    folders.resources.write("Rod.json", R"({"frameIndex": {"rod": 1}, "sheet": {
        "sheetContentWidth": 16, "sheetContentHeight": 132, "frames": [{"x": 0, "y": 0, "width": 16,
        "height": 132, "sourceX": 4, "sourceY": 9, "sourceWidth": 39, "sourceHeight": 157}]}})");
    const Sheet sheet = sheets.newImageSheet("Rod.png");
    const auto image = sheets.imageFromImageSheet(sheet, "rod");
    EXPECT_EQ(image->size(), (Size{39, 157}));
    EXPECT_EQ(image->trimSize(), (Size{16, 132}));
    EXPECT_EQ(sheets.imageFromImageSheet(sheet, "rod", ImageSheets::Box::KeptPixels)->size(),
              (Size{16, 132}));
    image->setWidth(78);
    EXPECT_EQ(image->width(), 78);
    EXPECT_TRUE(device.printed("Setting width on a trimmed image"));
}

TEST_F(ImageSheetsTest, AMissingOrDamagedFileIsAnError) {
    EXPECT_THROW((void)sheets.newImageSheet("art/Gone.png", "art.Walk-sheet"), Error);
    EXPECT_THROW((void)sheets.newImageSheet("art/Walk-sheet.png", "art.Gone"), Error);
    EXPECT_TRUE(device.errorHits.empty());

    folders.resources.write("Bad.json", R"({"frameIndex": {"ghost": 1},
        "sheet": {"sheetContentWidth": 1, "sheetContentHeight": 1, "frames": []}})");
    EXPECT_EQ(sheets.scaledImageSheet("Bad"), nullptr);
    EXPECT_THAT(device.errorHits, ElementsAre(HasSubstr("'ghost' names no frame")));
}

} // namespace
} // namespace mw::zm
