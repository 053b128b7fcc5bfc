/*
 * Checks when a picture is copied straight into the window and when it is drawn with a shader.
 * Each test builds a batch of one picture, sends it to an area of a hidden window and asks OpenGL
 * which program is current: none means copied, any other means drawn. The window's pixels are then
 * read back and compared with the same generated pattern, and with black around it. Both the
 * window's rows and the area count from the bottom while the picture's count from the top, so the
 * comparison turns the rows over.
 */
#include "engine/desktop/GlWindow.h"
#include "engine/render/Batch.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>
#include <SDL_video.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace mw {
namespace {

// Larger than the picture, with 20 rows left free below it and 12 above. The two differ, so a
// place counted from the wrong end shows up as wrong pixels.
constexpr PixelSize kWindow{84, 80};
constexpr PixelSize kPicture{64, 48};
/// The picture's place in the window, whose rows count from the bottom.
constexpr Renderer::Area kArea{.x = 10, .y = 20, .size = kPicture};
constexpr Bounds kView{0, 0, kPicture.width, kPicture.height};

/// Opaque unless told otherwise, as a launch image is, and every pixel unlike its neighbours, in each
/// channel.
Bitmap pattern(std::uint8_t alpha = 255) {
    Bitmap bitmap = Bitmap::blank(kPicture);
    for (int y = 0; y < kPicture.height; ++y)
        for (int x = 0; x < kPicture.width; ++x) {
            std::uint8_t* const pixel = &bitmap.bytes[4 * (static_cast<std::size_t>(y) * kPicture.width + x)];
            // The factors keep each channel within a byte at this size: 63 * 4 = 252, 47 * 5 =
            // 235, and blue goes no lower than 255 - 189 - 47 = 19. A larger picture would need
            // smaller ones.
            pixel[0] = static_cast<std::uint8_t>(x * 4 * alpha / 255);
            pixel[1] = static_cast<std::uint8_t>(y * 5 * alpha / 255);
            pixel[2] = static_cast<std::uint8_t>((255 - x * 3 - y) * alpha / 255);
            pixel[3] = alpha;
        }
    return bitmap;
}

Batch onePicture(const Bounds& box, const Bounds& uv = Batch::kWholeTexture, Color tint = kWhite,
                 std::uint8_t alpha = 255) {
    Batch batch;
    batch.begin(kView, 1);
    // The alpha is captured by value, as the pattern is made only when the texture is read, after
    // this function has returned.
    batch.quad({.texture = std::make_shared<Texture>(kPicture, 1, [alpha] { return pattern(alpha); })}, {},
               box, uv, tint);
    return batch;
}

class WindowCopyTest : public ::testing::Test {
protected:
    /// The window's pixels, bottom row first.
    static Bitmap windowPixels() {
        Bitmap picture = Bitmap::blank(kWindow);
        // Rows of four bytes a pixel need no padding under OpenGL's usual alignment of four, so
        // they fill the bitmap without gaps.
        glReadPixels(0, 0, kWindow.width, kWindow.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.bytes.data());
        return picture;
    }

    /// How many pixels of the window differ by more than `slack` in a channel from the pattern over the
    /// area, upright, and black around it, with each channel of the pattern taken `shade` times.
    static int wrongPixels(double shade = 1, int slack = 0) {
        const Bitmap shown = windowPixels();
        const Bitmap wanted = pattern();
        int wrong = 0;
        for (int row = 0; row < kWindow.height; ++row)
            for (int x = 0; x < kWindow.width; ++x) {
                const int pictureX = x - kArea.x;
                // Row 20 of the window is the picture's last row, 47, and row 67 its first, 0;
                // rows outside that range fall out of bounds and must be black.
                const int pictureY = kArea.y + kPicture.height - 1 - row;
                const bool inside =
                    pictureX >= 0 && pictureX < kPicture.width && pictureY >= 0 && pictureY < kPicture.height;
                for (std::size_t channel = 0; channel < 3; ++channel) {
                    const double expected =
                        inside
                            ? shade *
                                  wanted.bytes[4 * (std::size_t{1} * pictureY * kPicture.width + pictureX) +
                                               channel]
                            : 0;
                    if (std::abs(shown.bytes[4 * (std::size_t{1} * row * kWindow.width + x) + channel] -
                                 expected) > slack) {
                        // Leaves at the first channel that is off, so a pixel is counted once at
                        // most.
                        ++wrong;
                        break;
                    }
                }
            }
        return wrong;
    }

    static GLint currentProgram() {
        // Starts at -1 so that a query which sets nothing isn't mistaken for 0, the sign of a
        // copy.
        GLint program = -1;
        glGetIntegerv(GL_CURRENT_PROGRAM, &program);
        return program;
    }

    // Declared before the window, which is made from it: members are built in this order and
    // destroyed in reverse.
    VideoSystem video{"offscreen"};
    GlWindow window{video, "", kWindow, SDL_WINDOW_HIDDEN};
};

TEST_F(WindowCopyTest, APictureOverThePixelsOneForOneIsCopiedUprightWithNoProgramAndDrawnAsUsualAfter) {
    Renderer& renderer = window.renderer();
    const Batch launch = onePicture(kView);
    renderer.drawToWindow(launch, kArea);
    EXPECT_EQ(currentProgram(), 0) << "drawn, not copied";
    EXPECT_EQ(wrongPixels(), 0);

    // Once drawn, the picture is sent again as any other, which rounds each channel to fewer bits.
    Batch tinted;
    tinted.begin(kView, 1);
    // The same texture object as in the first batch, so this tests that a picture once copied can
    // still be drawn.
    tinted.quad({.texture = launch.calls().front().material.texture}, {}, kView, Batch::kWholeTexture,
                {0.5, 0.5, 0.5, 1});
    renderer.drawToWindow(tinted, kArea);
    EXPECT_NE(currentProgram(), 0);
    EXPECT_EQ(wrongPixels(0.5, 5), 0);
}

TEST_F(WindowCopyTest, AnyOtherPictureIsDrawn) {
    struct Case {
        std::string_view what;
        Batch batch;
    };
    // Each case breaks a single condition for copying: position, size, direction, tint or opacity.
    const Case cases[] = {
        {"half a pixel off", onePicture({0.5, 0, kPicture.width + 0.5, kPicture.height})},
        {"stretched", onePicture({0, 0, kPicture.width, kPicture.height + 2})},
        {"upside down", onePicture(kView, {0, 1, 1, 0})},
        {"tinted", onePicture(kView, Batch::kWholeTexture, {0.5, 0.5, 0.5, 1})},
        {"partly clear", onePicture(kView, Batch::kWholeTexture, kWhite, 200)},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // A new window for each case, so that a program left current by the case before can't pass
        // for this one's.
        GlWindow own{video, "", kWindow, SDL_WINDOW_HIDDEN};
        own.renderer().drawToWindow(test.batch, kArea);
        EXPECT_NE(currentProgram(), 0) << "copied as it lies";
    }
}

} // namespace
} // namespace mw
