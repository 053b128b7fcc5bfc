/// Tells how alike a traced stroke and a spell's shape are, whatever the stroke's place, size and slant.
///
/// This is the $1 Unistroke Recognizer of Wobbrock, Wilson and Li, with Li's Protractor as a second measure.
#pragma once

#include "base/Error.h"
#include "base/Geometry.h"

#include <array>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace mw::game {

/// The points of each spell's shape, in drawing order.
using SpellsData = std::map<std::string, std::vector<Vec2>, std::less<>>;

/// The resource that holds the shipped shapes, and its form: `{"Luminus": [{"x": -136, "y": 0}, …], …}`.
inline constexpr std::string_view kSpellsDataFile = "assets/ContentSpell/SpellsData.json";
[[nodiscard]] Result<SpellsData> parseSpellsData(std::string_view json);

class SpellRecognizer {
public:
    static constexpr std::size_t numPoints = 64;
    static constexpr double squareSize = 250;

    /// Evenly spaced along the stroke, centred on the origin, stretched to the square and turned so that the
    /// first lies on the negative x axis.
    using Unistroke = std::array<Vec2, numPoints>;
    using Unistrokes = std::map<std::string, Unistroke, std::less<>>;

    struct Recognition {
        std::string name = "No match.";
        double score = 0;
    };

    explicit SpellRecognizer(const SpellsData& templates = {});

    /// 1 for the very shape, falling to 0 where the points lie half the square's diagonal apart on average.
    /// Nothing for an unknown name, or for a stroke without a shape: a dot or a straight line.
    [[nodiscard]] std::optional<double> match(std::span<const Vec2> points, std::string_view name) const;
    /// The nearest template. With Protractor the score is the inverse of an angle, and has no upper bound.
    [[nodiscard]] Recognition recognize(std::span<const Vec2> points, bool useProtractor = false) const;

    /// Replaces any template of that name. False, changing nothing, for a stroke without a shape.
    bool addGesture(const std::string& name, std::span<const Vec2> points);
    void removeGesture(const std::string& name) { unistrokes_.erase(name); }
    void removeGestures() { unistrokes_.clear(); }
    /// Null when there is none.
    [[nodiscard]] const Unistroke* getGesture(std::string_view name) const;
    [[nodiscard]] Unistrokes& getGestures() { return unistrokes_; }
    [[nodiscard]] std::size_t numUnistrokes() const { return unistrokes_.size(); }

private:
    Unistrokes unistrokes_;
};

} // namespace mw::game
