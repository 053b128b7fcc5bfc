/*
 * Turns the spark's animation for a spell into points on the screen, and runs one touch through
 * such points.
 */
#include "support/app/Tracing.h"

#include "base/Json.h"
#include "base/Random.h"
#include "base/Text.h"
#include "engine/desktop/Harness.h"

namespace mw::test {

std::vector<Vec2> shownSpellPath(Harness& device, std::string_view spell, Vec2 center) {
    constexpr double kSkeletonScale = 0.25;
    const Json marker =
        *parseJson(device.engine().files().read("assets/ContentSpell/SpellStartHere.json").value());
    std::vector<Vec2> path;
    // Each key holds its x and y in its second element: (40, -80) becomes (10, -20) from the
    // centre.
    for (const Json& key :
         marker.at("animations").at(text::lowered(spell)).at("bones").at("spark").at("translate"))
        path.push_back(center + Vec2{key[1][0].get<double>(), key[1][1].get<double>()} * kSkeletonScale);
    return path;
}

void trace(Harness& device, const std::vector<Vec2>& path, double shake) {
    // A fixed seed, so that the same path always wobbles alike.
    Random random(7);
    // The path must hold at least one point.
    device.down(path.front());
    for (const Vec2 point : path)
        device.move(point + Vec2{random.between(-shake, shake), random.between(-shake, shake)});
    device.up(path.back());
}

} // namespace mw::test
