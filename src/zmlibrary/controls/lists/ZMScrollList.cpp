/*
 * Lays items, and optionally section headers, in a row along one axis and scrolls them under a
 * finger. Each slot keeps its start and room on that axis, and end_ marks where the next one goes;
 * lazyLoad builds items as the list nears their place. touch follows a finger and hands its end to
 * release, or to the tapped item. With focus, the list settles on one item through focusAt; with
 * disableFocus it glides frame by frame and is held between two borders.
 */
#include "zmlibrary/controls/lists/ZMScrollList.h"

#include "engine/input/Input.h"
#include "engine/render/Textures.h"
#include "engine/system/EventBus.h"
#include "zmlibrary/core/CoreServices.h"

namespace mw::zm {
namespace {

/// How far a finger goes along the axis before it drags.
constexpr double kDragThreshold = 10;
constexpr Milliseconds kQuickSwipe = 500ms;
/// From a finger's units a second to a glide's units a frame.
constexpr double kGlideDivisor = 50;
constexpr double kFriction = 0.9;
constexpr double kLeastGlideSpeed = 0.2;
/// How far beyond the screen items are built.
constexpr double kLookAhead = 100;
constexpr Milliseconds kChangeTime = 250ms;

} // namespace

ZMScrollList::ZMScrollList(const CoreServices& services, Params params)
    : services_(services), params_(std::move(params)) {
    if (!params_.itemCallback || !params_.centerX || !params_.centerY)
        throw Error("Error: missing input arguments!");
    // keptWithinBorders and moveGroup read both borders without a check, so a list that uses them
    // must have them from the start.
    if (params_.disableFocus && !(minBorder() && maxBorder()))
        throw Error("ERROR : ZMScrollList : new - a list without focus needs both borders along its axis");

    hitArea_->setVisible(false);
    hitArea_->setHitTestable(true);
    hitArea_->onTouch([this](const TouchEvent& event) { return touch(event); }).detach();
    fill();

    const Vec2 center{*params_.centerX, *params_.centerY};
    itemsGroup_->setPosition(center);
    if (!params_.scrollMaskFile.empty()) {
        setMask(*services.engine.textures().loadMask(params_.scrollMaskFile));
        maskPlacement().position = center;
    }
    // Loads as though the list had moved half a screen each way. On a screen from 0 to 320, with
    // enough items, the first call builds up to 320 + 100 + 160 = 580 and the second back to -100
    // - 160 = -260.
    const double halfScreen = along(Vec2{services.screen.screenWidth, services.screen.screenHeight}) / 2;
    lazyLoad(-halfScreen);
    lazyLoad(halfScreen);
    focusOnItem(params_.initialFocus);
}

std::shared_ptr<ZMScrollList> ZMScrollList::newHorizontalScrollList(const CoreServices& services,
                                                                    Params params) {
    params.orientation = Axis::X;
    return std::make_shared<ZMScrollList>(services, std::move(params));
}

std::shared_ptr<ZMScrollList> ZMScrollList::newVerticalScrollList(const CoreServices& services,
                                                                  Params params) {
    params.orientation = Axis::Y;
    return std::make_shared<ZMScrollList>(services, std::move(params));
}

void ZMScrollList::finalize() {
    // The glide's listener holds a bare pointer to this list, so it is stopped before the group is
    // taken down.
    stopMovementWithSpeed();
    Group::finalize();
}

// Measures along the axis

ZMScrollList::Range ZMScrollList::along(const Bounds& bounds) const {
    return {along(bounds.topLeft()), along(Vec2{bounds.xMax, bounds.yMax})};
}

Vec2 ZMScrollList::onAxis(double distance) const {
    return params_.orientation == Axis::X ? Vec2{distance, 0} : Vec2{0, distance};
}

std::optional<double> ZMScrollList::minBorder() const {
    return params_.orientation == Axis::X ? params_.border.left : params_.border.top;
}

std::optional<double> ZMScrollList::maxBorder() const {
    return params_.orientation == Axis::X ? params_.border.right : params_.border.bottom;
}

// Building the items

void ZMScrollList::fill() {
    if (!params_.disableLazy) {
        if (params_.initialFocus < 0 || params_.initialFocus >= params_.numItems)
            throw Error(" Index out of bounds");
        // The rest follow once the list is in its place.
        firstLoaded_ = endLoaded_ = params_.initialFocus;
        return loadNext();
    }

    endLoaded_ = params_.numItems;
    // Sections need both callbacks, and numItems then counts sections: 3 of them with sizes 2, 0
    // and 4 give three headers and six items.
    const bool hasSections = params_.sectionHeaderCallback && params_.sectionSizeCallback;
    for (int section = 0; section < (hasSections ? params_.numItems : 1); ++section) {
        if (hasSections)
            appendHeader(section);
        const int count = hasSections ? params_.sectionSizeCallback(section) : params_.numItems;
        for (int index = 0; index < count; ++index)
            append({params_.itemCallback(index, section), index, section});
    }
}

void ZMScrollList::appendHeader(int section) {
    Slot slot = slotFor({.node = params_.sectionHeaderCallback(section), .section = section}, end_);
    // With a length of 40, a previous offset of 5 and a next offset of 10, the lead is 25 and the
    // room 50. The previous offset shifts the header without adding to the room.
    slot.lead = params_.headerPreviousOffSet + slot.length / 2;
    slot.room = slot.length + params_.headerNextOffSet;
    end_ += slot.room;
    headerGroup_->insert(slot.node)->setPosition(onAxis(slot.center()));
    headers_.push_back(std::move(slot));
    fitHitArea();
}

ZMScrollList::Slot ZMScrollList::slotFor(Item item, double start) {
    if (!item.node)
        throw Error("ERROR : ZMScrollList : an item or header is missing");
    const auto [width, height] = item.node->boundsInParent().size();
    const double length = along(Vec2{width, height});
    const double gap = along(Vec2{params_.xOffset, params_.yOffset});
    breadth_ = std::max(breadth_, along(Vec2{height, width}));
    // The gap lies before the item: 80 long with an offset of 10, it gets a room of 90 and a lead
    // of 10 + 40 = 50.
    return {std::move(item), start, gap + length, gap + length / 2, length};
}

void ZMScrollList::insertSlot(std::size_t place, Slot slot) {
    // The node gets the same place among the group's children as its slot in items_, which keeps
    // both in order along the axis.
    itemsGroup_->insertAt(place, slot.node);
    slot.node->setPosition(onAxis(slot.center()));
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(place), std::move(slot));
    fitHitArea();
}

void ZMScrollList::append(Item item) {
    Slot slot = slotFor(std::move(item), end_);
    end_ += slot.room;
    insertSlot(items_.size(), std::move(slot));
}

void ZMScrollList::loadNext() {
    // Its index differs from its number once the caller has added or removed items.
    const int index = items_.empty() ? firstLoaded_ : items_.back().index + 1;
    append({params_.itemCallback(endLoaded_++, 0), index});
}

void ZMScrollList::loadPrevious() {
    --firstLoaded_;
    Slot slot = slotFor({params_.itemCallback(firstLoaded_, 0), firstLoaded_},
                        items_.empty() ? end_ : items_.front().start);
    // The room is unknown until the item exists, so the slot is made at the front item's start and
    // then moved back: 200 with a room of 90 becomes 110. Starts can thus fall below 0, and the
    // items already built stay where they are.
    slot.start -= slot.room;
    insertSlot(0, std::move(slot));
}

/// Builds whatever is near the screen once the list has moved that far.
void ZMScrollList::lazyLoad(double movement) {
    // Each load changes the extent, so both loops measure it again. A negative movement calls for
    // later items, a positive one for earlier items, until the numbers run out.
    const Range screen = along(services_.screen.bounds());
    while (endLoaded_ < params_.numItems && along(extent()).max + movement < screen.max + kLookAhead)
        loadNext();
    while (firstLoaded_ > 0 && along(extent()).min + movement > screen.min - kLookAhead)
        loadPrevious();
}

void ZMScrollList::fitHitArea() {
    std::optional<Bounds> area;
    for (const std::vector<Slot>* slots : {&items_, &headers_}) {
        if (slots->empty())
            continue;
        // Slots lie in order along the axis, so the first and last give the whole reach. Items
        // from 10 to 90 and from 280 to 360 make an area 350 long around 185.
        for (const Slot* slot : {&slots->front(), &slots->back()}) {
            const Size size =
                params_.orientation == Axis::X ? Size{slot->length, breadth_} : Size{breadth_, slot->length};
            const Bounds covered = Bounds::around(onAxis(slot->center()), size);
            area = area ? area->united(covered) : covered;
        }
    }
    const Bounds covered = area.value_or(Bounds::around(onAxis(end_), {}));
    hitArea_->setWidth(covered.width());
    hitArea_->setHeight(covered.height());
    hitArea_->setPosition(covered.center());
}

// Adding and removing

std::vector<ZMScrollList::Item> ZMScrollList::getItems() const {
    return {items_.begin(), items_.end()};
}

void ZMScrollList::addItemToList(std::shared_ptr<Node> item, const Change& change) {
    const auto next = std::ranges::find_if(items_, [&](const Slot& slot) {
        return std::tie(slot.section, slot.index) >= std::tie(change.section, change.index);
    });
    const auto place = static_cast<std::size_t>(next - items_.begin());
    double start = next == items_.end() ? end_ : next->start;
    // The last item of a section goes before the next header.
    if (change.section >= 0 && change.section + 1 < std::ssize(headers_))
        start = std::min(start, headers_[change.section + 1].start);
    Slot slot = slotFor({item, change.index, change.section}, start);

    // Indices move up only if the wanted one is taken: adding 1 to 0, 1, 2 turns the old 1 and 2
    // into 2 and 3. This and the shift come before insertSlot, which invalidates next and would
    // put the new item among those that move.
    if (next != items_.end() && next->index == change.index)
        for (auto later = next; later != items_.end() && later->section == change.section; ++later)
            ++later->index;
    shiftAfter(place, change.section, slot.room, change.animated);
    insertSlot(place, std::move(slot));

    if (change.animated && change.animation)
        change.animation(*item, [] {});
    else if (change.animated)
        services_.engine.transitions().from(*item, {.time = kChangeTime, .xScale = 0, .yScale = 0});
    if (!params_.disableFocus)
        focusOnItem(*item);
}

void ZMScrollList::removeItemFromList(const Change& change) {
    const auto found = std::ranges::find_if(items_, [&](const Slot& slot) {
        return slot.index == change.index && slot.section == change.section;
    });
    if (found == items_.end())
        return;
    const std::shared_ptr<Node> item = found->node;
    // Cleared here and not through loseFocus, so listeners hear of no loss and lastFocus_ stays as
    // it was.
    if (item.get() == getFocusedItem())
        focusedItem_.reset();

    // An animation may finish after the list or the item is gone, so the callback holds both
    // weakly.
    const auto finish = [list = weakNode(*this), leaving = std::weak_ptr(item), animated = change.animated] {
        if (!list.expired() && !leaving.expired())
            list.lock()->finishRemoval(*leaving.lock(), animated);
    };
    if (!change.animated)
        finish();
    else if (change.animation)
        change.animation(*item, finish);
    else
        services_.engine.transitions().to(
            *item, {.time = kChangeTime, .xScale = 0, .yScale = 0, .onComplete = finish});
}

void ZMScrollList::finishRemoval(const Node& item, bool animated) {
    // Looked up afresh, since the list may have changed during the animation; a second removal of
    // the same item ends here.
    const auto place = placeOf(&item);
    if (!place)
        return;
    const Slot gone = items_[*place];
    const auto next = items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(*place));
    for (auto later = next; later != items_.end() && later->section == gone.section; ++later)
        --later->index;
    const bool othersSlide = animated && next != items_.end();
    gone.node->removeSelf();
    shiftAfter(*place, gone.section, -gone.room, animated);
    fitHitArea();
    lazyLoad(0);

    if (othersSlide)
        services_.engine.transitions().to(
            *this, {.time = kChangeTime, .onComplete = [this] { lockOnClosestItem(); }});
    else
        lockOnClosestItem();
}

/// Moves the items from that place on, and the headers of the sections after that one.
void ZMScrollList::shiftAfter(std::size_t place, int section, double distance, bool animated) {
    const auto shift = [&](Slot& slot) {
        // The start jumps at once even when the node slides, so later measures use the final
        // places. An earlier slide is cancelled, or two would pull at one node.
        slot.start += distance;
        slot.sliding.cancel();
        const Vec2 target = onAxis(slot.center());
        if (animated)
            slot.sliding = services_.engine.transitions().to(
                *slot.node, {.time = kChangeTime, .x = target.x, .y = target.y});
        else
            slot.node->setPosition(target);
    };
    std::for_each(items_.begin() + static_cast<std::ptrdiff_t>(place), items_.end(), shift);
    for (Slot& header : headers_)
        if (header.section > section)
            shift(header);
    end_ += distance;
}

// The focus

void ZMScrollList::focusOnItem(int number, Milliseconds time) {
    // The first loop has no floor, so a negative number must be kept out of it. With items 5 to 8
    // built, number 10 loads 9 and 10 and becomes place 5; number 3 loads 4 and 3 and becomes
    // place 0.
    if (number >= 0 && (!isLazy() || number < params_.numItems)) {
        while (number < firstLoaded_)
            loadPrevious();
        while (endLoaded_ < params_.numItems && number - firstLoaded_ >= std::ssize(items_))
            loadNext();
    }
    const int place = number - firstLoaded_;
    if (place < 0 || place >= std::ssize(items_))
        throw Error(" Index out of bounds");
    focusAt(static_cast<std::size_t>(place), time);
}

void ZMScrollList::focusOnItem(const Node& item, Milliseconds time) {
    if (const auto place = placeOf(&item))
        focusAt(*place, time);
}

std::optional<std::size_t> ZMScrollList::getClosestItem() const {
    if (items_.empty())
        return std::nullopt;
    const double focus = along(Vec2{*params_.centerX, *params_.centerY} - itemsGroup_->position());
    const auto distanceOf = [&](std::size_t place) { return std::abs(items_[place].center() - focus); };
    std::size_t place = 0;
    // Distances shrink and then grow along the row, so the walk stops at the first rise. On a tie
    // the later item wins: centres 50, 150 and 250 with the focus at 200 give place 2.
    while (place + 1 < items_.size() && distanceOf(place + 1) <= distanceOf(place))
        ++place;
    return place;
}

void ZMScrollList::lockOnClosestItem() {
    if (const auto closest = getClosestItem())
        focusAt(*closest, kFocusTime);
}

std::optional<std::size_t> ZMScrollList::placeOf(const Node* item) const {
    for (std::size_t place = 0; place < items_.size(); ++place)
        if (items_[place].node.get() == item)
            return place;
    return std::nullopt;
}

void ZMScrollList::focusAt(std::size_t place, Milliseconds time) {
    // A copy, since listeners and loading both change the list.
    const Slot slot = items_[place];
    if (slot.node.get() == getFocusedItem())
        return;
    // The old item's loss is reported before the new one's gain. A glide or focus move still under
    // way is stopped, or it would work against the new one.
    loseFocus();
    stopMovementWithSpeed();
    focusing_.cancel();

    // With the focus point at 160 and the item's centre at 250, the group goes to -90.
    Vec2 target = Vec2{*params_.centerX, *params_.centerY} - onAxis(slot.center());
    lazyLoad(along(target - itemsGroup_->position()));
    if (params_.disableFocus) {
        target = keptWithinBorders(target);
        lazyLoad(along(target - itemsGroup_->position()));
    }
    if (time > 0ms)
        focusing_ =
            services_.engine.transitions().to(*itemsGroup_, {.time = time, .x = target.x, .y = target.y});
    else
        itemsGroup_->setPosition(target);

    focusedItem_ = weakNode(*slot.node);
    if (params_.onFocus)
        params_.onFocus({FocusEvent::Phase::Got, slot});
}

void ZMScrollList::loseFocus() {
    const auto place = focusedItem_.expired() ? std::nullopt : placeOf(getFocusedItem());
    if (!place)
        return;
    lastFocus_ = std::exchange(focusedItem_, {});
    if (params_.onFocus)
        params_.onFocus({FocusEvent::Phase::Lost, items_[*place]});
}

// The borders

/// The nearest position of the items at which they leave no gap at a border, or else none at the first.
Vec2 ZMScrollList::keptWithinBorders(Vec2 position) const {
    const Range covered = along(hitArea_->boundsInParent());
    const Vec2 origin = localToContent();
    const auto local = [&](double border) {
        return along(contentToLocal(origin + onAxis(border - along(origin))));
    };
    // With borders at 0 and 320 in the list's own measure and items reaching from 0 to 1000, the
    // position is held between 320 - 1000 = -680 and 0. Items reaching only to 200 stay at 0, as
    // the first border is applied last.
    const double kept = std::min(local(*minBorder()) - covered.min,
                                 std::max(local(*maxBorder()) - covered.max, along(position)));
    return position + onAxis(kept - along(position));
}

void ZMScrollList::alignWithMinBorder() {
    const Bounds covered = extent();
    itemsGroup_->translate(params_.border.left.value_or(covered.xMin) - covered.xMin,
                           params_.border.top.value_or(covered.yMin) - covered.yMin);
}

void ZMScrollList::alignWithMaxBorder() {
    const Bounds covered = extent();
    itemsGroup_->translate(params_.border.right.value_or(covered.xMax) - covered.xMax,
                           params_.border.bottom.value_or(covered.yMax) - covered.yMax);
}

void ZMScrollList::moveGroup(double distance) {
    if (!params_.disableFocus || distance == 0)
        return;
    lazyLoad(distance);
    const Range covered = along(extent());
    if (*minBorder() <= covered.min && covered.max <= *maxBorder())
        return stopMovementWithSpeed();
    itemsGroup_->setPosition(keptWithinBorders(itemsGroup_->position() + onAxis(distance)));
}

void ZMScrollList::startMovementWithSpeed(double speed) {
    glide_ = services_.engine.events().listen<FrameEvent>([this, speed](const FrameEvent&) mutable {
        if (std::abs(speed) < kLeastGlideSpeed)
            return stopMovementWithSpeed();
        // Moves by the present speed and stores the next. From 10 it goes 10, 9, 8.1 and so on for
        // 38 frames, about 98 units in sum if no border holds it, before the speed falls below
        // 0.2.
        moveGroup(std::exchange(speed, speed * kFriction));
    });
}

// Touches

/// Claims a touch only once it drags, so the items hear its beginning too.
bool ZMScrollList::touch(const TouchEvent& event) {
    services_.engine.input().setFocus(*hitArea_, event.id);
    // A touch that an item hands over comes without its beginning.
    const bool isFollowed = drag_ && drag_->first.id == event.id && drag_->first.start == event.start;
    if (event.phase == TouchEvent::Phase::Began || !isFollowed) {
        drag_ = {event, event.position};
        stopMovementWithSpeed();
    }
    if (event.phase == TouchEvent::Phase::Moved)
        follow(event.position);
    // Copied because drag_ is reset before release or the tap can run listeners, and the answer
    // still needs moved.
    const Drag drag = *drag_;
    if (event.isOver()) {
        drag_.reset();
        drag.moved ? release(drag, event) : handOverTap(event);
    }
    return drag.moved;
}

void ZMScrollList::follow(Vec2 point) {
    const double step = along(point - drag_->last);
    lazyLoad(step);
    // The last point stays put until the drag starts, so small moves add up: from 100, points 105
    // and 109 do nothing and 112 starts it with a step of 12. From then on smaller steps count
    // too.
    drag_->moved = drag_->moved || std::abs(step) > kDragThreshold;
    if (!drag_->moved)
        return;
    drag_->last = point;
    focusing_.cancel();

    const Range covered = along(extent());
    // A step that would reach or pass the border is dropped whole, not shortened: with a left
    // border at 0 and items from -5, a step of 8 leaves the list where it is.
    const bool crossesBorder = step > 0 ? minBorder() && covered.min + step >= *minBorder()
                                        : maxBorder() && covered.max + step <= *maxBorder();
    if (!crossesBorder)
        itemsGroup_->setPosition(itemsGroup_->position() + onAxis(step));
    loseFocus();
}

void ZMScrollList::release(const Drag& drag, const TouchEvent& event) {
    const double way = along(event.position - drag.first.position);
    const Seconds duration = event.time - drag.first.time;
    if (params_.disableFocus) {
        // 200 units in 0.25 s are 800 a second, so the glide starts at 800 / 50 = 16 units a
        // frame. A duration of 0 can't be divided by and starts none.
        if (duration > 0s)
            startMovementWithSpeed(way / duration.count() / kGlideDivisor);
        return;
    }

    const auto closest = getClosestItem();
    if (!closest)
        return;
    // The drag has moved the focused item to lastFocus_. If that one is still closest after a
    // quick flick, a negative way turns to the next item and a positive one to the previous, held
    // at both ends; at place 0, max(0, 1) - 1 stays 0 instead of wrapping round.
    std::size_t place = *closest;
    // A flick that is too short to bring another item nearer still means to turn to the next one.
    if (duration < kQuickSwipe && std::abs(way) > kDragThreshold &&
        items_[place].node.get() == lastFocus_.lock().get())
        place = way < 0 ? std::min(place + 1, items_.size() - 1) : std::max<std::size_t>(place, 1) - 1;
    focusAt(place, kFocusTime);
}

void ZMScrollList::handOverTap(const TouchEvent& event) const {
    for (const std::vector<Slot>* slots : {&items_, &headers_})
        for (const Slot& slot : *slots)
            if (slot.node->contentBounds().contains(event.position)) {
                // The first hit takes the tap, items before headers. Returning right away matters,
                // since a listener may change the lists being walked.
                slot.node->dispatch(event);
                return;
            }
}

} // namespace mw::zm
