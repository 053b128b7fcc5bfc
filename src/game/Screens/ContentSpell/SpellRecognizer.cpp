/*
 * Scores a stroke by its likeness to named templates, whatever its place, size and proportions.
 * Templates and strokes pass through the same setup(), which gives them equally many points, a
 * common centre, a common starting direction and a square box. They are then compared point by
 * point, while small turns are tried to find the best fit. match() asks about one name, and
 * recognize() looks for the closest of them all.
 */
#include "game/Screens/ContentSpell/SpellRecognizer.h"

#include "base/Json.h"

#include <numeric>
#include <utility>

namespace mw::game {
namespace {

using Unistroke = SpellRecognizer::Unistroke;

// Half the square's diagonal is the distance that scores 0: for a side of 100 it is about 70.7.
constexpr double kHalfDiagonal = SpellRecognizer::squareSize / std::numbers::sqrt2;
constexpr double kSearchDegrees = 45;
constexpr double kPrecisionDegrees = 2;
// About 0.618. Its square equals 1 minus itself, which is why one probe can be reused in each
// round of the search.
constexpr double kGolden = std::numbers::phi - 1;
/// A box flatter than this holds a straight line, whose height is only the noise of turning it.
constexpr double kLeastAspect = 1e-9;

// Spreads a fixed number of points evenly along the stroke, so that drawing speed doesn't matter.
// Needs at least one point.
Unistroke resample(std::span<const Vec2> points) {
    double length = 0;
    for (std::size_t index = 1; index < points.size(); ++index)
        length += (points[index] - points[index - 1]).length();
    const double interval = length / (SpellRecognizer::numPoints - 1);

    // Rounding may leave the walk short of its last point, which is the stroke's own.
    Unistroke spaced;
    spaced.fill(points.back());
    spaced.front() = points.front();
    std::size_t count = 1;
    // The distance still to go is carried over corners. With an interval of 10 and segments of 4
    // and 12, the first leaves 6 to go, so a point falls 6 into the second, and the remaining 6
    // leave 4.
    double toNext = interval;
    Vec2 from = points.front();
    for (const Vec2 to : points.subspan(1)) {
        double left = (to - from).length();
        // `left > 0` keeps repeated points from causing a division of zero by zero, and the count
        // keeps rounding from writing past the array.
        while (left > 0 && left >= toNext && count < spaced.size()) {
            from = spaced[count++] = from + (to - from) * (toNext / left);
            left = (to - from).length();
            toNext = interval;
        }
        toNext -= left;
        from = to;
    }
    return spaced;
}

Unistroke transformed(Unistroke stroke, const Transform& transform) {
    for (Vec2& point : stroke)
        point = transform.apply(point);
    return stroke;
}

Unistroke rotateBy(const Unistroke& stroke, double degrees) {
    return transformed(stroke, Transform::compose({}, {1, 1}, degrees));
}

/// Nothing for a stroke that can't be stretched to a square.
std::optional<Unistroke> setup(std::span<const Vec2> points) {
    if (points.size() < 2)
        return std::nullopt;
    // Centring comes first, so that all that follows can be done about the origin.
    Unistroke stroke = resample(points);
    const Vec2 centroid = std::accumulate(stroke.begin(), stroke.end(), Vec2{}) / stroke.size();
    stroke = transformed(stroke, {.tx = -centroid.x, .ty = -centroid.y});
    // Turns the stroke until the line from its first point to the centre points along positive x:
    // a start at (0, 5) ends up at (-5, 0).
    stroke = rotateBy(stroke, -toDegrees(std::atan2(-stroke.front().y, -stroke.front().x)));

    Bounds box = Bounds::at(stroke.front(), {});
    for (const Vec2 point : stroke)
        box = box.united(Bounds::at(point, {}));
    // Written as a negation so that NaN is refused too, as is a box of no size.
    if (!(std::min(box.width(), box.height()) > kLeastAspect * std::max(box.width(), box.height())))
        return std::nullopt;
    // The axes are scaled apart: for a side of 100, a box of 50 by 200 is doubled in width and
    // halved in height.
    return transformed(stroke, {.a = SpellRecognizer::squareSize / box.width(),
                                .d = SpellRecognizer::squareSize / box.height()});
}

// The mean gap between points of the same index, so the direction in which a shape is drawn
// counts.
double distanceAtAngle(const Unistroke& candidate, const Unistroke& pattern, double degrees) {
    const Unistroke turned = rotateBy(candidate, degrees);
    double sum = 0;
    for (std::size_t index = 0; index < turned.size(); ++index)
        sum += (turned[index] - pattern[index]).length();
    return sum / SpellRecognizer::numPoints;
}

/// A golden-section search.
double distanceAtBestAngle(const Unistroke& candidate, const Unistroke& pattern) {
    // Keeps the distance with its angle, so that a probe can be handed on without measuring again.
    struct Probe {
        double angle;
        double distance;
    };
    double low = -kSearchDegrees;
    double high = kSearchDegrees;
    const auto probe = [&](double share) {
        const double angle = std::lerp(low, high, share);
        return Probe{angle, distanceAtAngle(candidate, pattern, angle)};
    };

    Probe lower = probe(1 - kGolden);
    Probe upper = probe(kGolden);
    // From -45 to 45 the probes lie near -10.6 and 10.6. If the lower is closer, the range ends at
    // 10.6, the lower becomes the upper, and one new probe is made near -23.8. Eight rounds bring
    // the range under 2 degrees. This relies on the distance having a single dip in the range.
    while (high - low > kPrecisionDegrees) {
        if (lower.distance < upper.distance) {
            high = std::exchange(upper, lower).angle;
            // Must follow the change of `high`, since probe() measures its share of the current
            // range.
            lower = probe(1 - kGolden);
        } else {
            low = std::exchange(lower, upper).angle;
            upper = probe(kGolden);
        }
    }
    return std::min(lower.distance, upper.distance);
}

/// The angle between the two as vectors of 128 numbers, at the best rotation.
double optimalCosineDistance(const Unistroke& candidate, const Unistroke& pattern) {
    double along = 0, across = 0, candidateSquared = 0, patternSquared = 0;
    for (std::size_t index = 0; index < candidate.size(); ++index) {
        const Vec2 c = candidate[index];
        const Vec2 t = pattern[index];
        along += t.x * c.x + t.y * c.y;
        across += t.x * c.y - t.y * c.x;
        candidateSquared += c.x * c.x + c.y * c.y;
        patternSquared += t.x * t.x + t.y * t.y;
    }
    // The turn that brings the two closest has this tangent, so no search is needed.
    const double angle = std::atan(across / along);
    const double cosine =
        (along * std::cos(angle) + across * std::sin(angle)) / std::sqrt(candidateSquared * patternSquared);
    // Rounding can push the cosine just past 1, where acos would give NaN.
    return std::acos(std::clamp(cosine, -1.0, 1.0));
}

} // namespace

Result<SpellsData> parseSpellsData(std::string_view json) {
    const Result<Json> document = parseJson(json);
    if (!document || !document->is_object())
        return Failure{std::string(kSpellsDataFile) + " is not a JSON object"};
    SpellsData data;
    // One bad point fails the whole file. A name with no points gets no entry.
    for (const auto& [name, points] : document->items()) {
        for (const Json& point : points) {
            const std::optional<double> x = numberAt(point, "x");
            const std::optional<double> y = numberAt(point, "y");
            if (!x || !y)
                return Failure{std::string(kSpellsDataFile) + ": a point of " + name + " lacks x or y"};
            data[name].push_back({*x, *y});
        }
    }
    return data;
}

// A template that setup() refuses isn't stored, so match() gives nothing for its name.
SpellRecognizer::SpellRecognizer(const SpellsData& templates) {
    for (const auto& [name, points] : templates)
        addGesture(name, points);
}

std::optional<double> SpellRecognizer::match(std::span<const Vec2> points, std::string_view name) const {
    const Unistroke* const pattern = getGesture(name);
    const std::optional<Unistroke> candidate = setup(points);
    if (!pattern || !candidate)
        return std::nullopt;
    // For a side of 100, a mean gap of 7.07 scores 0.9. A gap above half the diagonal gives a
    // negative score.
    return 1 - distanceAtBestAngle(*candidate, *pattern) / kHalfDiagonal;
}

SpellRecognizer::Recognition SpellRecognizer::recognize(std::span<const Vec2> points,
                                                        bool useProtractor) const {
    const std::optional<Unistroke> candidate = setup(points);
    Recognition best;
    if (!candidate)
        return best;
    double least = std::numeric_limits<double>::infinity();
    for (const auto& [name, pattern] : unistrokes_) {
        const double distance = useProtractor ? optimalCosineDistance(*candidate, pattern)
                                              : distanceAtBestAngle(*candidate, pattern);
        // On a tie the template visited first stays.
        if (distance < least) {
            least = distance;
            // The two scales can't be compared: the reciprocal of an angle has no upper limit,
            // while the other score is at most 1.
            best = {name, useProtractor ? 1 / distance : 1 - distance / kHalfDiagonal};
        }
    }
    return best;
}

// Replaces a gesture of the same name; a refused stroke leaves the stored one as it was.
bool SpellRecognizer::addGesture(const std::string& name, std::span<const Vec2> points) {
    const std::optional<Unistroke> stroke = setup(points);
    if (stroke)
        unistrokes_[name] = *stroke;
    return stroke.has_value();
}

// The pointer leads into the recogniser's own map, and is null for an unknown name.
const Unistroke* SpellRecognizer::getGesture(std::string_view name) const {
    const auto found = unistrokes_.find(name);
    return found == unistrokes_.end() ? nullptr : &found->second;
}

} // namespace mw::game
