#include "game/Screens/ContentSpell/SpellRecognizer.h"

#include <gtest/gtest.h>

namespace mw::game {
namespace {

using Stroke = std::vector<Vec2>;

/// Each arm is 63 steps of the resampling long, halved, so its points can be worked out by hand.
const Stroke kVee{{0, 0}, {63, 63}, {126, 0}};
const Stroke kZed{{0, 0}, {100, 0}, {0, 100}, {100, 100}};

Stroke mapped(Stroke stroke, const Transform& transform) {
    for (Vec2& point : stroke)
        point = transform.apply(point);
    return stroke;
}

TEST(SpellRecognizer, NormalisesAStrokeAsWorkedByHand) {
    // The points are (2i, min(2i, 126 − 2i)), with the centroid (63, 31). Turned so that (63, 31) points
    // along x, they lie at u = 63x + 31y and v = 63y − 31x: u spans 0 to 7938, v spans −3906 to 1984, and the
    // centroid is at (4930, 0).
    const SpellRecognizer recognizer({{"vee", kVee}});
    const SpellRecognizer::Unistroke& points = *recognizer.getGesture("vee");
    EXPECT_NEAR((points[0] - Vec2{-4930 * 250.0 / 7938, 0}).length(), 0, 1e-6);
    EXPECT_NEAR((points[31] - Vec2{(5828 - 4930) * 250.0 / 7938, 1984 * 250.0 / 5890}).length(), 0, 1e-6);
    EXPECT_NEAR((points[63] - Vec2{(7938 - 4930) * 250.0 / 7938, -3906 * 250.0 / 5890}).length(), 0, 1e-6);
}

TEST(SpellRecognizer, ScoresTheShapeWhateverItsPlaceSizeAndSlant) {
    const SpellRecognizer recognizer({{"vee", kVee}, {"zed", kZed}});
    const Stroke turned = mapped(kZed, Transform::compose({400, -90}, {0.3, 0.3}, 130));
    EXPECT_GT(recognizer.match(turned, "zed"), 0.99);
    EXPECT_LT(recognizer.match(turned, "vee").value(), 0.8);
    EXPECT_LT(recognizer.match(Stroke(kVee.rbegin(), kVee.rend()), "vee").value(), 0.8);
    for (const bool useProtractor : {false, true})
        EXPECT_EQ(recognizer.recognize(turned, useProtractor).name, "zed");
    EXPECT_EQ(SpellRecognizer().recognize(turned).name, "No match.");
}

TEST(SpellRecognizer, RefusesStrokesWithoutAShape) {
    SpellRecognizer recognizer({{"vee", kVee}});
    for (const Stroke& stroke :
         {Stroke{}, Stroke{{1, 1}}, Stroke{{1, 1}, {1, 1}}, Stroke{{0, 0}, {31, 17}, {93, 51}}}) {
        EXPECT_EQ(recognizer.match(stroke, "vee"), std::nullopt);
        EXPECT_FALSE(recognizer.addGesture("other", stroke));
    }
    EXPECT_EQ(recognizer.match(kVee, "other"), std::nullopt);
    EXPECT_FALSE(parseSpellsData(R"({"vee": [{"x": 1}]})"));
}

} // namespace
} // namespace mw::game
