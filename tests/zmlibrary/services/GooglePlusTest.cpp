/*
 * Checks when ZMGooglePlus talks to a native +1 button and when it draws a red rectangle on the
 * stage, and which coordinates the native side receives. withExtension() puts a recording
 * implementation into the engine's extensions, plusOne() builds the object under test, and the
 * recorded calls are compared as text. Both tests install the extension before they build the
 * button. The conversion to native units is a plain doubling, so expected positions can be worked
 * out by hand.
 */
#include "engine/native/Extensions.h"
#include "engine/scene/Group.h"
#include "engine/scene/Shapes.h"
#include "zmlibrary/services/ServicesTest.h"
#include "zmlibrary/services/ZMGooglePlus.h"

#include <fmt/format.h>

namespace mw::zm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct RecordingPlusOne : ZMNGooglePlus {
    void init(const std::string& bundleId) override { calls.push_back("init " + bundleId); }
    bool createPlusOneButton(double x, double y, int size, int annotation) override {
        calls.push_back(fmt::format("button {} {} {} {}", x, y, size, annotation));
        return true;
    }
    void removePlusOneButton() override { calls.emplace_back("remove"); }
    std::vector<std::string> calls;
};

class GooglePlus : public test::ServicesTest {
protected:
    // The local shared pointer ends with this method, so the returned reference relies on the
    // engine's extensions holding on to theirs.
    RecordingPlusOne& withExtension() {
        const auto extension = std::make_shared<RecordingPlusOne>();
        device->engine().extensions().install<ZMNGooglePlus>(extension);
        return *extension;
    }

    /// Native units are twice the content's, from the content's corner.
    ZMGooglePlus plusOne() {
        // The dpi callback captures the fixture and reads the member when called, so a test can
        // change dpi after the button object exists.
        return ZMGooglePlus(library(), {.convertHostPointToNative = [](Vec2 point) { return point * 2.0; },
                                        .calculateHostToNativeScale =
                                            [] {
                                                return Vec2{2, 2};
                                            },
                                        .approximateDpi = [this] { return dpi; }});
    }

    /// The red rectangles that stand in for a button.
    [[nodiscard]] std::size_t red() {
        return std::ranges::count_if(device->engine().stage().children(), [](const auto& node) {
            const auto* const rect = dynamic_cast<const Rect*>(node.get());
            return rect && rect->fillColor() == Color{1, 0, 0};
        });
    }

    std::optional<double> dpi = 320;
};

TEST_F(GooglePlus, TheButtonIsPlacedByItsAnchorInNativeUnits) {
    setup.config.androidBundle = "example.zumigames.moonwarden";
    start();
    auto& extension = withExtension();
    ZMGooglePlus button = plusOne();
    EXPECT_TRUE(button.isVisible());
    // The point 100, 200 doubles to 200, 400. The expected 150, 280 lies 50 and 120 lower: half of
    // a native width of 100 for the anchor 0.5, and a full height of 120 for the anchor 1.
    EXPECT_TRUE(button.newPlusOneButton(100, 200, ZMGooglePlus::ButtonSizeTall,
                                        ZMGooglePlus::AnnotationTypeBubble, 0.5, 1));
    // With no density known, the point 10, 10 still doubles to 20, 20. The expected -430, 5 then
    // means a size of 450 by 15, taken off in full by the anchor 1, 1.
    dpi.reset();
    button.newPlusOneButton(10, 10, ZMGooglePlus::ButtonSizeSmall, ZMGooglePlus::AnnotationTypeInline, 1, 1);
    button.removePlusOneButton();
    EXPECT_THAT(extension.calls, ElementsAre("init example.zumigames.moonwarden", "button 150 280 2 1",
                                             "button -430 5 0 2", "remove"));
    EXPECT_TRUE(
        device->printed("ZMGooglePlus: using NativeModule with bundle 'example.zumigames.moonwarden'"));
}

TEST_F(GooglePlus, EachBuildGetsItsModule) {
    struct Case {
        bool google;
        bool debug;
        bool extension;
        bool visible;
        /// After placing one button.
        std::vector<std::string> calls;
        bool rectangle;
    };
    // Outside a Google build even an installed extension goes uncalled. Within one, the rectangle
    // appears if the extension is missing, and in a debug build also beside the native button.
    for (const auto& [google, debug, extension, visible, calls, rectangle] :
         {Case{false, false, true, false, {}, false}, Case{true, false, false, true, {}, true},
          Case{true, false, true, true, {"init ", "button"}, false},
          Case{true, true, true, true, {"init ", "button"}, true}}) {
        setup.config.store = {.google = google};
        setup.config.debug = debug;
        start();
        // Not installed anywhere, so its list stays empty and the check at the end also works for
        // cases without an extension.
        RecordingPlusOne unused;
        RecordingPlusOne& native = extension ? withExtension() : unused;
        ZMGooglePlus button = plusOne();
        EXPECT_EQ(button.isVisible(), visible);
        const Vec2 center = library().screen.center();
        button.newPlusOneButton(center.x, center.y);
        // Placing again must not leave a second rectangle behind, while the native side is told
        // both times.
        button.newPlusOneButton(center.x, center.y);
        EXPECT_EQ(red(), rectangle ? 1U : 0U) << google << debug << extension;
        button.removePlusOneButton();
        EXPECT_EQ(red(), 0U);
        if (!calls.empty())
            EXPECT_THAT(native.calls, ElementsAre(calls[0], testing::StartsWith(calls[1]),
                                                  testing::StartsWith(calls[1]), "remove"));
        else
            EXPECT_THAT(native.calls, IsEmpty());
    }
}

} // namespace
} // namespace mw::zm
