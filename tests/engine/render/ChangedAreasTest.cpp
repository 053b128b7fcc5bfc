#include "engine/desktop/GlWindow.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Mask.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Image.h"
#include "engine/scene/Shapes.h"
#include "support/engine/EngineTest.h"

#include <GLES2/gl2.h>
#include <SDL_video.h>

#include <algorithm>

namespace mw {
namespace {

/// A window's picture is drawn over a smaller area of it, as when the window has other proportions.
constexpr PixelSize kWindow{660, 1000};
constexpr Renderer::Area kArea{.x = 10, .y = 20, .size = {640, 960}};

/// Mostly clear, as a string of lights is: ink in two corners and at one pixel between.
TexturePtr lightsPicture() {
    return std::make_shared<Texture>(PixelSize{96, 80}, 1, [] {
        Bitmap bitmap = Bitmap::blank({96, 80});
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 96; ++x)
                if ((x < 20 && y < 12) || (x > 70 && y > 60) || (x == 48 && y == 40)) {
                    const std::size_t at = std::size_t{4} * (y * 96 + x);
                    const auto alpha = static_cast<std::uint8_t>(120 + (x * 7 + y * 3) % 130);
                    bitmap.bytes[at] = static_cast<std::uint8_t>(alpha * (x % 5) / 4);
                    bitmap.bytes[at + 1] = static_cast<std::uint8_t>(alpha * (y % 3) / 2);
                    bitmap.bytes[at + 2] = alpha / 2;
                    bitmap.bytes[at + 3] = alpha;
                }
        return bitmap;
    });
}

class ChangedAreasTest : public test::EngineTest {
protected:
    ChangedAreasTest() {
        // Translucent, so that what is cleared under it shows.
        stage.add<Rect>(Bounds{0, 0, 320, 480})->setFillColor({0.2, 0.1, 0.3, 0.9});
        // An opaque wall over the lower half, under which nothing need be cleared.
        const auto wall = stage.add<Image>(
            std::make_shared<Texture>(PixelSize{8, 8}, 1,
                                      [] {
                                          Bitmap bitmap = Bitmap::blank({8, 8});
                                          for (std::size_t at = 0; at < bitmap.bytes.size(); ++at)
                                              bitmap.bytes[at] = static_cast<std::uint8_t>(
                                                  at % 4 == 3 ? 255 : 40 + at * 11 % 90);
                                          return bitmap;
                                      }),
            Size{320, 240});
        wall->setPosition(160, 360);
        // Colours that change from pixel to pixel show any pixel that is drawn a little off.
        const auto texture = std::make_shared<Texture>(PixelSize{24, 24}, 1, [] {
            Bitmap bitmap = Bitmap::blank({24, 24});
            for (std::size_t at = 0; at < bitmap.bytes.size(); ++at)
                bitmap.bytes[at] = static_cast<std::uint8_t>(at % 4 == 3 ? 220 : at * 37 % 220);
            return bitmap;
        });
        for (int row = 0; row < 4; ++row) {
            images.push_back(stage.add<Image>(texture));
            images.back()->setPosition({40.0 + 60 * row, 40.0 + 90 * row});
            images.back()->setRotation(10.0 * row);
        }
        glow = stage.add<Image>(texture);
        glow->setPosition(250, 80);
        glow->setScale(3);
        glow->setBlend(Blend::Add);

        // Shows what lies within 100 to 200 across and 300 to 400 down.
        const auto clipped = stage.add<Container>(Size{100, 100});
        clipped->setPosition(150, 350);
        flame = clipped->add<Rect>(Bounds{-30, -30, 0, 30}, 6);
        flame->setFillColor({1, 0.7, 0.2, 0.8});

        masked = stage.add<Group>();
        masked->setPosition(80, 420);
        masked->setMask(std::make_shared<Mask>(texture));
        masked->maskPlacement().scale = {2, 2};
        masked->add<Rect>(Size{60, 60})->setFillColor({0.9, 0.9, 1});

        lights = stage.add<Image>(lightsPicture());
        lights->setPosition(173.3, 121.7);
        lights->setScale(2.13, 1.87);
    }

    /// The window's pixels, bottom row first.
    Bitmap windowPixels() {
        (void)window.renderer();
        Bitmap picture = Bitmap::blank(kWindow);
        glReadPixels(0, 0, kWindow.width, kWindow.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.bytes.data());
        return picture;
    }

    Batch batch() {
        Batch drawn;
        engine.draw(drawn);
        return drawn;
    }

    VideoSystem video{"offscreen"};
    GlWindow window{video, "", kWindow, SDL_WINDOW_HIDDEN};
    std::vector<std::shared_ptr<Image>> images;
    std::shared_ptr<Image> glow;
    std::shared_ptr<Rect> flame;
    std::shared_ptr<Group> masked;
    std::shared_ptr<Image> lights;
};

TEST_F(ChangedAreasTest, AFrameDrawnOnlyWhereItChangedEqualsOneDrawnWhole) {
    struct Change {
        std::string_view what;
        std::function<void()> make;
        /// Whether only a small part of the view is to be drawn again.
        bool small;
    };
    const Change changes[] = {
        {"a flame that flickers", [&] { flame->setScale(1.07), flame->setX(flame->x() + 0.3); }, true},
        {"a picture that turns by a little", [&] { images[1]->setRotation(10.2); }, true},
        {"a glow that fades", [&] { glow->setAlpha(0.6); }, true},
        {"a mask that moves", [&] { masked->maskPlacement().position.x += 3; }, true},
        {"lights that fade", [&] { lights->setAlpha(0.7); }, true},
        {"lights that turn", [&] { lights->setRotation(2); }, false},
        {"two pictures far apart", [&] { images[0]->setAlpha(0.5), images[3]->setX(images[3]->x() + 1); },
         true},
        {"lights and a glow that overlap", [&] { lights->setAlpha(0.5), glow->setAlpha(0.8); }, false},
        {"a picture that crosses the wall's edge", [&] { images[2]->setY(238); }, true},
        {"a picture that leaves", [&] { images[2]->removeSelf(); }, true},
        {"a shape that comes at the edge",
         [&] {
             stage.add<Rect>(Bounds{0, 440, 30, 480}, 4)->setFillColor({0, 1, 0});
         },
         false},
        {"a flame that leaves its clip", [&] { flame->setY(flame->y() + 70); }, true},
        {"everything moving", [&] { stage.setX(2.5); }, false},
        {"nothing", [] {}, true},
    };
    Renderer& renderer = window.renderer();
    Batch shown = batch();
    renderer.drawToWindow(shown, kArea);
    // Once its picture has been read, the lights are drawn only where they have ink.
    shown = batch();
    renderer.drawToWindow(shown, kArea);
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.make();
        engine.scene().endFrame();
        const Batch next = batch();
        const std::vector<Bounds> changed = next.changedAreas(shown);
        double changedShare = 0;
        for (const Bounds& area : changed)
            changedShare += area.width() * area.height() / (320 * 480);
        EXPECT_EQ(changedShare < 0.1, change.small) << changedShare;
        // Each rectangle is drawn again whole, so what two share is drawn twice: no more than a sliver.
        for (std::size_t first = 0; first < changed.size(); ++first)
            for (std::size_t second = first + 1; second < changed.size(); ++second) {
                const Bounds shared = changed[first].intersected(changed[second]);
                EXPECT_TRUE(shared.width() <= 0 || shared.height() <= 0 ||
                            shared.width() * shared.height() <= 32 * 32)
                    << "rectangles " << first << " and " << second;
            }

        renderer.drawChangesToWindow(next, kArea, changed);
        const Bitmap partly = windowPixels();
        renderer.drawToWindow(next, kArea);
        const Bitmap whole = windowPixels();
        const auto differing = std::ranges::mismatch(partly.bytes, whole.bytes).in1 - partly.bytes.begin();
        ASSERT_EQ(differing, std::ssize(whole.bytes)) << "first at pixel " << differing / 4;
        shown = next;
    }
}

TEST_F(ChangedAreasTest, APictureDrawnOnlyWhereItHasInkLooksAsOneDrawnWhole) {
    Renderer& renderer = window.renderer();
    lights->setVisible(false);
    TexturePtr read;
    for (const Vec2 scale : {Vec2{2.13, 1.87}, Vec2{-1.5, 0.77}}) {
        SCOPED_TRACE(scale.x);
        // Over a fifth of the view, where the parts meet at fractions of a pixel, and mirrored.
        read = lightsPicture();
        const auto picture = stage.add<Image>(read);
        picture->setPosition(173.3, 121.7);
        picture->setScale(scale.x, scale.y);
        const Batch whole = batch();
        const Bitmap wholly = renderer.drawToBitmap(whole, kArea.size);
        const Batch inParts = batch();
        ASSERT_GT(inParts.vertices().size(), whole.vertices().size());
        const Bitmap partly = renderer.drawToBitmap(inParts, kArea.size);
        const auto differing = std::ranges::mismatch(partly.bytes, wholly.bytes).in1 - partly.bytes.begin();
        ASSERT_EQ(differing, std::ssize(wholly.bytes)) << "first at pixel " << differing / 4;
        picture->removeSelf();
    }

    // A wrapped picture shows the far side of its edges, so it is drawn whole.
    ASSERT_NE(read->ink(), nullptr);
    for (const Wrap wrap : {Wrap::Repeat, Wrap::MirroredRepeat}) {
        Batch wrapped;
        wrapped.begin({0, 0, 320, 480}, 2);
        wrapped.quad({read, Blend::Normal, wrap, Wrap::ClampToEdge}, {}, {0, 0, 96, 80}, Batch::kWholeTexture,
                     kWhite);
        EXPECT_EQ(wrapped.vertices().size(), 4U);
    }
}

TEST_F(ChangedAreasTest, AreTheTrianglesThatDifferWhereTheyWereAndAreWithinTheirClip) {
    const Batch before = batch();
    flame->setX(flame->x() + 2);
    const std::vector<Bounds> changed = batch().changedAreas(before);
    ASSERT_EQ(changed.size(), 1U);
    // The flame where it was and where it is, with its smoothed edge, within its clip.
    EXPECT_NEAR(changed.front().xMin, 120, 0.5);
    EXPECT_NEAR(changed.front().xMax, 152, 0.5);
    EXPECT_GE(changed.front().yMin, 300 - 1e-3);
    EXPECT_LE(changed.front().yMax, 400 + 1e-3);

    EXPECT_TRUE(before.changedAreas(before).empty());

    // A tall bar across a wide one: the two are kept apart, since their union is mostly neither, and what
    // they share is drawn once.
    const auto bars = [](const Color& color) {
        Batch drawn;
        drawn.begin({0, 0, 320, 480}, 2);
        drawn.quad({}, {}, {28, 0, 76, 300}, Batch::kWholeTexture, color);
        drawn.quad({}, {}, {0, 100, 320, 140}, Batch::kWholeTexture, color);
        return drawn;
    };
    const std::vector<Bounds> crossing = bars(kWhite).changedAreas(bars({1, 0.5, 0.2}));
    ASSERT_GT(crossing.size(), 1U);
    double area = 0;
    for (std::size_t first = 0; first < crossing.size(); ++first) {
        area += crossing[first].width() * crossing[first].height();
        for (std::size_t second = first + 1; second < crossing.size(); ++second)
            EXPECT_FALSE(crossing[first].overlaps(crossing[second])) << first << " and " << second;
    }
    EXPECT_NEAR(area, 48 * 300 + 320 * 40 - 48 * 40, 1e-6);
    Batch other;
    other.begin({0, 0, 10, 10}, 2);
    EXPECT_EQ(other.changedAreas(before), std::vector<Bounds>{other.view()});
}

} // namespace
} // namespace mw
