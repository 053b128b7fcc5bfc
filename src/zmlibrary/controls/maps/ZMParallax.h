#pragma once

#include "zmlibrary/controls/maps/ZMGridController.h"

namespace mw::zm {

/// Tiled layers that each follow their own share of every movement, so that the slower ones seem further
/// away. It has no lifecycle: it drifts between `start` and `stop`, or until it is removed.
class ZMParallax : public Group {
public:
    /// One share for both axes, or one for each.
    struct VelocityFactor {
        VelocityFactor(double both = 1) : x(both), y(both) {}
        VelocityFactor(double alongX, double alongY) : x(alongX), y(alongY) {}

        double x;
        double y;
    };

    struct LayerParams {
        ZMGridController::Params grid;
        double layerXOffset = 0;
        double layerYOffset = 0;
        VelocityFactor velocityFactor;
        /// Its place among the layers before it, from the back; so by default the first lies in front.
        std::size_t zIndex = 0;
    };

    /// These are also a style.
    struct Params {
        static constexpr std::string_view kCategory = "parallax";

        std::vector<LayerParams> layers;
        /// The drift of one frame is this times the orientation.
        double velocity = 1;
        Vec2 orientation{-1, 0};
    };

    struct Layer {
        std::shared_ptr<Group> group;
        std::unique_ptr<ZMGridController> grid;
        VelocityFactor velocityFactor;
    };

    ZMParallax(const StyleServices& services, Params params);

    void move(double dx, double dy) { shiftLayers({dx, dy}, {}); }
    /// Places the group itself, while each layer still follows only by its share. As a plain node, in a
    /// transition say, it moves with all its layers alike.
    void setPosition(double x, double y);
    /// Drops every cell, and builds the grids from this point of theirs at the next movement.
    void loadPosition(double x, double y);

    void start();
    void stop() { frames_.reset(); }

    /// In the order they were given.
    [[nodiscard]] const std::vector<Layer>& layers() const { return layers_; }

    /// May be changed during a drift.
    double velocity;
    Vec2 orientation;

protected:
    void finalize() override;

private:
    /// `carried` is how far the group has already taken them along.
    void shiftLayers(Vec2 movement, Vec2 carried);

    const StyleServices& services_;
    std::vector<Layer> layers_;
    Subscription frames_;
};

/// The style factory's parallax. It has no parent yet.
[[nodiscard]] std::shared_ptr<ZMParallax> newParallax(const StyleServices& services,
                                                      const StyleRef<ZMParallax::Params>& style = {},
                                                      const StyleSheetRef& styleSheet = {});

} // namespace mw::zm
