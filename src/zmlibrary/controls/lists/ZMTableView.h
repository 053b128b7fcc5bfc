#pragma once

#include "base/Color.h"
#include "engine/scene/Group.h"
#include "engine/scene/Transitions.h"

#include <deque>

namespace mw::zm {

struct CoreServices;

/// A column of equal rows down the screen. Only a screenful of row objects exists, and they are given other
/// items as the list scrolls. It is not clipped: bars are meant to cover the space above and below it.
class ZMTableView : public Group {
public:
    struct Item {
        std::string text;
        std::string category;
    };

    struct Params {
        /// The callbacks know an item by its index in here, from 0.
        std::vector<Item> data;
        /// Image files behind a row, as it is and highlighted.
        std::string defaultImage;
        std::string overImage;
        double bgWidth = 0;
        double bgHeight = 0;
        /// Shifts those images.
        double offsetX = 0;
        std::optional<Color> backgroundColor;
        /// Makes what a row shows, from its top left corner; by default the item's text.
        std::function<std::shared_ptr<Node>(const Item&, std::size_t index)> callback;
        /// Hears a tap on a row, and answers whether it claims the touch.
        std::function<bool(const TouchEvent&, std::size_t index)> onRelease;

        /// The space above and below the list.
        double top = 20;
        double bottom = 48;
        double rowSize = 60;

        /// Groups the items by category, each under a header that sticks to the top.
        bool cat = false;
        /// The categories that come first; the others follow as they appear in the data.
        std::vector<std::string> order;
    };

    ZMTableView(const CoreServices& services, Params params);

    /// `y` is 0 at the top and negative further down, and is kept within the list.
    void scrollTo(double y = 0, Milliseconds time = 400ms);
    /// From now on the row that was tapped last stays highlighted.
    void enableSelected() { keepsSelection_ = true; }
    /// Stops the list and removes all that it shows.
    void cleanUp();

    [[nodiscard]] double offset() const { return listItems_->y(); }
    [[nodiscard]] double viewSize() const { return viewSize_; }
    /// The items that have a row object, from the top.
    [[nodiscard]] std::vector<std::size_t> renderedItems() const;
    [[nodiscard]] std::optional<std::size_t> highlightedItem() const { return highlighted_; }

protected:
    void finalize() override;

private:
    class Row;

    struct Entry {
        std::size_t item = 0;
        double yInit = 0;
    };

    struct Header {
        std::string category;
        double yInit = 0;
        /// Only while it is in view.
        std::shared_ptr<Node> node;
    };

    struct Drag {
        const Row* row = nullptr;
        TouchEvent began;
        double lastY = 0;
        bool awaitsHighlight = true;
        /// The offset at the last frame.
        double sampledOffset = 0;
    };

    void layOutEntries();
    void createRender();
    void render(Row& row, std::size_t entry);
    void setOffset(double y);
    void updateRender();
    void moveCat();
    [[nodiscard]] std::shared_ptr<Node> newHeader(const std::string& category) const;
    [[nodiscard]] bool showsFirstEntry() const { return firstEntry_ == 0; }
    [[nodiscard]] bool showsLastEntry() const { return firstEntry_ + rows_.size() == entries_.size(); }
    /// The offset at which the end of the list meets the bottom of the view.
    [[nodiscard]] double endOffset() const { return std::min(0.0, std::ceil(viewSize_ - length_)); }

    bool newListItemHandler(Row& row, const TouchEvent& event);
    void grab(Row& row, const TouchEvent& event);
    void follow(const TouchEvent& event);
    bool release(const Row& row, const TouchEvent& event);
    void trackVelocity(Milliseconds now);
    void scrollList();
    void halt();
    void highlight(std::optional<std::size_t> item);

    const CoreServices& services_;
    Params params_;
    double viewSize_;
    /// Of all rows and headers together.
    double length_ = 0;
    std::vector<Entry> entries_;
    std::vector<Header> headers_;
    std::shared_ptr<Group> listItems_ = add<Group>();
    std::shared_ptr<Group> headerItems_ = add<Group>();
    /// From the top; they show the entries from `firstEntry_` on.
    std::deque<std::shared_ptr<Row>> rows_;
    std::size_t firstEntry_ = 0;

    std::optional<std::size_t> highlighted_;
    bool keepsSelection_ = false;
    std::optional<Drag> drag_;
    /// Units a millisecond.
    double velocity_ = 0;
    /// Follows the finger, or the momentum after it.
    Subscription frames_;
    Transition tween_;
};

} // namespace mw::zm
