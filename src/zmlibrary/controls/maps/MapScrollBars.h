#pragma once

#include "engine/scene/Group.h"
#include "engine/scene/Shapes.h"
#include "zmlibrary/core/ZMTimer.h"
#include "zmlibrary/core/ZMTransition.h"

namespace mw::zm {

struct StyleServices;

struct MapBarParams {
    struct Picture {
        std::string file;
        double width = 0;
        double height = 0;
        /// Moves a bar's picture; an arrow ignores it.
        double xOffset = 0;
        double yOffset = 0;
    };

    /// The look of a map scroll that was given none: slim, light and fading.
    [[nodiscard]] static MapBarParams builtIn() {
        return {.width = 5, .customSliderRGB = Color::bytes(175, 175, 175), .fade = true};
    }

    /// The thickness of the sliders, and of bars without a picture.
    double width = 10;
    /// Move bars without a picture further out from the window's right and bottom edges.
    double xOffset = 0;
    double yOffset = 0;
    Color customSliderRGB = Color::bytes(75, 75, 75);
    /// Fades everything out while the map rests.
    bool fade = false;
    /// Lies on each slider's centre, turned by 90 degrees on the bottom one.
    std::optional<Picture> customArrow;
    /// A bar without a picture is never shown.
    std::optional<Picture> bottomBarBG;
    std::optional<Picture> sideBarBG;
};

/// The two bars below and beside a map scroll's window. Their sliders show which part of the map is in it.
class MapScrollBars final : public Group {
public:
    /// `moveMap` is called as a slider is dragged.
    MapScrollBars(const StyleServices& services, const MapBarParams& params, const Bounds& window,
                  const Bounds& map, std::function<void(Vec2)> moveMap);

    /// The map has moved or been zoomed, and now has these bounds.
    void follow(const Bounds& map);

    /// Of the sliders, and of the bars that have a picture.
    void setBarsVisible(bool visible);
    [[nodiscard]] bool barsVisible() const { return side_.slider->isVisible(); }
    /// Whether the sliders can be dragged; at first they can't.
    void setBarControl(bool enabled);
    [[nodiscard]] bool barControl() const { return side_.dragging.active(); }

    [[nodiscard]] const Node& bottomBar() const { return *bottom_.bar; }
    [[nodiscard]] const Node& sideBar() const { return *side_.bar; }
    [[nodiscard]] const Rect& bottomSlider() const { return *bottom_.slider; }
    [[nodiscard]] const Rect& sideSlider() const { return *side_.slider; }

private:
    struct Track {
        /// The coordinate along which it runs.
        double Vec2::*axis = nullptr;
        std::shared_ptr<Node> bar;
        std::shared_ptr<Rect> slider;
        std::shared_ptr<Node> arrow;
        bool hasPicture = false;
        /// The share of the map's length that the window shows.
        double proportion = 1;
        std::optional<double> lastTouch;
        Subscription dragging;
    };

    std::shared_ptr<Node> addPicture(const MapBarParams::Picture& picture);
    void addBar(Track& track, const std::optional<MapBarParams::Picture>& picture, const Bounds& plainBar);
    void placeSliders(const Bounds& map);
    void restartFade();
    bool drag(Track& track, const TouchEvent& event);

    const StyleServices& services_;
    Bounds window_;
    std::function<void(Vec2)> moveMap_;
    Track bottom_{&Vec2::x};
    Track side_{&Vec2::y};
    bool fadeEnabled_;
    ZMTimer timers_;
    ZMTransition transitions_;
};

} // namespace mw::zm
