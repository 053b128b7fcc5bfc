/*
 * Runs a table of devices and windows through screenInWindow and compares the screen that each
 * pair gives.
 */
#include "engine/desktop/Launch.h"

#include <gtest/gtest.h>

namespace mw {
namespace {

TEST(Launch, AnUprightDeviceKeepsItsUprightScreenInAWindowWiderThanTall) {
    struct Case {
        const char* what;
        PixelSize device;
        PixelSize window;
        PixelSize screen;
    };
    const PixelSize phone = Device::phone().pixels;
    const PixelSize tablet = Device::tablet().pixels;
    // Only a window wider than tall narrows an upright device: in 1024 by 768 the tablet keeps the
    // full height and gets 576, three quarters of it, as its width. At 800 by 800 the phone
    // already fills the window.
    const Case cases[] = {
        {"a phone in a landscape window", phone, {1280, 720}, {406, 720}},
        {"a tablet in a landscape window", tablet, {1024, 768}, {576, 768}},
        {"a phone in an upright window of other proportions", phone, {540, 960}, {540, 960}},
        {"a phone in a square window", phone, {800, 800}, {800, 800}},
        {"a television in a wide window", Device::television().pixels, {1920, 1080}, {1920, 1080}},
        {"a television in an upright window", Device::television().pixels, {720, 1280}, {720, 1280}},
        {"a phone in a window barely wider than tall", phone, {101, 100}, {56, 100}},
    };
    for (const Case& tried : cases) {
        SCOPED_TRACE(tried.what);
        EXPECT_EQ(screenInWindow(tried.device, tried.window), tried.screen);
    }
}

} // namespace
} // namespace mw
