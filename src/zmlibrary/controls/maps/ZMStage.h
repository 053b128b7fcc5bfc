/// Fills a moving group with items just before they come into view, and removes them once they have left.
#pragma once

#include "base/Geometry.h"
#include "base/Signal.h"

#include <deque>
#include <optional>

namespace mw {
class Group;
class Node;
} // namespace mw

namespace mw::zm {

class ZMStage;
struct CoreServices;

/// A future item, and the rectangle of the stage group that calls for it.
struct StageItemParams {
    /// The rectangle's centre.
    double triggerX = 0;
    double triggerY = 0;
    double triggerWidth = 0;
    double triggerHeight = 0;
    /// How many updates to wait after the rectangle is first seen in the insert frame.
    std::optional<int> triggerTick;
    /// Lets the stage drop these parameters while the rectangle lies outside both frames.
    bool isRemovable = false;
    std::function<std::shared_ptr<Node>(const StageItemParams&)> newItem;
    /// Written by the stage: the tick at which that wait began.
    std::optional<int> startingTick;
};

/// Goes to the stage's own listeners first, and then out on the event bus.
struct StageEvent {
    enum class Phase { LowBuffer, Add, Remove, DidRemove };

    Phase phase = Phase::LowBuffer;
    ZMStage* target = nullptr;
    /// Null for a low buffer.
    Node* item = nullptr;
};

/// It has no clock of its own: the owner calls `update` whenever the group has moved. The group must
/// outlive it.
class ZMStage {
public:
    using Item = std::shared_ptr<Node>;
    using ItemParams = std::shared_ptr<StageItemParams>;

    struct Configuration {
        bool shouldAddItemOnUpdate = true;
        /// An update that finds fewer parameters than this announces a low buffer.
        std::size_t minimumBufferSize = 0;
        /// For the hook that fills the buffer; the stage does not enforce it.
        std::size_t maximumBufferSize = 20;
        /// The sides of the insert frame, on screen; by default 30 units beyond the screen's.
        std::optional<double> stageOffsetLeft, stageOffsetRight, stageOffsetTop, stageOffsetBottom;
        /// The sides of the exit frame; by default those of the insert frame.
        std::optional<double> stageExitOffsetLeft, stageExitOffsetRight, stageExitOffsetTop,
            stageExitOffsetBottom;
        /// Called when the buffer is low.
        std::function<void(ZMStage&)> addNewItemParamsToBuffer;
        std::function<void(ZMStage&)> onFinish;
    };

    ZMStage(const CoreServices& services, Group& group, Configuration configuration);
    ZMStage(const ZMStage&) = delete;
    ZMStage& operator=(const ZMStage&) = delete;
    virtual ~ZMStage() = default;

    void init() { update(); }
    /// Removes what has left, tops the buffer up, and builds what has come into view in the order it was
    /// buffered. Without a tick the counter advances by one.
    virtual void update(std::optional<int> tick = {});
    /// Removes everything that the stage made.
    void finish();

    /// Also empties the buffer.
    void setConfiguration(Configuration configuration);
    [[nodiscard]] const Configuration& configuration() const { return configuration_; }
    Subscription onStageEvent(std::function<void(const StageEvent&)> listener) {
        return listeners_.connect(std::move(listener));
    }

    [[nodiscard]] Group& group() const { return group_; }
    [[nodiscard]] int tick() const { return tick_; }
    /// Both lists have the newest first.
    [[nodiscard]] const std::deque<Item>& items() const { return items_; }
    [[nodiscard]] const std::deque<ItemParams>& itemParamsBuffer() const { return buffer_; }
    /// The oldest and the newest item, or null.
    [[nodiscard]] Item firstItem() const { return items_.empty() ? nullptr : items_.back(); }
    [[nodiscard]] Item lastItem() const { return items_.empty() ? nullptr : items_.front(); }

    /// Answers the buffered record, by which it can be taken out again.
    ItemParams addParamsToBuffer(StageItemParams params);
    /// What is not in the buffer is ignored. An index counts from 0.
    void removeParamsFromBuffer(ItemParams params) { std::erase(buffer_, params); }
    void removeParamsFromBuffer(std::size_t index);
    void clearBuffer() { buffer_.clear(); }
    void updateBuffer();

    void addItemToStage(const StageItemParams& params);
    void addItemFromBuffer(std::size_t index) { addBuffered(buffer_.at(index)); }
    /// What is not a live item is ignored.
    void removeItemFromStage(Item item);
    /// From the last to the first.
    void removeItemsFromStage(std::deque<Item> items);
    /// Also empties the buffer.
    void removeAllItemsFromStage();
    void removeItemOnUpdate(Item item) { itemsToRemove_.push_back(std::move(item)); }

    /// On screen.
    [[nodiscard]] Bounds getItemParamsRect(const StageItemParams& params) const;
    [[nodiscard]] Bounds getInsertFrameAbsolute() const;
    [[nodiscard]] Bounds getRemoveFrameAbsolute() const;
    /// In the group's coordinates.
    [[nodiscard]] Bounds getInsertFrame() const;
    [[nodiscard]] Bounds getRemoveFrame() const;
    /// The screen's origin in the group's coordinates.
    [[nodiscard]] Vec2 getStageOffset() const;

    /// A shared edge counts as touching.
    [[nodiscard]] bool rectIsInFrame(const Bounds& rect) const;
    [[nodiscard]] bool rectIsOutOfFrame(const Bounds& rect) const;
    /// Begins the wait of parameters that have a `triggerTick`.
    [[nodiscard]] bool shouldInsertItemWithParams(StageItemParams& params) const;
    [[nodiscard]] bool shouldRemoveItemParams(const StageItemParams& params) const;
    [[nodiscard]] bool shouldRemoveItem(const Node& item) const;

protected:
    /// Builds an item and puts it into the group.
    virtual Item addItem(const StageItemParams& params);
    virtual void removeItem(Node& item);

private:
    void addBuffered(ItemParams params);
    void dispatchStageEvent(StageEvent::Phase phase, Node* item = nullptr);

    const CoreServices& services_;
    Group& group_;
    Configuration configuration_;
    Signal<const StageEvent&> listeners_;
    std::deque<Item> items_;
    std::deque<Item> itemsToRemove_;
    std::deque<ItemParams> buffer_;
    int tick_ = 0;
};

} // namespace mw::zm
