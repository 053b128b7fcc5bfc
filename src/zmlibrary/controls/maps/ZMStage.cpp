/*
 * Turns buffered parameters into live items as their rectangles reach the insert frame, and
 * removes items that lie outside both frames. `update` drives this: it removes first, then refills
 * the buffer, then builds, so freshly buffered parameters can become items in the same pass.
 * Frames are compared on screen, so trigger rectangles go through the group's transform. Listeners
 * and hooks may change the lists at many points, hence the copies and the membership checks before
 * acting.
 */
#include "zmlibrary/controls/maps/ZMStage.h"

#include "engine/scene/Group.h"
#include "engine/system/EventBus.h"
#include "zmlibrary/core/CoreServices.h"
#include "zmlibrary/core/ZMMath.h"

namespace mw::zm {
namespace {

constexpr double kScreenMargin = 30;

template <class T>
bool holds(const std::deque<T>& list, const T& entry) {
    return std::find(list.begin(), list.end(), entry) != list.end();
}

/// A copy to walk, since listeners and builders change the stage's lists.
template <class T>
std::vector<T> oldestFirst(const std::deque<T>& list) {
    return {list.rbegin(), list.rend()};
}

} // namespace

ZMStage::ZMStage(const CoreServices& services, Group& group, Configuration configuration)
    : services_(services), group_(group) {
    // May already run the refill hook, during construction; a subclass's overrides are not yet in
    // effect then.
    setConfiguration(std::move(configuration));
}

void ZMStage::setConfiguration(Configuration configuration) {
    clearBuffer();
    configuration_ = std::move(configuration);
    updateBuffer();
}

void ZMStage::update(std::optional<int> tick) {
    tick_ = tick.value_or(tick_ + 1);
    // The list is emptied before the removals run, so requests that listeners make meanwhile wait
    // for the next update.
    removeItemsFromStage(std::exchange(itemsToRemove_, {}));
    for (const Item& item : oldestFirst(items_))
        if (shouldRemoveItem(*item))
            removeItemFromStage(item);

    updateBuffer();
    for (const ItemParams& params : oldestFirst(buffer_)) {
        // The test also starts a `triggerTick` wait, so with `shouldAddItemOnUpdate` off no wait
        // begins here.
        if (configuration_.shouldAddItemOnUpdate && shouldInsertItemWithParams(*params))
            addBuffered(params);
        else if (shouldRemoveItemParams(*params))
            removeParamsFromBuffer(params);
    }
}

// The hook runs while the items are still on the stage. It is copied first, so it may replace the
// configuration that holds it.
void ZMStage::finish() {
    if (const auto onFinish = configuration_.onFinish)
        onFinish(*this);
    removeAllItemsFromStage();
}

ZMStage::ItemParams ZMStage::addParamsToBuffer(StageItemParams params) {
    return buffer_.emplace_front(std::make_shared<StageItemParams>(std::move(params)));
}

void ZMStage::removeParamsFromBuffer(std::size_t index) {
    // The overload takes its argument by value, so the pointer being compared survives the erasing
    // of its own slot.
    if (index < buffer_.size())
        removeParamsFromBuffer(buffer_[index]);
}

void ZMStage::updateBuffer() {
    if (buffer_.size() >= configuration_.minimumBufferSize)
        return;
    // One announcement and one refill per call: the hook runs even if a listener has just topped
    // the buffer up, and nothing repeats if the buffer stays low.
    dispatchStageEvent(StageEvent::Phase::LowBuffer);
    if (const auto refill = configuration_.addNewItemParamsToBuffer)
        refill(*this);
}

ZMStage::Item ZMStage::addItem(const StageItemParams& params) {
    if (!params.newItem)
        throw Error("ERROR : ZMStage : addItem - the item parameters have no newItem");
    return group_.insert(params.newItem(params));
}

void ZMStage::addItemToStage(const StageItemParams& params) {
    const Item item = addItem(params);
    items_.push_front(item);
    dispatchStageEvent(StageEvent::Phase::Add, item.get());
}

// An earlier listener may have taken the parameters out, so they are looked up again. They leave
// the buffer only after the item is built; if `newItem` throws, they stay.
void ZMStage::addBuffered(ItemParams params) {
    if (!holds(buffer_, params))
        return;
    addItemToStage(*params);
    removeParamsFromBuffer(params);
}

void ZMStage::removeItem(Node& item) {
    item.removeSelf();
}

// Holding the pointer by value keeps the node alive until the last event is out. During Remove the
// item is still listed and in the group; by DidRemove it is off the list. A second request finds
// nothing and sends no events.
void ZMStage::removeItemFromStage(Item item) {
    if (!holds(items_, item))
        return;
    dispatchStageEvent(StageEvent::Phase::Remove, item.get());
    std::erase(items_, item);
    removeItem(*item);
    dispatchStageEvent(StageEvent::Phase::DidRemove, item.get());
}

void ZMStage::removeItemsFromStage(std::deque<Item> items) {
    for (; !items.empty(); items.pop_back())
        removeItemFromStage(items.back());
}

void ZMStage::removeAllItemsFromStage() {
    removeItemsFromStage(items_);
    items_.clear();
    itemsToRemove_.clear();
    clearBuffer();
}

// With an unscaled group at x = -200, a trigger centred at 500 and 100 wide spans 250 to 350 on
// screen.
Bounds ZMStage::getItemParamsRect(const StageItemParams& params) const {
    return group_.toContent().apply(
        Bounds::around({params.triggerX, params.triggerY}, {params.triggerWidth, params.triggerHeight}));
}

// A configured side is a screen coordinate, not a distance from the edge: with the screen's right
// at 480 the default is 510, while a setting of 600 means 600.
Bounds ZMStage::getInsertFrameAbsolute() const {
    const ZMScreenDimensions& screen = services_.screen;
    return {configuration_.stageOffsetLeft.value_or(screen.screenLeft - kScreenMargin),
            configuration_.stageOffsetTop.value_or(screen.screenTop - kScreenMargin),
            configuration_.stageOffsetRight.value_or(screen.screenRight + kScreenMargin),
            configuration_.stageOffsetBottom.value_or(screen.screenBottom + kScreenMargin)};
}

Bounds ZMStage::getRemoveFrameAbsolute() const {
    const Bounds insert = getInsertFrameAbsolute();
    return {configuration_.stageExitOffsetLeft.value_or(insert.xMin),
            configuration_.stageExitOffsetTop.value_or(insert.yMin),
            configuration_.stageExitOffsetRight.value_or(insert.xMax),
            configuration_.stageExitOffsetBottom.value_or(insert.yMax)};
}

Bounds ZMStage::getInsertFrame() const {
    return group_.toContent().inverted().apply(getInsertFrameAbsolute());
}

Bounds ZMStage::getRemoveFrame() const {
    return group_.toContent().inverted().apply(getRemoveFrameAbsolute());
}

Vec2 ZMStage::getStageOffset() const {
    return group_.contentToLocal({});
}

bool ZMStage::rectIsInFrame(const Bounds& rect) const {
    return rectIntersectsRect(rect, getInsertFrameAbsolute());
}

// Touching either frame keeps an item, so an exit frame smaller than the insert frame cannot
// remove what has only just been added.
bool ZMStage::rectIsOutOfFrame(const Bounds& rect) const {
    return !rectIntersectsRect(rect, getRemoveFrameAbsolute()) && !rectIsInFrame(rect);
}

bool ZMStage::shouldInsertItemWithParams(StageItemParams& params) const {
    if (!rectIsInFrame(getItemParamsRect(params)))
        return false;
    if (!params.triggerTick)
        return true;
    // Only the first sighting is stored: with a `triggerTick` of 3 and a first sighting at tick
    // 10, the item is due from tick 13. Leaving the frame does not restart the count, but the
    // rectangle must be inside again to be built.
    params.startingTick = params.startingTick.value_or(tick_);
    return tick_ - *params.startingTick >= *params.triggerTick;
}

bool ZMStage::shouldRemoveItemParams(const StageItemParams& params) const {
    return params.isRemovable && rectIsOutOfFrame(getItemParamsRect(params));
}

bool ZMStage::shouldRemoveItem(const Node& item) const {
    // An item removed elsewhere counts too, which clears it from the stage's list at the next
    // update.
    return item.isRemoved() || rectIsOutOfFrame(item.contentBounds());
}

void ZMStage::dispatchStageEvent(StageEvent::Phase phase, Node* item) {
    const StageEvent event{phase, this, item};
    listeners_.emit(event);
    services_.engine.events().dispatch(event);
}

} // namespace mw::zm
