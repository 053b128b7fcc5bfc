/*
 * Exercises the small base helpers with no state shared between the tests. Easing curves are
 * sampled along their length, a transform is applied and undone, and a signal is changed from
 * inside its own call. The JSON and text readers get malformed input beside sound input, and must
 * answer with nothing or a replacement character rather than a guess.
 */
#include "base/Easing.h"
#include "base/Geometry.h"
#include "base/Json.h"
#include "base/Signal.h"
#include "base/Text.h"

#include <gtest/gtest.h>

namespace mw {
namespace {

TEST(Easing, EveryCurveRunsFromZeroToOneWithoutAJump) {
    for (const std::string direction : {"in", "out", "inOut", "outIn"}) {
        for (const char* family :
             {"Sine", "Quad", "Cubic", "Quart", "Quint", "Expo", "Circ", "Back", "Elastic", "Bounce"}) {
            SCOPED_TRACE(direction + family);
            const easing::Curve curve = easing::byName(direction + family);
            ASSERT_TRUE(curve);
            // The ends are compared exactly, while neighbouring samples a thousandth apart may
            // differ by up to 0.05, which leaves room for the steep curves but not for a jump.
            EXPECT_EQ(curve(0), 0);
            EXPECT_EQ(curve(1), 1);
            for (int step = 0; step < 1000; ++step)
                ASSERT_NEAR(curve(step / 1000.0), curve((step + 1) / 1000.0), 0.05);
        }
    }
    EXPECT_FALSE(easing::byName("sideways"));
}

TEST(Easing, ACounterpartSwapsInAndOutAndLeavesTheRest) {
    for (const std::string family :
         {"Sine", "Quad", "Cubic", "Quart", "Quint", "Expo", "Circ", "Back", "Elastic", "Bounce"}) {
        SCOPED_TRACE(family);
        // Looking a curve up twice has to give equal values, or the counterpart could not be
        // compared with it.
        EXPECT_EQ(easing::counterpart(easing::byName("in" + family)), easing::byName("out" + family));
        EXPECT_EQ(easing::counterpart(easing::byName("out" + family)), easing::byName("in" + family));
        for (const std::string joined : {"inOut", "outIn"})
            EXPECT_EQ(easing::counterpart(easing::byName(joined + family)), easing::byName(joined + family));
    }
    EXPECT_EQ(easing::counterpart(easing::linear), easing::linear);
}

TEST(Transform, TurnsClockwiseAndInverts) {
    const Transform transform = Transform::compose({10, 20}, {2, -1}, 90);
    // The point (3, 0) is scaled to (6, 0), turned a quarter to (0, 6) with y pointing down, then
    // moved to (10, 26). Another order of these steps would land elsewhere.
    const Vec2 moved = transform.apply(Vec2{3, 0});
    EXPECT_NEAR((moved - Vec2{10, 26}).length(), 0, 1e-9);
    EXPECT_NEAR((transform.inverted().apply(moved) - Vec2{3, 0}).length(), 0, 1e-9);
}

TEST(Signal, ToleratesChangesWhileItIsCalled) {
    auto signal = std::make_unique<Signal<>>();
    std::string heard;
    Subscription second;
    Subscription first = signal->connect([&] {
        // The first slot drops itself and the second, so b is never heard, and slots connected
        // during a call wait for the next one. There c destroys the signal itself, which must end
        // the call before d is reached.
        heard += 'a';
        first.reset();
        second.reset();
        signal->connect([&] { heard += 'c', signal.reset(); }).detach();
        signal->connect([&] { heard += 'd'; }).detach();
    });
    second = signal->connect([&] { heard += 'b'; });

    signal->emit();
    EXPECT_EQ(heard, "a");
    signal->emit();
    EXPECT_EQ(heard, "ac");
}

TEST(Json, RefusesMalformedAndBottomlessText) {
    EXPECT_FALSE(parseJson("{\"a\":"));
    // Nesting this deep must be refused without exhausting the stack, even though the brackets
    // balance.
    EXPECT_FALSE(parseJson(std::string(100'000, '[') + std::string(100'000, ']')));
    const auto nested = [](int depth, std::string_view inside = "") {
        return std::string(depth, '[') + std::string(inside) + std::string(depth, ']');
    };
    EXPECT_TRUE(parseJson(nested(100, "1")));
    EXPECT_FALSE(parseJson(nested(101, "1")));
    // Brackets in strings are no nesting, whatever the quotes escaped before them.
    EXPECT_TRUE(parseJson(nested(99, R"(["\\", "\"[[", ")" + nested(200) + "\"]")));
    // The escaped backslash leaves the next quote to close the string, so the brackets after it
    // count: 99 outside, one for the array and two inside make 102, above the limit of 100.
    EXPECT_FALSE(parseJson(nested(99, R"(["\\", [[]]])")));

    const Json value = *parseJson(R"({"small": 3.9, "huge": 1e30, "word": "3"})");
    // Fractions are cut off, while a number too large for an int gives nothing, and so does a
    // lookup in a value that isn't an object.
    EXPECT_EQ(intAt(value, "small"), 3);
    EXPECT_EQ(intAt(value, "huge"), std::nullopt);
    EXPECT_EQ(numberAt(value, "word"), std::nullopt);
    EXPECT_EQ(textAt(Json(7), "word"), std::nullopt);
}

TEST(Text, ReadsNumbersAndCharactersStrictly) {
    EXPECT_EQ(text::toNumber(" -2.5 "), -2.5);
    for (const char* bad : {"", "2x", "inf", "nan"})
        EXPECT_EQ(text::toNumber(bad), std::nullopt) << bad;
    // The stray byte and the cut-off three-byte sequence each become one replacement character,
    // and the sound character between them survives.
    EXPECT_EQ(text::toCodePoints("ç\xff!\xe2\x80"), U"ç\uFFFD!\uFFFD");
}

} // namespace
} // namespace mw
