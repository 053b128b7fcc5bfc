/*
 * Makes a group scroll, fling, zoom and glide behind a fixed window. The constructor stacks the
 * hit area, the map and an optional overlay, and listen ties the scroll to the frame events. Drags
 * gather in pendingDrag_ and are applied by onFrame, which also advances a fling or a glide; these
 * and the bars move the map through moveBy, which holds its edges outside the window. A zoom
 * instead scales first and then corrects the position, and both ways end in shiftBy, which keeps
 * offset_ and the bars up to date.
 */
#include "zmlibrary/controls/maps/ZMMapScroll.h"

#include "engine/render/Textures.h"
#include "engine/system/EventBus.h"
#include "zmlibrary/controls/maps/MapTouchAreas.h"
#include "zmlibrary/style/StyleServices.h"

namespace mw::zm {
namespace {

/// A fling keeps this share of its speed each frame, and ends below so many units a millisecond.
constexpr double kFlingFriction = 0.9;
constexpr double kFlingStopSpeed = 0.25;
constexpr int kFocusSteps = 25;
constexpr double kDragThreshold = 0.000001;

/// Heard by every map scroll, so that at most one fling runs in the program.
struct StopFlingEvent {};

/// How far a map may move along one axis before one of its edges comes into the window.
struct Leeway {
    // For a map from -100 to 300 and a window from 0 to 100, least is -200 and most is 100. A map
    // from 20 to 60 is too short for the window: least is 40 and most is -20, which leavesGap
    // detects.
    double least = 0;
    double most = 0;

    [[nodiscard]] bool leavesGap() const { return least > most; }
    [[nodiscard]] double limit(double move) const {
        // Zero is kept within the range, so that a map that already shows a gap isn't pulled by an
        // unrelated move. With least -200 and most -10, a move of 5 becomes 0, but -3 stays -3.
        return leavesGap() ? 0 : std::clamp(move, std::min(least, 0.0), std::max(most, 0.0));
    }
    [[nodiscard]] double correction() const {
        // The smallest move that closes a gap, or the one that centres a map too short for the
        // window: 40 and -20 give 10, which takes 20 to 60 to 30 to 70. std::clamp needs least <=
        // most, hence the check.
        return leavesGap() ? (least + most) / 2 : std::clamp(0.0, least, most);
    }
};

std::pair<Leeway, Leeway> leeway(const Bounds& map, const Bounds& window) {
    return {{window.xMax - map.xMax, window.xMin - map.xMin},
            {window.yMax - map.yMax, window.yMin - map.yMin}};
}

} // namespace

std::shared_ptr<ZMMapScroll> ZMMapScroll::addMapScrolling(const StyleServices& services, Group& map,
                                                          const Params& params) {
    Group* const parent = map.parent();
    if (!parent)
        throw Error("ERROR : ZMMapScroll : addMapScrolling - the map has no parent");
    return parent->add<ZMMapScroll>(services, map, params);
}

ZMMapScroll::ZMMapScroll(const StyleServices& services, Group& map, const Params& params)
    : services_(services), map_(std::static_pointer_cast<Group>(map.shared_from_this())),
      window_(params.borders), limits_(params.zoomParams) {
    // Read while the map is still in its old parent, before it is inserted below. An empty extent
    // would make proportion divide by zero.
    const Bounds extent = map.boundsInParent();
    if (extent.width() <= 0 || extent.height() <= 0)
        throw Error("ERROR : ZMMapScroll : addMapScrolling - the map is empty");

    const auto scrollGroup = add<Group>();
    if (const auto& mask = params.maskParams) {
        scrollGroup->setMask(*services.engine.textures().loadMask(mask->maskFile));
        scrollGroup->maskPlacement().position = {mask->centerX, mask->centerY};
    }
    bars_ = std::make_shared<MapScrollBars>(services, params.customBarParams, window_, extent,
                                            [this](Vec2 distance) { moveBy(distance); });
    // The order of insertion is the stacking order: hit area, map, overlay. With a mask the bars
    // go into this group instead of scrollGroup, since they lie outside the window and the mask
    // would cut them off.
    addHitArea(*scrollGroup);
    scrollGroup->insert(map);
    (params.maskParams ? *this : *scrollGroup).insert(bars_);
    if (params.useOverlay)
        overlay_ = scrollGroup->add<MapOverlay>(services.engine.input(), window_, *hitArea_);

    map.setAnchorChildren(true);
    map.setAnchor(0.5, 0.5);
    map.setPosition(extent.center());
    listen();
}

void ZMMapScroll::addHitArea(Group& scrollGroup) {
    MapHitArea::Actions actions;
    actions.onGrab = [this] { stopEveryFling(); };
    actions.onDrag = [this](Vec2 distance) {
        stopEveryFling();
        // Only gathered here, so that several touch events within a frame move the map once.
        pendingDrag_ += distance;
    };
    actions.onFlick = [this](Vec2 speed) {
        // Must come first: this scroll hears the event too, and would drop a fling that was
        // already set.
        stopEveryFling();
        fling_ = Fling{speed};
    };
    actions.onPinch = [this](double factor) {
        if (zoomEnabled_)
            zoom(factor);
    };
    hitArea_ = scrollGroup.add<MapHitArea>(services_.engine.input(), window_, std::move(actions));
}

void ZMMapScroll::listen() {
    EventBus& events = services_.engine.events();
    listeners_.push_back(events.listen<FrameEvent>([this](const FrameEvent& frame) { onFrame(frame.time); }));
    listeners_.push_back(events.listen<StopFlingEvent>([this](StopFlingEvent) { fling_.reset(); }));
    listeners_.push_back(events.listen<SystemEvent>([this](const SystemEvent& event) {
        if (event.type == SystemEvent::Type::Suspend)
            resetMapScrollTouches();
    }));
    listeners_.push_back(map_->onFinalize([this] {
        // Dropped without its callback, unlike in stopFocusMove.
        glide_.reset();
        listeners_.clear();
    }));
}

void ZMMapScroll::enableMapControl() {
    hitArea_->setEnabled(true);
}

void ZMMapScroll::disableMapControl() {
    hitArea_->setEnabled(false);
}

bool ZMMapScroll::mapControl() const {
    return hitArea_->isEnabled();
}

void ZMMapScroll::resetMapScrollTouches() {
    hitArea_->forgetTouches();
    if (overlay_)
        overlay_->forgetTouches();
}

void ZMMapScroll::moveBy(Vec2 distance) {
    if (map_->isRemoved())
        return;
    const auto [across, down] = leeway(map_->contentBounds(), window_);
    shiftBy({across.limit(distance.x), down.limit(distance.y)});
}

void ZMMapScroll::shiftBy(Vec2 distance) {
    map_->translate(distance.x, distance.y);
    // Counts the corrections after a zoom too, but not the shift that zoom makes with setPosition.
    offset_ += distance;
    bars_->follow(map_->contentBounds());
}

Vec2 ZMMapScroll::proportion() const {
    const Bounds map = map_->contentBounds();
    return {window_.width() / map.width(), window_.height() / map.height()};
}

double ZMMapScroll::getMaxZoomOut() const {
    const Vec2 shown = proportion();
    // For a window of 100 by 100 and a map of 400 by 200, the shares are 0.25 and 0.5. The larger
    // one shrinks the map to 200 by 100, which still fills the window; the smaller one gives 100
    // by 50, which zoom then centres.
    return limits_.limitByLargerSide ? std::min(shown.x, shown.y) : std::max(shown.x, shown.y);
}

void ZMMapScroll::zoom(double scale) {
    if (map_->isRemoved())
        return;
    const double factor = std::max(scale, getMaxZoomOut());
    const auto zoomed = [&](double current) {
        // The upper limit is applied last and wins if the two contradict each other. Without
        // limits, only the factor counts.
        const double raised = std::max(current * factor, limits_.min.value_or(0));
        return std::min(raised, limits_.max.value_or(raised));
    };
    const Vec2 before{map_->xScale(), map_->yScale()};
    const Vec2 after{zoomed(before.x), zoomed(before.y)};
    // Scaling this distance along with the map keeps the point at the window's centre in place: 40
    // away at 1 becomes 42 at 1.05.
    const Vec2 fromCenter = map_->position() - window_.center();
    map_->setScale(after.x, after.y);
    map_->setPosition(window_.center() +
                      Vec2{fromCenter.x * after.x / before.x, fromCenter.y * after.y / before.y});

    const auto [across, down] = leeway(map_->contentBounds(), window_);
    shiftBy({across.correction(), down.correction()});
}

void ZMMapScroll::onFrame(Milliseconds now) {
    if (std::abs(pendingDrag_.x) + std::abs(pendingDrag_.y) > kDragThreshold)
        moveBy(std::exchange(pendingDrag_, {}));
    if (fling_)
        advanceFling(now);
    if (glide_)
        advanceGlide();
}

void ZMMapScroll::stopEveryFling() {
    services_.engine.events().dispatch(StopFlingEvent{});
}

void ZMMapScroll::advanceFling(Milliseconds now) {
    // The first frame only notes the time, as there is no earlier frame to measure from.
    const std::optional<Milliseconds> last = std::exchange(fling_->lastFrame, now);
    if (!last)
        return;
    Vec2& speed = fling_->speed;
    moveBy(speed * (now - *last).count());
    // Slows by frames, not by time: a speed of 1 falls below 0.25 after 14 moves. Since the check
    // follows the move, even a slow flick moves the map once.
    speed = speed * kFlingFriction;
    if (std::max(std::abs(speed.x), std::abs(speed.y)) < kFlingStopSpeed)
        fling_.reset();
}

void ZMMapScroll::focusOnPoint(Vec2 point, FocusCallback callback) {
    // The callback of a cancelled glide may itself begin one.
    while (glide_)
        stopFocusMove();
    if (map_->isRemoved())
        return;
    // The steps are fixed from here, so nothing else may move the map meanwhile.
    fling_.reset();
    pendingDrag_ = {};
    // A point 250 to the right of the window's centre gives steps of -10. Both control states are
    // read here, before the calls below switch them off.
    glide_ = Glide{.point = point,
                   .step = (window_.center() - map_->localToContent(point)) / kFocusSteps,
                   .stepsLeft = kFocusSteps,
                   .hadMapControl = mapControl(),
                   .hadBarControl = barControl(),
                   .callback = std::move(callback)};
    disableMapControl();
    disableBarControl();
}

void ZMMapScroll::advanceGlide() {
    // moveBy may shorten a step at the map's edge, but the step still counts, so the glide ends
    // there as well.
    moveBy(glide_->step);
    if (--glide_->stepsLeft == 0 || map_->position() == -glide_->point)
        stopFocusMove(false);
}

void ZMMapScroll::stopFocusMove(bool cancelled) {
    // Emptied before the callback, which may itself call focusOnPoint. The controls are restored
    // before it too, so that a new glide records their true state.
    const std::optional<Glide> glide = std::exchange(glide_, {});
    if (!glide)
        return;
    if (glide->hadMapControl)
        enableMapControl();
    if (glide->hadBarControl)
        enableBarControl();
    if (glide->callback)
        glide->callback(cancelled);
}

} // namespace mw::zm
