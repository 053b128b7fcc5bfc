#pragma once

#include "zmlibrary/controls/TweenedGroup.h"
#include "zmlibrary/controls/gauges/Travel.h"
#include "zmlibrary/style/PanelStyles.h"

namespace mw::zm {

class UpdatableText;
struct StyleServices;

/// Shows a number as segments that each hold the same amount. A change runs through them one after another.
class ZMLifeBar : public TweenedGroup {
public:
    using Done = std::function<void()>;

    /// How a segment shows its share. All segments have the one mask in common.
    enum class Kind { Move, MoveMask, ScaleFill, ScaleMask, Rotate };
    /// Brings a segment, counted from 0, to a fraction and then calls `done`: at once unless it is animated.
    using Animator =
        std::function<void(ZMLifeBar&, std::size_t segment, double fraction, bool animated, Done done)>;

    struct Params {
        std::optional<ImageParams> backgroundImage;
        std::optional<ImageParams> foregroundImage;
        /// One for each segment, the lowest first. They all lie in the same place.
        std::vector<ImageParams> fillImages;
        /// The file of the mask over the segments: the standard one when absent, none when empty.
        std::optional<std::string> mask;
        /// Where the standard mask lies.
        std::string generalResourcesFolder = "assets/General/";

        /// These two are the scales when full.
        Vec2 maskScale{1, 1};
        Vec2 fillScale{1, 1};
        Vec2 fillAnchor{0.5, 0.5};
        /// Wins over the anchor.
        std::optional<ReferencePoint> fillReferencePoint;
        /// Shortens the travel of a moving fill or mask.
        Insets fillInset;
        Vec2 fillOffset;
        /// The sign of each axis is the direction in which the fill grows there.
        Vec2 orientation{1, 0};

        double initialValue = 0;
        /// What one segment holds.
        double barValue = 0;
        /// Shown by the labelled bar.
        double totalValue = 0;

        /// Units, degrees or scale a millisecond. At 0 every step takes 200 ms.
        double speed = 1;
        std::variant<Kind, Animator> animation = Kind::Move;
        /// The name of an easing.
        easing::Curve transition = easing::linear;
        double initialAngle = 0;
        double finalAngle = 0;
        double x = 0;
        double y = 0;
    };

    ZMLifeBar(const StyleServices& services, Params params)
        : ZMLifeBar(services, std::move(params), "mask_life_bar.png") {}

    /// Ends the change that is under way, whose callback is then never called.
    virtual void setValue(double value, bool animated = false, Done onComplete = {});
    void stop() override;

    /// As it was given, also beyond what the segments hold.
    [[nodiscard]] double value() const { return value_; }
    [[nodiscard]] Image& fillImage(std::size_t segment) const { return *fillImages_.at(segment); }
    [[nodiscard]] Group& fillGroup() const { return *fillGroup_; }
    [[nodiscard]] const Travel& travel() const { return travel_; }
    [[nodiscard]] const Params& params() const { return params_; }

protected:
    ZMLifeBar(const StyleServices& services, Params params, std::string_view standardMask);

    [[nodiscard]] Milliseconds timeFor(double distance) const;

private:
    /// Goes from one segment to the next, leaving each full on the way up and empty on the way down.
    struct Run {
        std::size_t segment = 0;
        std::size_t lastSegment = 0;
        double lastFraction = 0;
        bool animated = false;
        Done onComplete;
    };

    void addFill(const StyleServices& services, std::string_view standardMask);
    void advance(Run run);
    void show(std::size_t segment, double fraction, bool animated, Done done);
    void show(Kind kind, std::size_t segment, double fraction, bool animated, Done done);
    [[nodiscard]] Vec2 scaleAt(Vec2 fullScale, double fraction) const;

    Params params_;
    std::shared_ptr<Group> fillGroup_;
    std::vector<std::shared_ptr<Image>> fillImages_;
    Travel travel_;
    double value_ = 0;
    /// Replaced to end a run, which a caller's animator might otherwise carry on.
    std::shared_ptr<void> runLife_;
};

/// A life bar under a text such as "12/40", which counts along.
class ZMLabeledLifeBar : public ZMLifeBar {
public:
    struct Label {
        StyleRef<TextStyle> labelStyle;
        Vec2 labelOffset;
        /// Takes the value and then the total.
        std::string labelFormat = "%s/%s";
        std::string valueLabelFormat = "%d";
        std::string totalLabelFormat = "%d";
        Vec2 anchor{0.5, 0.5};
        /// Wins over the anchor.
        std::optional<ReferencePoint> labelReferencePoint;
    };

    ZMLabeledLifeBar(const StyleServices& services, Params params, const Label& label);

    void setValue(double value, bool animated = false, Done onComplete = {}) override;
    void stop() override;
    void pause() override;
    void resume() override;

    [[nodiscard]] const UpdatableText& label() const { return *label_; }

private:
    [[nodiscard]] Milliseconds countingTime(double change) const;

    std::shared_ptr<UpdatableText> label_;
};

} // namespace mw::zm
