/*
 * Places a slider along the bottom and the side of a map's window and keeps both in step with the
 * map. The constructor builds a bar, a slider and an optional arrow for each Track, and
 * placeSliders derives the slider's place and length from the bar and the map's bounds. Dragging
 * doesn't move a slider directly: drag hands a distance to moveMap_, and the slider follows once
 * the new bounds arrive through follow. Both directions share this code, since a Track's axis
 * selects the coordinate.
 */
#include "zmlibrary/controls/maps/MapScrollBars.h"

#include "engine/input/Input.h"
#include "zmlibrary/style/StyleServices.h"
#include "zmlibrary/style/ZMStyle.h"

namespace mw::zm {
namespace {

constexpr Milliseconds kFadeInTime = 150ms;
constexpr Milliseconds kRestTime = 500ms;
constexpr Milliseconds kFadeOutTime = 500ms;
constexpr std::string_view kFade = "fade";
constexpr std::string_view kRest = "rest";

// Turns a size into a Vec2, so that a Track's axis can pick the width or the height from it.
Vec2 lengths(Size size) {
    return {size.width, size.height};
}

} // namespace

MapScrollBars::MapScrollBars(const StyleServices& services, const MapBarParams& params, const Bounds& window,
                             const Bounds& map, std::function<void(Vec2)> moveMap)
    : services_(services), window_(window), moveMap_(std::move(moveMap)), fadeEnabled_(params.fade),
      timers_(services.timers), transitions_(services.engine.transitions()) {
    const double thickness = params.width;
    addBar(
        bottom_, params.bottomBarBG,
        Bounds::at({window.xMin, window.yMax + thickness / 2 + params.yOffset}, {window.width(), thickness}));
    addBar(side_, params.sideBarBG,
           Bounds::at({window.xMax + thickness / 2 + params.xOffset, window.yMin},
                      {thickness, window.height()}));

    for (Track* const track : {&bottom_, &side_}) {
        track->slider = add<Rect>(Size{thickness, thickness}, thickness / 2);
        track->slider->setFillColor(params.customSliderRGB);
    }
    if (params.customArrow) {
        bottom_.arrow = addPicture(*params.customArrow);
        bottom_.arrow->setRotation(90);
        side_.arrow = addPicture(*params.customArrow);
    }
    // Called directly instead of through follow, so that building the bars starts no fade.
    placeSliders(map);
}

std::shared_ptr<Node> MapScrollBars::addPicture(const MapBarParams::Picture& picture) {
    return insert(
        services_.style.newImage({.name = picture.file, .width = picture.width, .height = picture.height}));
}

void MapScrollBars::addBar(Track& track, const std::optional<MapBarParams::Picture>& picture,
                           const Bounds& plainBar) {
    track.hasPicture = picture.has_value();
    if (!picture) {
        track.bar = add<Rect>(plainBar);
        // Hidden but kept, because placeSliders takes the slider's place and length from the bar.
        // hasPicture stops setBarsVisible from showing it later.
        track.bar->setVisible(false);
        return;
    }
    // The picture's left or top edge lines up with the window's, and its centre lies a whole
    // thickness outside: before its offsets, a bottom picture 20 high leaves a gap of 10.
    const Vec2 center = &track == &bottom_
                            ? Vec2{window_.xMin + picture->width / 2, window_.yMax + picture->height}
                            : Vec2{window_.xMax + picture->width, window_.yMin + picture->height / 2};
    track.bar = addPicture(*picture);
    track.bar->setPosition(center + Vec2{picture->xOffset, picture->yOffset});
}

void MapScrollBars::follow(const Bounds& map) {
    placeSliders(map);
    if (fadeEnabled_)
        restartFade();
}

void MapScrollBars::placeSliders(const Bounds& map) {
    for (Track* const track : {&bottom_, &side_}) {
        const auto axis = track->axis;
        const double mapLength = lengths(map.size()).*axis;
        // With a window from 0 to 100 and a map from -100 to 300, shift is (50 - 100) / 400 =
        // -0.125 and proportion is 0.25. On a bar from 0 to 100 the slider is then centred at 37.5
        // and 25 long. It covers 25 to 50, just as the window shows the second quarter of the map.
        const double shift = (window_.center() - map.center()).*axis / mapLength;
        track->proportion = lengths(window_.size()).*axis / mapLength;

        Vec2 center = track->bar->position();
        center.*axis += shift * lengths(track->bar->size()).*axis;
        track->slider->setPosition(center);
        if (track->arrow)
            track->arrow->setPosition(center);
    }
    bottom_.slider->setWidth(bottom_.proportion * bottom_.bar->width());
    side_.slider->setHeight(side_.proportion * side_.bar->height());
}

void MapScrollBars::restartFade() {
    // While the map keeps moving, the fade-in that its first move began is left to run.
    if (!timers_.hasTimer(kRest))
        transitions_.transitionTo(*this, {.time = kFadeInTime, .alpha = 1}, kFade);
    timers_.startTimer(kRest, kRestTime, [this] {
        transitions_.transitionTo(*this, {.time = kFadeOutTime, .alpha = 0}, kFade);
    });
}

void MapScrollBars::setBarsVisible(bool visible) {
    for (Track* const track : {&bottom_, &side_}) {
        track->bar->setVisible(visible && track->hasPicture);
        track->slider->setVisible(visible);
        if (track->arrow)
            track->arrow->setVisible(visible);
    }
}

void MapScrollBars::setBarControl(bool enabled) {
    for (Track* const track : {&bottom_, &side_}) {
        if (enabled) {
            track->dragging = track->slider->onTouch(
                [this, track](const TouchEvent& event) { return drag(*track, event); });
        } else {
            track->dragging.reset();
            // Otherwise a finger that moves after control returns would drag from an outdated
            // place.
            track->lastTouch.reset();
            services_.engine.input().releaseFocus(*track->slider);
        }
    }
}

bool MapScrollBars::drag(Track& track, const TouchEvent& event) {
    const double touch = event.position.*track.axis;
    if (event.phase == TouchEvent::Phase::Began) {
        track.lastTouch = touch;
        services_.engine.input().setFocus(*track.slider, event.id);
    } else if (event.isOver()) {
        track.lastTouch.reset();
    } else if (track.lastTouch) {
        Vec2 move;
        // The map moves against the slider, and further by 1 / proportion: at 0.25, a finger that
        // goes 10 to the right moves the map by -40.
        move.*track.axis = (*track.lastTouch - touch) / track.proportion;
        track.lastTouch = touch;
        moveMap_(move);
    }
    return true;
}

} // namespace mw::zm
