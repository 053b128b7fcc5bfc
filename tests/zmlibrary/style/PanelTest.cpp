/*
 * Checks the images, tiled fills and bordered boxes that the style service builds, mostly by their
 * sizes and bounds. The fixture supplies one sheet with two frames of 100 by 20, and the expected
 * numbers follow from that size. Bounds are centred on the object's origin, with y growing
 * downwards.
 */
#include "support/style/TestStyle.h"

#include <gmock/gmock.h>

namespace mw::zm {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

const ImageParams kTile{"tile", "art/Tiles-sheet.png"};

class PanelTest : public testing::Test {
protected:
    // This body runs after `device` is built, so the sheet has to be found when it is first used,
    // not at start-up.
    PanelTest() { test::addSheet(folders, "art/Tiles-sheet", {"tile", "other"}, {100, 20}); }

    test::TestFolders folders;
    test::TestStyle device{folders};
    ZMStyle& style = device.services().style;
};

TEST_F(PanelTest, ImagesComeFromSheetsOrFilesAndSayWhatIsMissing) {
    folders.addImage("loose.png", {4, 4});
    // A frame keeps its sheet size and ignores the 7 by 7 asked for, while a loose file takes the
    // size it is given.
    EXPECT_EQ(style.newImage({"tile", kTile.imageSheet, 7, 7})->size(), (Size{100, 20}));
    EXPECT_EQ(style.newImage({.name = "loose.png", .width = 7, .height = 8})->size(), (Size{7, 8}));
    // Without a width and height a loose file gives null and a printed message, not an exception.
    EXPECT_FALSE(style.newImage({"loose.png"}));
    EXPECT_TRUE(device.printed("could not create image \"loose.png\""));
    EXPECT_THAT(
        [&] {
            // A missing frame throws instead, and the holder puts its own line in front of the
            // inner error.
            return style.newHolder({HolderStyle{.image = {"gone", kTile.imageSheet}}});
        },
        ThrowsMessage<Error>(
            "ERROR : ZMStyle : newHolder - Cant find holder background\nERROR : ZMStyle : newImage - cant find image gone"));

    // States are typed: the text "true" and the boolean true are different keys.
    const auto states = style.newStateImage({kTile.imageSheet, {{false, "tile"}, {"true", "other"}}, "true"});
    EXPECT_EQ(states->imageState(), StateValue("true"));
    EXPECT_NE(states->imageState(), StateValue(true));
}

TEST_F(PanelTest, ASheetWithoutAFrameDrawsTheOthersFromASmallerPicture) {
    // `without` gives a reference to the same sheet minus the named frames. The remaining frame
    // keeps its size, and the full reference still finds both.
    const SheetRef without = kTile.imageSheet.without({"other"});
    EXPECT_EQ(style.newImage({"tile", without})->size(), (Size{100, 20}));
    EXPECT_EQ(style.getImageSize({"tile", without}), (Size{100, 20}));
    EXPECT_THAT(
        [&] {
            return style.newImage({"other", without});
        },
        ThrowsMessage<Error>("ERROR : ZMStyle : newImage - cant find image other"));
    EXPECT_TRUE(style.newImage({"other", kTile.imageSheet}));

    const Sheet kept = style.getSheet(without);
    // A reference built anew with the same omissions shares the picture already made.
    EXPECT_EQ(style.getSheet(SheetRef(kTile.imageSheet).without({"other"})).image, kept.image);
    // Dropping one of two equal frames should save about half; the bound of two thirds leaves some
    // slack.
    EXPECT_LT(kept.image->texture->bytes(), style.getSheet(kTile.imageSheet).image->texture->bytes() * 2 / 3);
}

TEST_F(PanelTest, WholeTilesAreSqueezedToFit) {
    struct Case {
        TiledImageParams params;
        std::size_t tiles;
        Size size;
    };
    // The tile count is rounded up: 320 / 100 gives 4 tiles, squeezed to 80 each, or left at 400
    // in all with `constrainScale`. 150 by 50 takes 2 across and 3 down. Two rows with an offset
    // of 5 are 20 + 5 + 20 = 45 high. Without any size there are no tiles.
    for (const Case& c :
         {Case{{kTile, 320}, 4, {320, 20}},
          Case{{.image = kTile, .width = 320, .constrainScale = true}, 4, {400, 20}},
          Case{{kTile, 150, 50}, 6, {150, 50}},
          Case{{.image = kTile, .tileOffsetY = 5, .verticalTiles = 2, .constrainScale = true}, 2, {100, 45}},
          Case{{kTile}, 0, {0, 0}}}) {
        const auto tiled = style.newTiledImage(c.params);
        EXPECT_EQ(tiled->images().size(), c.tiles);
        // The tiles are centred, so the far edge lies at half the size.
        EXPECT_NEAR(tiled->contentBounds().xMax, c.size.width / 2, 1e-9);
        EXPECT_NEAR(tiled->contentBounds().yMax, c.size.height / 2, 1e-9);
    }
    EXPECT_EQ(style.newTiledImage({.image = kTile, .width = 200, .mirrorHorizontally = true})
                  ->images()[1]
                  ->xScale(),
              -1);
    // The offset takes away the tile's whole width of 100, which would leave no step from one tile
    // to the next.
    EXPECT_THAT([&] { return style.newTiledImage({.image = kTile, .width = 10, .tileOffsetX = -100}); },
                ThrowsMessage<Error>(HasSubstr("tile width is negative")));
}

TEST_F(PanelTest, ATexturedImageRepeatsAtItsTileSize) {
    folders.addImage("paper.png", {4, 4});
    TexturedImageParams params{{"paper.png"}, 320, 480, 320};
    EXPECT_THAT([&] { return style.newTiledTexturedImage(params); },
                ThrowsMessage<Error>(HasSubstr("missing tileWidth")));
    params.tileHeight = 120;
    // The scale is the tile size over the filled size: 320 / 320 = 1 and 120 / 480 = 0.25.
    EXPECT_EQ(style.newTiledTexturedImage(params)->imageFill()->scale, (Vec2{1, 0.25}));
}

TEST_F(PanelTest, ABoxPlacesItsFillEdgesAndCornersByTheirInsets) {
    // Turned by 90 degrees, the 100 by 20 tile is 20 wide and 100 high, as a left edge needs.
    ImageParams turned = kTile;
    turned.rotation = 90;
    const BorderStyle border{
        .topBorder = BorderPiece{.picture = TiledImageParams{kTile}, .insetRight = 30, .insetLeft = 10},
        .bottomBorder = BorderPiece{.picture = kTile, .insetRight = 150, .insetLeft = 150},
        .leftBorder = BorderPiece{.picture = ScaledImage{turned}, .height = 50, .insetBottom = 20},
        .bottomRightCorner = BorderPiece{.picture = kTile, .insetRight = 5, .xScale = -1}};
    const auto box =
        style.newBox({BoxStyle{.color = kBlack, .inset = {.left = 20}, .border = border}, 0, 0, 300, 200});

    // The first child spans the whole box. The top edge runs from -150 + 10 to 150 - 30. The left
    // edge is scaled to a height of 50 and ends at 100 - 20 = 80. The corner ends at 150 - 5 =
    // 145, and mirroring it does not move its bounds.
    const std::vector<Bounds> wanted{
        {-150, -100, 150, 100}, {-140, -100, 120, -80}, {-150, 30, -130, 80}, {45, 80, 145, 100}};
    ASSERT_EQ(box->border->numChildren(), wanted.size());
    for (std::size_t index = 0; index < wanted.size(); ++index) {
        const Bounds found = box->border->children()[index]->contentBounds();
        // A matching corner and a matching centre together pin down the whole rectangle.
        EXPECT_NEAR((found.topLeft() - wanted[index].topLeft()).length() +
                        (found.center() - wanted[index].center()).length(),
                    0, 1e-9)
            << index;
    }
    EXPECT_EQ(box->background->contentBounds(), (Bounds{-130, -100, 150, 100}));
}

} // namespace
} // namespace mw::zm
