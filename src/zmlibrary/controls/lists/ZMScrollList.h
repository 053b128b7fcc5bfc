#pragma once

#include "engine/scene/Group.h"
#include "engine/scene/Shapes.h"
#include "engine/scene/Transitions.h"
#include "zmlibrary/core/util/Layout.h"

namespace mw::zm {

struct CoreServices;

/// A row or column of items that the player drags along its axis.
///
/// It is a carousel, which always comes to rest with one item on its focus point; or, with the focus
/// disabled, it glides on between its borders. Items are built as they near the screen, and are then kept.
/// They are placed by their centres, and indices and sections count from 0. It has no lifecycle.
class ZMScrollList : public Group {
public:
    /// Animates an item and then calls `onComplete`.
    using Animation = std::function<void(Node& item, std::function<void()> onComplete)>;

    static constexpr Milliseconds kFocusTime = 100ms;

    struct Item {
        std::shared_ptr<Node> node;
        /// Within its section.
        int index = 0;
        int section = 0;
    };

    struct FocusEvent {
        enum class Phase { Got, Lost };

        Phase phase = Phase::Got;
        Item target;
    };

    /// On the screen. A list without focus needs both of those that lie along its axis.
    struct Borders {
        std::optional<double> left, right, top, bottom;
    };

    struct Params {
        Axis orientation = Axis::X;
        /// In a list with sections, of those.
        int numItems = 0;
        std::function<std::shared_ptr<Node>(int index, int section)> itemCallback;
        /// The focus point, and the centre of the mask; both are needed.
        std::optional<double> centerX, centerY;
        /// Must name an item. A lazy list builds none of those far before it.
        int initialFocus = 0;
        bool disableFocus = false;
        bool disableLazy = false;
        std::string scrollMaskFile;
        /// The gap before every item.
        double xOffset = 0;
        double yOffset = 0;
        Borders border;

        /// A list has sections when it is not lazy and is given both of these.
        std::function<std::shared_ptr<Node>(int section)> sectionHeaderCallback;
        std::function<int(int section)> sectionSizeCallback;
        /// Shifts a header along the axis, into the gap that `headerNextOffSet` leaves after it.
        double headerPreviousOffSet = 0;
        double headerNextOffSet = 0;

        std::function<void(const FocusEvent&)> onFocus;
    };

    /// Where, and how, an item comes or goes.
    struct Change {
        int index = 0;
        int section = 0;
        bool animated = false;
        /// In place of growing from nothing or shrinking to it.
        Animation animation;
    };

    /// A touch that ends without having dragged the list is handed to the item or header under it.
    ZMScrollList(const CoreServices& services, Params params);

    /// The same, whatever the orientation in `params`.
    [[nodiscard]] static std::shared_ptr<ZMScrollList> newHorizontalScrollList(const CoreServices& services,
                                                                               Params params);
    [[nodiscard]] static std::shared_ptr<ZMScrollList> newVerticalScrollList(const CoreServices& services,
                                                                             Params params);

    /// `number` counts over all items, built or not; one that names none is an error. The item that already
    /// has the focus is left where it is.
    void focusOnItem(int number, Milliseconds time = {});
    void focusOnItem(const Node& item, Milliseconds time = {});
    /// Null while there is none, as during a drag.
    [[nodiscard]] Node* getFocusedItem() const { return focusedItem_.lock().get(); }
    /// Of the built items, the place of the one nearest to the focus point; the later one on a tie.
    [[nodiscard]] std::optional<std::size_t> getClosestItem() const;
    void lockOnClosestItem();

    /// Both renumber the rest of the section. A carousel jumps to a new item.
    void addItemToList(std::shared_ptr<Node> item, const Change& change);
    void removeItemFromList(const Change& change);
    /// Those that are built, in their order.
    [[nodiscard]] std::vector<Item> getItems() const;
    /// Whether some items are still to be built.
    [[nodiscard]] bool isLazy() const { return firstLoaded_ > 0 || endLoaded_ < params_.numItems; }

    /// Each moves the items against those of its two borders that are set.
    void alignWithMinBorder();
    void alignWithMaxBorder();

    // These three are for a list without focus. Distances and speeds lie along the axis.

    /// Moves as far as the borders allow.
    void moveGroup(double distance);
    /// In units a frame.
    void startMovementWithSpeed(double speed);
    void stopMovementWithSpeed() { glide_.reset(); }

    /// What moves.
    [[nodiscard]] Group& itemsGroup() const { return *itemsGroup_; }

protected:
    void finalize() override;

private:
    /// An item or a header, with the place where it belongs once every transition is over.
    struct Slot : Item {
        /// Where its room begins, and how far that reaches.
        double start = 0;
        double room = 0;
        /// From the start to its centre.
        double lead = 0;
        double length = 0;
        Transition sliding;

        [[nodiscard]] double center() const { return start + lead; }
    };

    struct Range {
        double min = 0;
        double max = 0;
    };

    struct Drag {
        TouchEvent first;
        Vec2 last;
        bool moved = false;
    };

    [[nodiscard]] double along(Vec2 point) const {
        return params_.orientation == Axis::X ? point.x : point.y;
    }
    [[nodiscard]] Range along(const Bounds& bounds) const;
    [[nodiscard]] Vec2 onAxis(double distance) const;
    [[nodiscard]] std::optional<double> minBorder() const;
    [[nodiscard]] std::optional<double> maxBorder() const;
    /// What the items and headers cover on the screen.
    [[nodiscard]] Bounds extent() const { return hitArea_->contentBounds(); }

    void fill();
    void appendHeader(int section);
    [[nodiscard]] Slot slotFor(Item item, double start);
    void insertSlot(std::size_t place, Slot slot);
    void append(Item item);
    void loadNext();
    void loadPrevious();
    void lazyLoad(double movement);
    void shiftAfter(std::size_t place, int section, double distance, bool animated);
    void fitHitArea();
    void finishRemoval(const Node& item, bool animated);

    [[nodiscard]] std::optional<std::size_t> placeOf(const Node* item) const;
    void focusAt(std::size_t place, Milliseconds time);
    void loseFocus();
    [[nodiscard]] Vec2 keptWithinBorders(Vec2 position) const;

    bool touch(const TouchEvent& event);
    void follow(Vec2 point);
    void release(const Drag& drag, const TouchEvent& event);
    void handOverTap(const TouchEvent& event) const;

    const CoreServices& services_;
    Params params_;
    std::shared_ptr<Group> itemsGroup_ = add<Group>();
    std::shared_ptr<Group> headerGroup_ = itemsGroup_->add<Group>();
    std::shared_ptr<Rect> hitArea_ = itemsGroup_->add<Rect>(Size{});
    std::vector<Slot> items_;
    std::vector<Slot> headers_;
    /// Where the room of the next item to be appended begins.
    double end_ = 0;
    /// Of the broadest item or header, across the axis.
    double breadth_ = 0;
    /// The numbers that `itemCallback` has been asked for, the second one excluded.
    int firstLoaded_ = 0;
    int endLoaded_ = 0;

    std::weak_ptr<Node> focusedItem_;
    std::weak_ptr<Node> lastFocus_;
    std::optional<Drag> drag_;
    Transition focusing_;
    Subscription glide_;
};

} // namespace mw::zm
