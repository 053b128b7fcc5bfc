#pragma once

#include "zmlibrary/controls/TweenedGroup.h"
#include "zmlibrary/controls/gauges/Travel.h"
#include "zmlibrary/style/PanelStyles.h"

namespace mw::zm {

struct CoreServices;
class ZMStyle;

/// Shows a value by moving or stretching fill images between an empty and a full state.
///
/// It has no lifecycle: its owner stops, pauses and resumes it. A change does not cancel an earlier one.
class ZMLoadingBar : public TweenedGroup {
public:
    enum class Kind { Move, Scale };
    /// Brings an image to a percent and then calls `done`.
    using Animator =
        std::function<void(ZMLoadingBar&, Image&, double percent, bool animated, std::function<void()> done)>;
    using Animation = std::variant<Kind, Animator>;

    struct ScaleLimits {
        double minXScale = 0.001;
        double maxXScale = 1;
        double minYScale = 0.001;
        double maxYScale = 1;
    };

    struct FillImage {
        ImageParams image;
        /// Units a millisecond, times the bar's speed. Without one the image jumps.
        double speed = 0;
        /// Each in place of the bar's.
        std::optional<Insets> fillInset;
        std::optional<ScaleLimits> scale;
        std::optional<Animation> animation;
    };

    struct Params {
        double initialValue = 0;
        double minValue = 0;
        double maxValue = 100;
        /// The middle of the screen's top edge when absent.
        std::optional<double> x, y;

        std::optional<ImageParams> backgroundImage;
        std::vector<FillImage> fillImages;
        std::optional<ImageParams> foregroundImage;
        Vec2 fillOffset;
        Vec2 fillAnchor{0.5, 0.5};
        /// Lengthens the travel of a moving fill.
        Insets fillInset;
        ScaleLimits scale;
        /// The file of a mask over the fills.
        std::optional<std::string> mask;
        MaskPlacement maskProperties;

        double speed = 1;
        /// The sign of each axis is the direction in which the fill grows there.
        Vec2 orientation{1, 0};
        Animation animation = Kind::Move;
        /// The name of an easing.
        easing::Curve transition = easing::linear;
    };

    ZMLoadingBar(const CoreServices& core, const ZMStyle& style, Params params);

    /// Nothing is clamped: a value above the maximum overfills, and one below the minimum is mirrored.
    void setValue(double value, bool animated = false, std::function<void()> onComplete = {});
    /// From 0, empty, to 1, full.
    void setPercent(double percent, bool animated = false, std::function<void()> onComplete = {});
    [[nodiscard]] double value() const { return value_; }
    [[nodiscard]] double percent() const { return percent_; }
    [[nodiscard]] Image& fillImage(std::size_t index) const { return *fills_.at(index).image; }

private:
    struct Fill {
        std::shared_ptr<Image> image;
        double speed;
        Animation animation;
        Travel position;
        Travel scale;
    };

    [[nodiscard]] Fill fillOf(const FillImage& params, std::shared_ptr<Image> image) const;
    void animate(const Fill& fill, Kind kind, bool animated, std::function<void()> done);

    Params params_;
    std::vector<Fill> fills_;
    double value_ = 0;
    double percent_ = 0;
};

} // namespace mw::zm
