/// Shows a picture larger than the screen in a fixed window, to be dragged, flicked and pinched.
#pragma once

#include "zmlibrary/controls/maps/MapScrollBars.h"

namespace mw::zm {

class MapHitArea;
class MapOverlay;

/// Takes the map's place in its parent, which must lie unscaled at the content origin, and holds the map from
/// then on. Pinching needs multitouch to be on. Once the map is removed, every operation does nothing.
class ZMMapScroll final : public Group {
public:
    struct MaskParams {
        std::string maskFile;
        double centerX = 0;
        double centerY = 0;
    };

    struct ZoomParams {
        /// Of the map's scale. `max` wins over `min`, and over the need to fill the window.
        std::optional<double> max;
        std::optional<double> min;
        /// Lets the map shrink until all of it is in the window. A side that is shorter than the window's is
        /// centred.
        bool limitByLargerSide = false;
    };

    struct Params {
        /// The window.
        Bounds borders;
        MapBarParams customBarParams = MapBarParams::builtIn();
        /// The bars lie outside the mask.
        std::optional<MaskParams> maskParams;
        ZoomParams zoomParams;
        /// Lets a drag or pinch that begins on an item of the map still move the map.
        bool useOverlay = false;
    };

    /// Hears whether the glide was cut short.
    using FocusCallback = std::function<void(bool cancelled)>;

    /// The map must have a parent and a size. It stays where it is, but is anchored by its centre afterwards.
    static std::shared_ptr<ZMMapScroll> addMapScrolling(const StyleServices& services, Group& map,
                                                        const Params& params);
    ZMMapScroll(const StyleServices& services, Group& map, const Params& params);

    /// Multiplies the scale, within its limits and about the window's centre.
    void zoom(double scale);
    /// Whether pinching zooms.
    void canZoom(bool enabled) { zoomEnabled_ = enabled; }
    /// The least factor for `zoom` at which the map still fills the window.
    [[nodiscard]] double getMaxZoomOut() const;

    /// Dragging and pinching the map; on at first.
    void enableMapControl();
    void disableMapControl();
    [[nodiscard]] bool mapControl() const;
    /// Dragging the sliders; off at first.
    void enableBarControl() { bars_->setBarControl(true); }
    void disableBarControl() { bars_->setBarControl(false); }
    [[nodiscard]] bool barControl() const { return bars_->barControl(); }
    void hideBars() { bars_->setBarsVisible(false); }
    void showBars() { bars_->setBarsVisible(true); }
    void resetMapScrollTouches();

    /// Glides until a point of the map's own coordinates lies at the window's centre, or as near as the
    /// borders allow. Both controls are off meanwhile.
    void focusOnPoint(Vec2 point, FocusCallback callback = {});
    void focusOnItem(const Node& item, FocusCallback callback = {}) {
        focusOnPoint(item.position(), std::move(callback));
    }
    /// Ends a running glide at once.
    void stopFocusMove(bool cancelled = true);
    [[nodiscard]] bool isFocusing() const { return glide_.has_value(); }

    [[nodiscard]] const Bounds& scrollBorders() const { return window_; }
    /// How far the map has been moved in all, not counting what zooming about the centre shifts it by.
    [[nodiscard]] Vec2 offset() const { return offset_; }
    /// The shares of the map's width and height that the window shows.
    [[nodiscard]] Vec2 proportion() const;
    [[nodiscard]] const MapScrollBars& barGroup() const { return *bars_; }

private:
    struct Fling {
        Vec2 speed;
        std::optional<Milliseconds> lastFrame;
    };

    struct Glide {
        Vec2 point;
        Vec2 step;
        int stepsLeft = 0;
        bool hadMapControl = false;
        bool hadBarControl = false;
        FocusCallback callback;
    };

    void addHitArea(Group& scrollGroup);
    void listen();
    void moveBy(Vec2 distance);
    void shiftBy(Vec2 distance);
    void stopEveryFling();
    void onFrame(Milliseconds now);
    void advanceFling(Milliseconds now);
    void advanceGlide();

    const StyleServices& services_;
    std::shared_ptr<Group> map_;
    Bounds window_;
    ZoomParams limits_;
    std::shared_ptr<MapHitArea> hitArea_;
    std::shared_ptr<MapOverlay> overlay_;
    std::shared_ptr<MapScrollBars> bars_;
    bool zoomEnabled_ = true;
    Vec2 offset_;
    /// Gathered from the touches, and applied once a frame.
    Vec2 pendingDrag_;
    std::optional<Fling> fling_;
    std::optional<Glide> glide_;
    std::vector<Subscription> listeners_;
};

} // namespace mw::zm
