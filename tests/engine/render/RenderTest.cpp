/*
 * Draws small scenes and compares the pixels that come back with colours worked out by hand, and
 * checks below the screen how pictures are fetched, cut and batched. The scene tests share a
 * fixture: they fill its stage, and taking a screenshot has the frame drawn and its pictures read.
 * Other tests hand textures straight to the fetching code, with sources that count bytes or wait
 * for each other, so that order, threads and budget can be observed. Larger pictures are built in
 * memory as PNG files, whole or damaged, and written to a scratch folder before loading. Sources
 * run only when a picture is wanted, so whatever they capture by reference has to outlive the
 * fetch or the screenshot.
 */
#include "engine/render/InkCells.h"
#include "engine/render/Mask.h"
#include "engine/render/Textures.h"
#include "engine/render/WorkerQueue.h"
#include "engine/scene/Image.h"
#include "engine/scene/Shapes.h"
#include "support/engine/EngineTest.h"
#include "support/engine/PngChunk.h"

#include <libdeflate.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <mutex>
#include <thread>

namespace mw {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kBlue{0, 0, 1};
// 2^40 bytes, far beyond the few bytes these pictures take, so the budget never holds a reading
// back.
constexpr std::size_t kNoLimit = std::size_t{1} << 40;

/// Each picture as it is taken, in the order of the textures.
std::vector<std::optional<Result<Bitmap>>> fetchAll(std::span<const Texture* const> textures,
                                                    std::size_t budget) {
    // An entry that stays empty means its picture was never handed over, which differs from one
    // handed over as a failure. Callers therefore test both layers.
    std::vector<std::optional<Result<Bitmap>>> bitmaps(textures.size());
    WorkerQueue workers(4);
    Texture::fetchAll(workers, textures, budget, [&](std::size_t index, Result<Bitmap> bitmap) {
        // The index says which texture the picture belongs to, so the order of arrival doesn't
        // matter; at() throws on an index beyond the list instead of writing past it.
        bitmaps.at(index).emplace(std::move(bitmap));
    });
    return bitmaps;
}

/// Each stripe one of these, in turn: colours that 16 bits a pixel hold exactly.
constexpr std::array<Color, 5> kStripeColors{kRed, Color{0, 1, 0}, kBlue, Color{1, 1, 0}, Color{1, 0, 1}};

/// A PNG of eight bits a channel, RGB or RGBA, of the rows in `raw`, each its filter byte and its pixels.
/// Its compressed pixels are damaged halfway through, behind right checksums, when asked.
std::string pngOf(PixelSize size, bool alpha, const std::string& raw, bool damaged = false) {
    // Room for the compressed bytes, with 1024 to spare for data that hardly shrinks. The
    // compressor returns the length it really used, and the string is cut down to that.
    std::string compressed(raw.size() + 1024, '\0');
    libdeflate_compressor* const compressor = libdeflate_alloc_compressor(6);
    compressed.resize(
        libdeflate_zlib_compress(compressor, raw.data(), raw.size(), compressed.data(), compressed.size()));
    libdeflate_free_compressor(compressor);
    // One bit is flipped before the chunk is built, so the chunk's checksum is taken over the
    // damaged bytes and matches them. The damage comes to light only when the pixels are unpacked.
    if (damaged)
        compressed[compressed.size() / 2] ^= 0x10;

    // The 13 bytes of IHDR. Width and height are four bytes each, highest first, with the upper
    // two fixed at zero, so a side may be 65535 at most: 1200 is written 0, 0, 0x04, 0xB0. Then
    // come the bit depth, the colour type (6 with alpha, 2 without), and zeros for compression,
    // filter and no interlacing.
    const std::string header{0,
                             0,
                             static_cast<char>(size.width >> 8),
                             static_cast<char>(size.width),
                             0,
                             0,
                             static_cast<char>(size.height >> 8),
                             static_cast<char>(size.height),
                             8,
                             static_cast<char>(alpha ? 6 : 2),
                             0,
                             0,
                             0};
    return "\x89PNG\r\n\x1a\n" + test::pngChunk("IHDR", header) + test::pngChunk("IDAT", compressed) +
           test::pngChunk("IEND", "");
}

/// A PNG of stripes across, `stripe` rows high, in RGB or with every pixel half clear.
std::string stripedPng(PixelSize size, int stripe, bool alpha, bool damaged = false) {
    const int channels = alpha ? 4 : 3;
    std::string raw;
    for (int y = 0; y < size.height; ++y) {
        // Filter 0 leaves the row's bytes as they are, so the pixels can be appended without
        // reference to the row above.
        raw.push_back(0);
        // With stripes of 37 rows, rows 0 to 36 are red, row 37 starts the green one, and row 185
        // is red again, as 185 / 37 = 5 wraps to 0.
        const Color color = kStripeColors[(y / stripe) % kStripeColors.size()];
        // PNG keeps colour and alpha apart, so the colour isn't multiplied here; the alpha comes
        // out as exactly 128. Without alpha the fourth value is never reached.
        const std::array<double, 4> values{color.r, color.g, color.b, 128.0 / 255};
        for (int x = 0; x < size.width; ++x)
            for (int channel = 0; channel < channels; ++channel)
                raw.push_back(static_cast<char>(std::lround(255 * values[channel])));
    }
    return pngOf(size, alpha, raw, damaged);
}

class RenderTest : public test::EngineTest {
protected:
    struct Probe {
        Vec2 at;
        Color color;
    };

    // Probes are in scene units, and the screenshot has two pixels to a unit: (5, 25) is read at
    // pixel (10, 50). The three colour differences are taken together as one distance, which
    // leaves room for rounding but not for a wrong blend. Alpha isn't compared.
    void expectColors(std::initializer_list<Probe> probes) {
        const Bitmap picture = device.screenshot();
        for (const auto& [at, wanted] : probes) {
            const Color seen = picture.pixel(static_cast<int>(2 * at.x), static_cast<int>(2 * at.y));
            EXPECT_LT(std::hypot(seen.r - wanted.r, seen.g - wanted.g, seen.b - wanted.b), 0.03)
                << "at " << at.x << ", " << at.y << ": " << seen.r << ' ' << seen.g << ' ' << seen.b;
        }
    }

    /// 20 units square: one colour on the left and the other on the right.
    static TexturePtr halves(Color left, Color right) {
        // The colours are captured by value because the source runs later, when the picture is
        // first wanted and the arguments of this call are gone.
        return std::make_shared<Texture>(PixelSize{20, 20}, 1, [=] {
            Bitmap bitmap{{20, 20}, {}};
            // Pixels go row by row, so the remainder by 20 is the column: pixel 27 is column 7 of
            // the second row and takes the left colour.
            for (int pixel = 0; pixel < 400; ++pixel)
                for (const Color c = pixel % 20 < 10 ? left : right;
                     const double channel : {c.r, c.g, c.b, c.a})
                    bitmap.bytes.push_back(static_cast<std::uint8_t>(channel * 255));
            return bitmap;
        });
    }
};

TEST_F(RenderTest, BlendsAndInheritedAlpha) {
    stage.add<Rect>(Bounds{0, 0, 100, 10})->setFillColor({0.5, 0.5, 0});
    double x = 0;
    // x grows before it is used, so the patches start at 10, 20, 30 and 40 and the backdrop stays
    // bare before 10. Over (0.5, 0.5, 0), red comes to 0.5 as Normal, 0.5 + 0.5 = 1 as Add, 0.5 *
    // 0.5 = 0.25 as Multiply and 1 - 0.5 * 0.5 = 0.75 as Screen.
    for (const Blend blend : {Blend::Normal, Blend::Add, Blend::Multiply, Blend::Screen}) {
        const auto patch = stage.add<Rect>(Bounds::at({x += 10, 0}, {10, 10}));
        patch->setFillColor({0.5, 0, 1});
        patch->setBlend(blend);
    }
    const auto group = stage.add<Group>();
    group->setAlpha(0.25);
    // An alpha above one has to survive until it meets the group's: 0.25 * 2 = 0.5 gives the grey
    // expected below, whereas limiting it to 1 first would give 0.25.
    group->add<Rect>(Bounds{0, 20, 10, 30})->setAlpha(2);

    expectColors({{{15, 5}, {0.5, 0, 1}},
                  {{25, 5}, {1, 0.5, 1}},
                  {{35, 5}, {0.25, 0, 0}},
                  {{45, 5}, {0.75, 0.5, 1}},
                  {{5, 25}, Color::gray(0.5)}});
}

TEST_F(RenderTest, GradientAndImageFills) {
    // The gradient runs from red at y = 100 to blue at y = 0, so y = 25 is three quarters of the
    // way to blue.
    stage.add<Rect>(Bounds{0, 0, 10, 100})->setFill(Gradient{kRed, kBlue, Gradient::Direction::Up});
    const TexturePtr texture = halves(kRed, kBlue);
    // At a third of the width the picture takes 20 of the 60 units and repeats: red from 0 to 10,
    // blue from 10 to 20, and red again at 45.
    stage.add<Rect>(Bounds{0, 100, 60, 120})
        ->setFill(ImageFill{.texture = texture, .scale = {1.0 / 3, 1}, .wrapX = Wrap::Repeat});
    // The same scale without repeating: past the picture its last column goes on, so x = 45 is
    // blue here where the strip above is red.
    stage.add<Rect>(Bounds{0, 120, 60, 140})
        ->setFill(ImageFill{.texture = texture, .scale = {1.0 / 3, 1}, .offset = {0.5, 0}});
    // A quarter turn brings the picture's left half to the smaller y, so red lies at 145 and blue
    // at 155.
    stage.add<Rect>(Bounds{0, 140, 20, 160})->setFill(ImageFill{.texture = texture, .rotation = 90});

    expectColors({{{5, 25}, {0.25, 0, 0.75}},
                  {{5, 110}, kRed},
                  {{15, 110}, kBlue},
                  {{45, 110}, kRed},
                  {{5, 130}, kRed},
                  {{25, 130}, kBlue},
                  {{45, 130}, kBlue},
                  {{10, 145}, kRed},
                  {{10, 155}, kBlue}});
}

TEST_F(RenderTest, MasksAndContainersClipWholeGroupsAndNest) {
    // White shows and black hides. Five times the size, the mask covers 50 to 150 around (100,
    // 100) and shows only x below 100; beyond its border nothing is shown, which the probe at x =
    // 40 checks.
    const auto mask = std::make_shared<Mask>(halves(kWhite, kBlack));
    const auto outer = stage.add<Group>();
    outer->setPosition(100, 100);
    outer->setMask(mask);
    outer->maskPlacement().scale = {5, 5};
    const auto inner = outer->add<Rect>(Size{200, 200});
    inner->setMask(mask);
    // Turned and nine times the size, the inner mask shows y from 20 to 110. The probe at (75,
    // 125) is let through by the outer mask and hidden by this one, so both have to apply
    // together.
    inner->maskPlacement() = {.position = {0, 10}, .scale = {9, 9}, .rotation = 90};

    // The corners of the turned square reach about 28 units from its centre. (275, 300) lies 25 to
    // the side and is inside, though an upright square would end at 20; (268, 318) is inside the
    // upright square but outside the turned one.
    const auto diamond = stage.add<Container>(Size{40, 40});
    diamond->setPosition(250, 300);
    diamond->setRotation(45);
    diamond->add<Rect>(Size{90, 90});

    expectColors({{{75, 100}, kWhite},
                  {{125, 100}, kBlack},
                  {{75, 125}, kBlack},
                  {{40, 100}, kBlack},
                  {{275, 300}, kWhite},
                  {{268, 318}, kBlack}});
}

TEST_F(RenderTest, ATrimmedFrameIsDrawnAtItsOffsetAndMeasuredWhole) {
    // The frame is the sheet's blue square from (10, 0) to (20, 10), cut from a picture of 40 by
    // 30 in which it sat at (25, 5). Placed at (100, 100), it is drawn over 125 to 135 and 105 to
    // 115, while the bounds still span the whole 40 by 30.
    const auto sheet = std::make_shared<ImageSheet>(
        ImageSheet{halves(kRed, kBlue), {20, 20}, {{{10, 0, 20, 10}, Size{40, 30}, {25, 5}}}});
    const auto image = stage.add<Image>(sheet, 0);
    image->setAnchor(0, 0);
    image->setPosition(100, 100);

    EXPECT_EQ(image->contentBounds(), (Bounds{100, 100, 140, 130}));
    expectColors({{{130, 110}, kBlue}, {{123, 110}, kBlack}, {{130, 117}, kBlack}});
}

TEST_F(RenderTest, ShapesHaveSmoothEdgesAndStrokes) {
    // The stroke lies half inside and half outside the outline, from 18 to 22 units out, so the
    // probe 21 from the centre is blue although the radius is 20.
    const auto ring = stage.add<Circle>(20);
    ring->setPosition(50, 50);
    ring->setFillColor(kRed);
    ring->setStrokeColor(kBlue);
    ring->setStrokeWidth(4);
    // A square with a notch whose tip reaches (20, 30). Centred on (150, 50), the probe (150, 45)
    // is the polygon's point (20, 15), inside the notch, and must stay black; filling only the
    // outer hull would paint it.
    stage.add<Polygon>(std::vector<Vec2>{{0, 0}, {0, 40}, {40, 40}, {40, 0}, {20, 30}})->setPosition(150, 50);
    stage.add<Rect>(Bounds{0, 100, 60, 140}, 20);
    // The stroke reaches 3 units to each side, so (202, 150) is covered, while (180, 120), in the
    // crook of the bend, shows that an open line isn't filled.
    stage.add<Line>(std::vector<Vec2>{{100, 100}, {200, 100}, {200, 200}}, 6);
    expectColors({{{50, 50}, kRed},
                  {{71, 50}, kBlue},
                  {{150, 45}, kBlack},
                  {{133, 55}, kWhite},
                  {{2, 102}, kBlack},
                  {{30, 102}, kWhite},
                  {{202, 150}, kWhite},
                  {{180, 120}, kBlack}});

    // Counts the pixels along one row near the ring's top whose alpha is neither clear nor full. A
    // hard edge would have none; a smooth one has some where the row crosses the outline.
    const Bitmap edge = engine.capture(*ring);
    int partlyCovered = 0;
    for (int x = 0; x < edge.size.width; ++x)
        partlyCovered += edge.pixel(x, 2).a > 0.05 && edge.pixel(x, 2).a < 0.95;
    EXPECT_GE(partlyCovered, 2);
}

TEST_F(RenderTest, ImagesAreChosenByScaleAndSharedWhileHeld) {
    folders.addImage("both.png", {10, 10}, kRed);
    folders.addImage("both-ipad.png", {20, 20}, kBlue);
    folders.addImage("base.png", {10, 10}, kRed.withAlpha(0.5));
    // Just the first four bytes of a PNG, too few to learn even the picture's size, so loading it
    // fails at once.
    folders.resources.write("broken.png", "\x89PNG");
    {
        // The scope ends the life of this handle. Kept any longer, it would hold the picture after
        // the stage has let go, and the last expectation would see its memory still counted.
        const auto sharp = stage.add<Image>(*engine.textures().load("both.png"));
        stage.add<Image>(*engine.textures().load("base.png"))->setX(20);
        stage.add<Image>(*engine.textures().load("base.png"))->setX(40);
        EXPECT_EQ(sharp->size(), (Size{10, 10}));
    }
    expectColors({{{2, 2}, kBlue}, {{20, 2}, {0.5, 0, 0}}});
    // Four bytes a pixel for the 20 by 20 picture and one of 10 by 10. The second load of base.png
    // adds nothing; counted twice it would make 2400 instead of 2000.
    EXPECT_EQ(engine.textures().memoryUsed(), 4U * (400 + 100));
    EXPECT_FALSE(engine.textures().load("broken.png"));
    EXPECT_FALSE(engine.textures().load("../both.png"));

    stage.removeAll();
    device.frames();
    EXPECT_EQ(engine.textures().memoryUsed(), 0U);
}

TEST_F(RenderTest, AnOpaquePictureIsPackedSmallerAndKeepsTheShadeOfEveryArea) {
    // Sixteen patches of 4 by 4 pixels, each of one shade, most of them between two that 16 bits can hold.
    constexpr int kPatch = 4;
    constexpr int kPatches = 16;
    // All values stay within a byte: patch 0 is (3, 250, 0) and patch 15 is (243, 25, 105). A
    // change to these factors must keep that, as they are narrowed to bytes when copied.
    const auto shade = [](int patch) { return std::array{3 + 16 * patch, 250 - 15 * patch, 7 * patch}; };
    // Two pixels to a unit match the screenshot, so each pixel of the picture falls on one of the
    // screen and the patches can be summed there by the same coordinates.
    const auto picture = std::make_shared<Texture>(PixelSize{kPatch * kPatches, kPatch}, 2, [&] {
        Bitmap bitmap = Bitmap::blank({kPatch * kPatches, kPatch});
        for (std::size_t pixel = 0; pixel < bitmap.bytes.size() / 4; ++pixel) {
            // The column divided by the patch width gives the patch: pixel 70 is column 6 of the
            // second row, so it belongs to patch 1.
            const std::array<int, 3> colour = shade(static_cast<int>(pixel % (kPatch * kPatches)) / kPatch);
            std::ranges::copy(colour, &bitmap.bytes[4 * pixel]);
            bitmap.bytes[4 * pixel + 3] = 255;
        }
        return bitmap;
    });
    stage.add<Image>(picture)->setAnchor(0, 0);

    // Each shade is kept on average over its patch, which rounding each pixel alone would not do.
    const Bitmap screen = device.screenshot();
    for (int patch = 0; patch < kPatches; ++patch) {
        // The 16 pixels of a patch are averaged for each channel. With five bits to a channel,
        // levels lie about 8 apart, so plain rounding could miss a shade by about 4, well over the
        // 1.2 allowed.
        std::array<double, 3> sum{};
        for (int y = 0; y < kPatch; ++y)
            for (int x = patch * kPatch; x < (patch + 1) * kPatch; ++x)
                for (int channel = 0; channel < 3; ++channel)
                    sum[channel] += screen.bytes[4 * (y * screen.size.width + x) + channel];
        for (int channel = 0; channel < 3; ++channel)
            EXPECT_NEAR(sum[channel] / (kPatch * kPatch), shade(patch)[channel], 1.2)
                << "patch " << patch << ", channel " << channel;
    }
}

TEST_F(RenderTest, TheNewPicturesOfAFrameAreReadTogetherAndAFaultyOneIsToldOfOnce) {
    folders.addImage("red.png", {10, 10}, kRed);
    folders.addImage("blue.png", {10, 10}, kBlue);
    const std::string png = folders.resources.read("red.png");
    // Half the file still holds the header, so loading succeeds and gives a size; the failure
    // comes only when the pixels are read for the frame.
    folders.resources.write("cut.png", png.substr(0, png.size() / 2));
    stage.add<Image>(*engine.textures().load("red.png"));
    stage.add<Image>(*engine.textures().load("cut.png"))->setX(20);
    stage.add<Image>(*engine.textures().load("blue.png"))->setX(40);

    expectColors({{{2, 2}, kRed}, {{22, 2}, kBlack}, {{42, 2}, kBlue}});
    // A second frame with the same faulty picture on the stage: if its failure were told of on
    // each frame, the count below would be above one.
    expectColors({{{2, 2}, kRed}});
    EXPECT_EQ(std::ranges::count_if(device.console,
                                    [](const std::string& line) {
                                        return line.starts_with("WARNING : ") &&
                                               line.find("cut.png") != std::string::npos;
                                    }),
              1);
}

TEST(TextureTest, SharedSourcesAreReadSideBySideAndTheirFailuresToldOnTheFetchingThread) {
    // Each shared source waits for another to start, which only a second thread can do.
    std::atomic<int> started = 0;
    // Gives up after about two seconds, so that reading one after the other ends as the failure
    // "alone" and not as a hang. The count never goes down, so a later reading of the same source
    // passes at once.
    const auto meetAnother = [&] {
        ++started;
        for (int wait = 0; started < 2 && wait < 2'000; ++wait)
            std::this_thread::sleep_for(1ms);
        return started >= 2;
    };
    // Filled without a lock, which holds only because failures are expected on the fetching thread
    // alone; the comparison with this thread's id checks that.
    std::vector<std::thread::id> toldOn;
    const auto shared = [&](bool fails) {
        return std::make_shared<Texture>(
            PixelSize{1, 1}, 1,
            Texture::SharedSource{
                .read = [=]() -> Result<Bitmap> {
                    if (!meetAnother())
                        return Failure{"alone"};
                    return fails ? Result<Bitmap>(Failure{"unreadable"}) : Bitmap::blank({1, 1});
                },
                .onFailure = [&](const std::string&) { toldOn.push_back(std::this_thread::get_id()); }});
    };
    const TexturePtr first = shared(false);
    // An ordinary source between two shared ones. Its size of 2 by 2 sets it apart, so a result
    // put under the wrong index is noticed.
    const TexturePtr plain = std::make_shared<Texture>(PixelSize{2, 2}, 1, [] {
        return Bitmap::blank({2, 2});
    });
    const TexturePtr failing = shared(true);
    // Plain pointers: the shared pointers above keep the textures alive for as long as the fetch
    // uses them.
    const std::vector<const Texture*> textures{first.get(), plain.get(), failing.get()};

    const std::vector<std::optional<Result<Bitmap>>> bitmaps = fetchAll(textures, kNoLimit);
    ASSERT_EQ(bitmaps.size(), 3U);
    ASSERT_TRUE(bitmaps[0] && *bitmaps[0]);
    ASSERT_TRUE(bitmaps[1] && *bitmaps[1]);
    EXPECT_EQ((*bitmaps[1])->size, (PixelSize{2, 2}));
    ASSERT_TRUE(bitmaps[2] && !*bitmaps[2]);
    EXPECT_EQ(bitmaps[2]->error(), "unreadable");
    EXPECT_EQ(toldOn, std::vector{std::this_thread::get_id()});

    // An exception, unlike a returned Failure, has to reach the caller of the fetch. The throwing
    // texture is listed twice with a good one after it, so the fetch must also come to an end with
    // more than one reading throwing.
    const auto throwing = std::make_shared<Texture>(
        PixelSize{1, 1}, 1,
        Texture::SharedSource{.read = []() -> Result<Bitmap> { throw std::bad_alloc(); }});
    const std::vector<const Texture*> unreadable{throwing.get(), throwing.get(), first.get()};
    EXPECT_THROW(std::ignore = fetchAll(unreadable, kNoLimit), std::bad_alloc);
}

TEST(TextureTest, PicturesInReadingAndNotYetTakenStayWithinTheBudget) {
    // Each picture counts from the start of its reading until it has been taken.
    std::mutex mutex;
    std::size_t held = 0;
    std::size_t mostHeld = 0;
    const auto picture = [&](int side) {
        return std::make_shared<Texture>(PixelSize{side, side}, 1,
                                         Texture::SharedSource{.read = [&, side]() -> Result<Bitmap> {
                                             // Readings may run on several workers at once, so the
                                             // sum and its peak are changed under one lock, which
                                             // the taking callback shares.
                                             const std::scoped_lock lock(mutex);
                                             held += std::size_t{4} * side * side;
                                             mostHeld = std::max(mostHeld, held);
                                             return Bitmap::blank({side, side});
                                         }});
    };
    std::vector<TexturePtr> pictures;
    // A side of 10 makes 400 bytes, so two fit into the budget of 800; the side of 30 makes 3600,
    // more than the whole budget, and must be read nonetheless.
    for (const int side : {10, 10, 10, 10, 10, 10, 30, 10})
        pictures.push_back(picture(side));
    std::vector<const Texture*> textures;
    for (const TexturePtr& texture : pictures)
        textures.push_back(texture.get());

    std::vector<std::size_t> taken;
    WorkerQueue workers(4);
    Texture::fetchAll(workers, textures, 800, [&](std::size_t index, Result<Bitmap> bitmap) {
        ASSERT_TRUE(bitmap);
        const std::scoped_lock lock(mutex);
        // The bytes taken equal those added at the start of the reading, 4 * side * side, so the
        // sum returns to zero only if each picture is taken exactly once.
        held -= bitmap->bytes.size();
        taken.push_back(index);
    });
    // Only that each index comes once matters here, not the order in which the pictures were
    // taken.
    std::ranges::sort(taken);
    EXPECT_EQ(taken, (std::vector<std::size_t>{0, 1, 2, 3, 4, 5, 6, 7}));
    // The larger picture, alone over the budget, is read by itself.
    EXPECT_EQ(mostHeld, 4U * 30 * 30);
    EXPECT_EQ(held, 0U);
}

TEST(TextureTest, TheCallersOwnWorkRunsWhileThePicturesAreRead) {
    // The picture is read only once the caller's work has begun, and that work waits for the reading.
    std::atomic<bool> working = false;
    std::atomic<bool> reading = false;
    const auto picture =
        std::make_shared<Texture>(PixelSize{1, 1}, 1, Texture::SharedSource{.read = [&]() -> Result<Bitmap> {
                                      reading = true;
                                      for (int wait = 0; wait < 5000 && !working; ++wait)
                                          std::this_thread::sleep_for(1ms);
                                      return Bitmap::blank({1, 1});
                                  }});
    const std::vector<const Texture*> textures{picture.get()};
    std::thread::id workedOn;
    bool sawReading = false;
    int taken = 0;
    // One worker is enough: it does the reading while the calling thread does its own work. The
    // waits are limited to some five seconds, so a lack of overlap can't hang the test.
    WorkerQueue workers(1);
    Texture::fetchAll(
        workers, textures, kNoLimit, [&](std::size_t, Result<Bitmap> bitmap) { taken += bitmap.ok(); },
        [&] {
            workedOn = std::this_thread::get_id();
            working = true;
            for (int wait = 0; wait < 5000 && !reading; ++wait)
                std::this_thread::sleep_for(1ms);
            sawReading = reading;
        });
    EXPECT_TRUE(sawReading);
    EXPECT_EQ(workedOn, std::this_thread::get_id());
    EXPECT_EQ(taken, 1);
}

TEST_F(RenderTest, OneTextureIsOneCallAndAStillFrameIsRecognised) {
    const TexturePtr texture = halves(kRed, kBlue);
    stage.add<Image>(texture);
    const auto glow = stage.add<Image>(texture);
    // Neither another blend nor a rectangle without a picture of its own may split the batch: the
    // three shapes still make one call.
    glow->setBlend(Blend::Add);
    stage.add<Rect>(Bounds{400, 0, 500, 100});

    Batch before;
    Batch after;
    engine.draw(before);
    engine.draw(after);
    EXPECT_EQ(before.calls().size(), 1U);
    EXPECT_TRUE(after.drawsSameAs(before));
    // The smallest kind of change, the alpha of one image, must be enough to make the frames
    // differ; otherwise a stale frame would be taken for a still one.
    glow->setAlpha(0.9);
    engine.draw(after);
    EXPECT_FALSE(after.drawsSameAs(before));
}

TEST_F(RenderTest, OnlyWhatAnOpaquePictureHidesWhollyIsLeftUndrawn) {
    // One picture opaque, the other with a clear column down its left edge.
    const auto picture = [](bool clearEdge) {
        // 300 pixels at two to a unit make 150 units a side. The clear edge is ten columns, so 5
        // units wide, with colour and alpha both zero.
        return std::make_shared<Texture>(PixelSize{300, 300}, 2, [=] {
            Bitmap bitmap{{300, 300}, {}};
            for (int pixel = 0; pixel < 300 * 300; ++pixel)
                for (const std::uint8_t channel : std::array<std::uint8_t, 4>{0, 0, 255, 255})
                    bitmap.bytes.push_back(clearEdge && pixel % 300 < 10 ? std::uint8_t{0} : channel);
            return bitmap;
        });
    };
    const auto below = [&](Vec2 at) { stage.add<Rect>(Bounds::at(at, {40, 40}))->setFillColor(kRed); };
    const auto above = [&](const TexturePtr& texture, Vec2 at) {
        auto image = stage.add<Image>(texture);
        image->setAnchor(0, 0);
        image->setPosition(at);
        return image;
    };
    const TexturePtr opaque = picture(false);
    // Wholly below the picture, and partly beside it.
    below({20, 20});
    // Reaches from 140 to 180 while the picture ends at 150, so the part beside it must still be
    // drawn: red at 175.
    below({140, 20});
    above(opaque, {0, 0});
    // Below a picture that fades, that screens, that is turned, and that is clear at its edge.
    below({10, 200});
    above(opaque, {0, 180})->setAlpha(0.5);
    // Screen lets what lies below shine through even where the picture is opaque: red and blue
    // give (1, 0, 1), which would be plain blue if the red were left out.
    below({170, 200});
    above(opaque, {160, 180})->setBlend(Blend::Screen);
    below({10, 360});
    // The left edge starts at x = 30 and slants by 10 degrees, so at y = 365 it is still well to
    // the right of the probe at x = 12, where the red must show.
    above(opaque, {30, 330})->setRotation(10);
    below({166, 360});
    // The red starts at 166, inside the clear strip from 165 to 170, so it shows at 168 and is
    // covered at 190. The picture's outline alone would wrongly count it as hidden.
    above(picture(true), {165, 340});

    expectColors({{{40, 40}, kBlue},
                  {{175, 40}, kRed},
                  {{20, 220}, {0.5, 0, 0.5}},
                  {{180, 220}, {1, 0, 1}},
                  {{12, 365}, kRed},
                  {{168, 380}, kRed},
                  {{190, 380}, kBlue}});
}

TEST_F(RenderTest, APictureWithMipmapsDrawnSmallShowsTheMeanOfItsPixels) {
    // Columns of red and of blue, of an odd size, so that each halving leaves a column out; one picture
    // opaque, which is packed, and one half clear. Drawn at a sixteenth without mipmaps, it would show
    // whichever column each pixel fell on.
    const auto stripes = [](std::uint8_t alpha) {
        const PixelSize size{63, 45};
        auto texture = std::make_shared<Texture>(size, 1, [=] {
            Bitmap bitmap = Bitmap::blank(size);
            for (int pixel = 0; pixel < size.width * size.height; ++pixel) {
                const bool red = pixel % size.width % 2 == 0;
                // The colour byte equals the alpha because the bytes hold colour already
                // multiplied by alpha. At alpha 128 a red pixel is (128, 0, 0, 128), and half the
                // columns of each colour average to a quarter on black.
                bitmap.bytes[4 * pixel + (red ? 0 : 2)] = alpha;
                bitmap.bytes[4 * pixel + 3] = alpha;
            }
            return bitmap;
        });
        texture->enableMipmaps();
        return texture;
    };
    for (const auto& [alpha, x] : {std::pair{std::uint8_t{255}, 100.0}, {std::uint8_t{128}, 200.0}}) {
        const auto image = stage.add<Image>(stripes(alpha));
        image->setPosition(x, 100);
        // About 4 units wide on the screen, with eight pixels of the picture to one of the screen,
        // so each probe has to show a mean over many columns.
        image->setScale(1.0 / 16);
    }

    const double half = 0.5;
    const double quarter = 0.25;
    expectColors({{{99, 99}, {half, 0, half}},
                  {{100, 100}, {half, 0, half}},
                  {{101, 100}, {half, 0, half}},
                  {{199, 99}, {quarter, 0, quarter}},
                  {{200, 100}, {quarter, 0, quarter}},
                  {{201, 100}, {quarter, 0, quarter}}});
}

TEST_F(RenderTest, APictureLetGoLeavesTheHeapThoughAPictureWithMipmapsWasSentAfterIt) {
    const auto picture = [](PixelSize size) {
        return std::make_shared<Texture>(size, 1, [size] {
            Bitmap bitmap = Bitmap::blank(size);
            std::ranges::fill(bitmap.bytes, 200);
            return bitmap;
        });
    };
    const auto heapInUse = [] {
        // Large blocks are mapped on their own and counted in hblkhd, not in uordblks; without the
        // second term a sheet of 8 MiB could stay unnoticed. The sum is given in MiB.
        const struct mallinfo2 heap = mallinfo2();
        return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
    };
    // A first frame before measuring, so that what is set up once on first use is already part of
    // the starting figure.
    stage.add<Image>(picture({16, 16}));
    (void)device.screenshot();
    const double before = heapInUse();
    // A screen with a sheet of 8 MiB and sparks, and then one without either, again and again.
    for (int round = 0; round < 3; ++round) {
        stage.add<Image>(picture({2048, 1024}));
        // Added after the sheet, so that the picture with mipmaps follows it in the same frame.
        const TexturePtr spark = picture({64, 64});
        spark->enableMipmaps();
        stage.add<Image>(spark);
        (void)device.screenshot();
        stage.removeAll();
        device.frames();
        stage.add<Image>(picture({16, 16}));
        (void)device.screenshot();
        // The limit of 2 MiB leaves room for small changes but is far below the 8 MiB of a single
        // sheet, so even one left behind fails in its own round.
        EXPECT_LT(heapInUse() - before, 2) << "round " << round;
    }
}

TEST_F(RenderTest, ALargePictureIsReadInBandsEachInItsPlaceAndADamagedOneToldOfOnce) {
    // Large enough to be read from its file a band of rows at a time, in stripes that don't line up with
    // the bands: an opaque picture, packed in 16 bits a pixel, and one with alpha.
    constexpr PixelSize kSize{1200, 1100};
    constexpr int kStripe = 37;
    folders.resources.write("opaque.png", stripedPng(kSize, kStripe, false));
    folders.resources.write("clear.png", stripedPng(kSize, kStripe, true));
    folders.resources.write("damaged.png", stripedPng(kSize, kStripe, false, true));
    constexpr double kWidth = 100;
    // 100 units for 1200 pixels is a twelfth, so at two pixels to a unit each pixel of the screen
    // stands for six rows, well within a stripe of 37.
    constexpr double kScale = kWidth / kSize.width;
    double x = 0;
    for (const char* const name : {"opaque.png", "clear.png", "damaged.png"}) {
        const auto image = stage.add<Image>(*engine.textures().loadExact(name));
        image->setAnchor(0, 0);
        image->setX(x);
        image->setScale(kScale);
        x += kWidth + 5;
    }

    const Bitmap screen = device.screenshot();
    // Turns a row of the picture into a row of the screen by way of the row's middle: row 18 gives
    // 18.5 / 6, so pixel 3.
    const auto seen = [&](double unitsX, int row) {
        return screen.pixel(static_cast<int>(2 * unitsX), static_cast<int>(2 * kScale * (row + 0.5)));
    };
    const auto near = [](Color got, Color wanted) {
        return std::hypot(got.r - wanted.r, got.g - wanted.g, got.b - wanted.b) < 0.03;
    };
    for (int stripe = 0; stripe * kStripe < kSize.height; ++stripe) {
        // Reads in the middle of the stripe, away from the blending at its borders. The last
        // stripe starts at row 1073 and is read at 1091; the limit matters if a last stripe is cut
        // shorter than half.
        const int middle = std::min(stripe * kStripe + kStripe / 2, kSize.height - 1);
        const Color color = kStripeColors[stripe % kStripeColors.size()];
        EXPECT_TRUE(near(seen(kWidth / 2, middle), color)) << "stripe " << stripe << " of the opaque picture";
        constexpr double kHalf = 128.0 / 255;
        EXPECT_TRUE(near(seen(kWidth * 1.5 + 5, middle), {color.r * kHalf, color.g * kHalf, color.b * kHalf}))
            << "stripe " << stripe << " of the picture with alpha";
        // The damage lies halfway through the data, so rows before it could be unpacked; none of
        // them may appear on the screen.
        EXPECT_TRUE(near(seen(kWidth * 2.5 + 10, middle), kBlack))
            << "stripe " << stripe << " of the damaged one";
    }
    EXPECT_EQ(std::ranges::count_if(device.console,
                                    [](const std::string& line) {
                                        return line.starts_with("WARNING : ") &&
                                               line.find("damaged.png") != std::string::npos;
                                    }),
              1);
}

TEST(BitmapTest, PartsOfAPictureAreCopiedWhereTheyGoAndTheRestIsClear) {
    constexpr PixelSize kSize{300, 900};
    const test::ScratchFolder folder;
    folder.write("plain.png", stripedPng(kSize, 7, true));
    folder.write("damaged.png", stripedPng(kSize, 7, true, true));
    const Bitmap whole = *Bitmap::load(folder.path() / "plain.png");

    // The second cut reaches over the picture's left edge and the new one's bottom, the third over the
    // picture's bottom, where the pixels at the edge are repeated.
    const std::array cuts{PixelCut{.x = 10, .y = 20, .size = {30, 40}, .toX = 0, .toY = 0},
                          PixelCut{.x = -5, .y = 100, .size = {20, 30}, .toX = 40, .toY = 40},
                          PixelCut{.x = 250, .y = 880, .size = {10, 50}, .toX = 70, .toY = 0}};
    constexpr PixelSize kParts{80, 60};
    // Works out each pixel from the whole picture, independently of the code under test. For the
    // second cut, x = 40 to 45 all take column 0, since -5 to 0 is limited to 0, and x = 46 takes
    // column 1. The cuts don't overlap in the new picture, so the first that contains the point
    // decides.
    const auto expected = [&](int x, int y) -> std::array<std::uint8_t, 4> {
        for (const PixelCut& cut : cuts) {
            const int fromX = std::clamp(cut.x + x - cut.toX, 0, kSize.width - 1);
            const int fromY = std::clamp(cut.y + y - cut.toY, 0, kSize.height - 1);
            if (x >= cut.toX && x < cut.toX + cut.size.width && y >= cut.toY &&
                y < cut.toY + cut.size.height) {
                const std::size_t at = 4 * (static_cast<std::size_t>(fromY) * kSize.width + fromX);
                return {whole.bytes[at], whole.bytes[at + 1], whole.bytes[at + 2], whole.bytes[at + 3]};
            }
        }
        return {};
    };
    const Result<Bitmap> parts = Bitmap::loadParts(folder.path() / "plain.png", kParts, cuts);
    ASSERT_TRUE(parts);
    // Has to stop the test if it fails, since the loop below indexes the bytes by this size.
    ASSERT_EQ(parts->size, kParts);
    int wrong = 0;
    for (int y = 0; y < kParts.height; ++y)
        for (int x = 0; x < kParts.width; ++x) {
            const std::array<std::uint8_t, 4> wanted = expected(x, y);
            wrong +=
                !std::equal(wanted.begin(), wanted.end(), parts->bytes.begin() + 4 * (y * kParts.width + x));
        }
    EXPECT_EQ(wrong, 0);
    // A damaged file is read whole by the picture library, which finds it damaged.
    EXPECT_FALSE(Bitmap::loadParts(folder.path() / "damaged.png", kParts, cuts));
    EXPECT_FALSE(Bitmap::loadParts(folder.path() / "gone.png", kParts, cuts));
}

TEST_F(RenderTest, ALargeMostlyClearPictureReadInBandsIsDrawnOnlyWhereItHasInk) {
    // Read in bands of 54 rows: dots of ink on a band's last and first rows, and on the rows and columns
    // about the edges of the squares, where a square counts the pixels beside it.
    constexpr PixelSize kSize{1200, 1100};
    // Row 53 ends the first band and 54 starts the second; 161 ends the third, and 1099 is the
    // picture's last row. With columns 17, 317, 617, 917 and 1199 this makes 25 dots.
    const auto inked = [](int x, int y) {
        return (y == 53 || y == 54 || y == 161 || y == 190 || y == 1099) && (x % 300 == 17 || x == 1199);
    };
    std::string raw;
    for (int y = 0; y < kSize.height; ++y) {
        raw.push_back(0);
        for (int x = 0; x < kSize.width; ++x)
            raw.append(inked(x, y) ? std::string{'\x40', '\x80', '\x20', '\x80'} : std::string(4, '\0'));
    }
    folders.resources.write("dots.png", pngOf(kSize, true, raw));
    const TexturePtr dots = *engine.textures().loadExact("dots.png");
    stage.add<Image>(dots)->setScale(0.25);
    (void)device.screenshot();

    // The cells found from the whole bitmap at once serve as the measure: those gathered band by
    // band must be equal to them, also where a square's neighbours lie in another band.
    const std::shared_ptr<const InkCells> whole =
        InkCells::of(*Bitmap::load(folders.resources.path() / "dots.png"));
    ASSERT_NE(whole, nullptr);
    ASSERT_NE(dots->ink(), nullptr);
    EXPECT_EQ(*dots->ink(), *whole);
    Batch batch;
    engine.draw(batch);
    // A picture drawn as one rectangle needs four corners, so more than that shows it was split
    // into the parts with ink.
    EXPECT_GT(batch.vertices().size(), 4U);
}

} // namespace
} // namespace mw
