#include "engine/input/Input.h"

#include "engine/scene/Scene.h"
#include "engine/system/EventBus.h"

namespace mw {
namespace {

/// How far a finger may wander, in content units, and still tap.
constexpr double kTapSlop = 10;
constexpr Milliseconds kDoubleTapTime = 350ms;

using Route = std::vector<std::shared_ptr<Node>>;

/// The nodes under a point, each followed by its ancestors, and none of them twice. The whole route is fixed
/// before anybody is called, since listeners rearrange the tree.
Route routeAt(Scene& scene, Vec2 point) {
    Route hits;
    scene.collectHits(point, hits);
    Route route;
    for (const auto& hit : hits) {
        for (Node* node = hit.get(); node != &scene; node = node->parent()) {
            std::shared_ptr<Node> held = node->shared_from_this();
            if (std::find(route.begin(), route.end(), held) != route.end())
                break;
            route.push_back(std::move(held));
        }
    }
    return route;
}

template <class Event>
bool offer(const Route& route, const Event& event) {
    return std::any_of(route.begin(), route.end(), [&](const auto& node) { return node->dispatch(event); });
}

bool anyRemoved(const Route& route) {
    return std::any_of(route.begin(), route.end(), [](const auto& node) { return node->isRemoved(); });
}

} // namespace

Input::Input(Scene& scene, EventBus& events)
    : scene_(scene), events_(events),
      clock_(events.listen<FrameEvent>([this](const FrameEvent& frame) { now_ = frame.time; })) {}

void Input::setFocus(Node& node, std::optional<int> touchId) {
    focus_[touchId] = weakNode(node);
}

void Input::clearFocus(std::optional<int> touchId) {
    // With a single finger, the focus of its touch and the focus of all touches are the same thing.
    if (touchId && multitouch_)
        focus_.erase(touchId);
    else
        focus_.clear();
}

void Input::releaseFocus(const Node& node) {
    std::erase_if(focus_, [&](const auto& entry) { return entry.second.lock().get() == &node; });
}

Node* Input::focus(std::optional<int> touchId) const {
    for (const std::optional<int> key : {touchId, std::optional<int>()})
        if (const auto found = focus_.find(key); found != focus_.end() && !found->second.expired())
            return found->second.lock().get();
    return nullptr;
}

void Input::touch(TouchEvent::Phase phase, Vec2 position, int id) {
    if (phase == TouchEvent::Phase::Began) {
        // The end of this finger's last touch has been lost, outside the window perhaps.
        if (const auto stale = fingers_.find(id); stale != fingers_.end())
            touch(TouchEvent::Phase::Cancelled, stale->second.last, id);
        if (multitouch_ || fingers_.empty())
            fingers_[id] = {position, position};
    }
    const auto found = fingers_.find(id);
    if (found == fingers_.end())
        return;
    found->second.last = position;
    found->second.strayed |= (position - found->second.start).length() > kTapSlop;

    const Finger finger = found->second;
    const TouchEvent event{
        .phase = phase, .id = id, .position = position, .start = finger.start, .time = now_};
    if (event.isOver())
        fingers_.erase(found);
    const bool taps = phase == TouchEvent::Phase::Ended && !finger.strayed;
    const Route underFinger = taps ? routeAt(scene_, position) : Route{};
    events_.guard([&] { deliver(event); });
    if (event.isOver())
        focus_.erase(id);
    // A touch that closed something is spent; it must not tap what that has uncovered.
    if (taps && !anyRemoved(underFinger))
        events_.guard([&] { tap(position); });
}

void Input::deliver(const TouchEvent& event) {
    Node* const focused = focus(event.id);
    if (!(focused ? focused->dispatch(event) : offer(routeAt(scene_, event.position), event)))
        touchListeners_.dispatch(event);
}

void Input::tap(Vec2 position) {
    const bool follows =
        now_ - lastTap_.time <= kDoubleTapTime && (position - lastTap_.position).length() <= 2 * kTapSlop;
    lastTap_ = {position, now_, follows ? lastTap_.count + 1 : 1};
    const TapEvent event{.position = position, .numTaps = lastTap_.count};
    if (!offer(routeAt(scene_, event.position), event))
        tapListeners_.dispatch(event);
}

void Input::cancelTouches() {
    for (const auto& [id, finger] : std::map(fingers_))
        touch(TouchEvent::Phase::Cancelled, finger.last, id);
}

void Input::wheel(Vec2 position, Vec2 notches) {
    events_.guard(
        [&] { offer(routeAt(scene_, position), WheelEvent{.position = position, .notches = notches}); });
}

bool Input::key(const KeyEvent& event) {
    bool handled = false;
    events_.guard([&] { handled = keyGrabs_.firstClaimFromNewest(event) || keyListeners_.dispatch(event); });
    return handled;
}

} // namespace mw
