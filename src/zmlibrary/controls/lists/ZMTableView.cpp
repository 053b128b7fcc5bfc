#include "zmlibrary/controls/lists/ZMTableView.h"

#include "engine/input/Input.h"
#include "engine/render/Textures.h"
#include "engine/scene/Image.h"
#include "engine/scene/Shapes.h"
#include "engine/scene/SystemText.h"
#include "engine/system/EventBus.h"
#include "zmlibrary/core/CoreServices.h"

namespace mw::zm {
namespace {

constexpr double kTextMargin = 20;
constexpr double kTextY = 24;
constexpr double kFontSize = 16;
constexpr double kHeaderHeight = 24;
constexpr double kHeaderFontSize = 14;
constexpr Color kHeaderColor = Color::gray(0.35);

/// Row objects beyond those that fill the view.
constexpr std::size_t kSpareRows = 2;
constexpr double kTapSlop = 10;
constexpr Milliseconds kHighlightDelay = 100ms;
constexpr double kFriction = 0.9;
constexpr double kLeastVelocity = 0.01;
constexpr Milliseconds kSettleTime = 400ms;

std::shared_ptr<Node> newLabel(Fonts& fonts, const std::string& text, double fontSize, double y) {
    const auto label = std::make_shared<SystemText>(
        fonts, text, SystemTextStyle{.font = std::string(kSystemFontBold), .fontSize = fontSize});
    label->setPosition(std::trunc(label->width() / 2) + kTextMargin, y);
    return label;
}

} // namespace

class ZMTableView::Row : public Group {
public:
    Row(Textures& textures, const Params& params)
        : default_(addImage(textures, params, params.defaultImage)),
          over_(addImage(textures, params, params.overImage)) {}

    [[nodiscard]] std::size_t item() const { return item_; }

    void show(std::size_t item, std::shared_ptr<Node> content) {
        if (content_)
            content_->removeSelf();
        item_ = item;
        content_ = insert(std::move(content));
    }

    void addBackdrop(const Color& color) {
        const Bounds covered = box().value_or(Bounds{});
        const auto backdrop = add<Rect>(Bounds::at({covered.xMin, 0}, covered.size()));
        backdrop->setFillColor(color);
        backdrop->toBack();
    }

    void setHighlighted(bool highlighted) {
        if (!over_)
            return;
        over_->setVisible(highlighted);
        if (default_)
            default_->setVisible(!highlighted);
    }

private:
    std::shared_ptr<Image> addImage(Textures& textures, const Params& params, const std::string& file) {
        if (file.empty())
            return nullptr;
        auto image = add<Image>(*textures.load(file), Size{params.bgWidth, params.bgHeight});
        image->setPosition(params.bgWidth / 2 + params.offsetX, params.bgHeight / 2);
        return image;
    }

    std::shared_ptr<Image> default_;
    std::shared_ptr<Image> over_;
    std::shared_ptr<Node> content_;
    std::size_t item_ = 0;
};

ZMTableView::ZMTableView(const CoreServices& services, Params params)
    : services_(services), params_(std::move(params)),
      viewSize_(services.screen.screenHeight - params_.top - params_.bottom) {
    if (!(params_.rowSize > 0))
        throw Error("ERROR : ZMTableView : newList - rowSize must be above 0");
    if (!params_.callback)
        params_.callback = [&fonts = services.engine.fonts()](const Item& item, std::size_t) {
            return newLabel(fonts, item.text, kFontSize, kTextY);
        };
    setY(params_.top);
    layOutEntries();
    createRender();
    moveCat();
}

void ZMTableView::scrollTo(double y, Milliseconds time) {
    halt();
    const AnimatedProperty position{.get = [this] { return offset(); },
                                    .set = [this](double value) { setOffset(value); },
                                    .to = std::clamp(y, endOffset(), 0.0)};
    tween_ = services_.engine.transitions().to(
        *listItems_, {.time = time, .properties = {position}, .easing = easing::outQuad});
}

void ZMTableView::cleanUp() {
    halt();
    removeAll();
    rows_.clear();
    entries_.clear();
    headers_.clear();
}

std::vector<std::size_t> ZMTableView::renderedItems() const {
    std::vector<std::size_t> items;
    for (const auto& row : rows_)
        items.push_back(row->item());
    return items;
}

void ZMTableView::finalize() {
    halt();
    Group::finalize();
}

// Rows and headers

void ZMTableView::layOutEntries() {
    std::vector<std::string> order = params_.cat ? params_.order : std::vector<std::string>();
    std::map<std::string, std::vector<std::size_t>> members;
    for (std::size_t index = 0; index < params_.data.size(); ++index) {
        const std::string category = params_.cat ? params_.data[index].category : "";
        if (!members.contains(category) && std::ranges::count(order, category) == 0)
            order.push_back(category);
        members[category].push_back(index);
    }

    for (const std::string& category : order) {
        if (params_.cat)
            headers_.push_back({category, std::exchange(length_, length_ + kHeaderHeight)});
        for (const std::size_t index : members[category])
            entries_.push_back({index, std::exchange(length_, length_ + params_.rowSize)});
    }
}

void ZMTableView::createRender() {
    const auto filling = static_cast<std::size_t>(std::ceil(std::max(viewSize_, 0.0) / params_.rowSize));
    for (std::size_t entry = 0; entry < std::min(filling + kSpareRows, entries_.size()); ++entry) {
        Row& row = *rows_.emplace_back(listItems_->add<Row>(services_.engine.textures(), params_));
        render(row, entry);
        if (params_.backgroundColor)
            row.addBackdrop(*params_.backgroundColor);
        row.onTouch([this, &row](const TouchEvent& event) { return newListItemHandler(row, event); })
            .detach();
    }
}

void ZMTableView::render(Row& row, std::size_t entry) {
    const auto [item, yInit] = entries_[entry];
    row.setY(yInit);
    row.show(item, params_.callback(params_.data[item], item));
    row.setHighlighted(item == highlighted_);
}

void ZMTableView::setOffset(double y) {
    listItems_->setY(y);
    headerItems_->setY(y);
    updateRender();
    moveCat();
}

void ZMTableView::updateRender() {
    const std::size_t count = rows_.size();
    if (count == entries_.size())
        return;
    // The window is found first, so that a long jump builds none of the rows that it passes.
    std::size_t first = firstEntry_;
    const auto bottomOf = [this](std::size_t entry) { return entries_[entry].yInit + params_.rowSize; };
    while (first + count < entries_.size() && bottomOf(first + count - kSpareRows) < viewSize_ - offset())
        ++first;
    while (first > 0 && entries_[first].yInit > -offset())
        --first;

    const std::size_t old = std::exchange(firstEntry_, first);
    for (std::size_t entry = std::max(old + count, first); entry < first + count; ++entry) {
        std::rotate(rows_.begin(), rows_.begin() + 1, rows_.end());
        rows_.back()->toFront();
        render(*rows_.back(), entry);
    }
    for (std::size_t entry = std::min(old, first + count); entry > first; --entry) {
        std::rotate(rows_.begin(), rows_.end() - 1, rows_.end());
        rows_.front()->toBack();
        render(*rows_.front(), entry - 1);
    }
}

void ZMTableView::moveCat() {
    const double top = -offset();
    for (std::size_t index = 0; index < headers_.size(); ++index) {
        Header& header = headers_[index];
        const double nextY = index + 1 < headers_.size() ? headers_[index + 1].yInit : length_;
        const double y = std::min(std::max(header.yInit, top), nextY - kHeaderHeight);
        const bool inView = y + kHeaderHeight > top - params_.top && y < top + viewSize_ + params_.bottom;
        if (inView && !header.node)
            header.node = headerItems_->insert(newHeader(header.category));
        else if (!inView && header.node)
            std::exchange(header.node, nullptr)->removeSelf();
        if (header.node)
            header.node->setY(y);
    }
}

std::shared_ptr<Node> ZMTableView::newHeader(const std::string& category) const {
    const auto header = std::make_shared<Group>();
    const ZMScreenDimensions& screen = services_.screen;
    const Bounds bar = params_.bgWidth > 0
                           ? Bounds::at({params_.offsetX, 0}, {params_.bgWidth, kHeaderHeight})
                           : Bounds{screen.screenLeft, 0, screen.screenRight, kHeaderHeight};
    header->add<Rect>(bar)->setFillColor(kHeaderColor);
    header->insert(newLabel(services_.engine.fonts(), category, kHeaderFontSize, kHeaderHeight / 2));
    header->swallowInput();
    return header;
}

// Touches and momentum

bool ZMTableView::newListItemHandler(Row& row, const TouchEvent& event) {
    if (event.phase == TouchEvent::Phase::Began)
        grab(row, event);
    else if (!drag_ || drag_->row != &row || drag_->began.id != event.id)
        return true;
    else if (event.isOver())
        return release(row, event);
    else
        follow(event);
    return true;
}

void ZMTableView::grab(Row& row, const TouchEvent& event) {
    halt();
    services_.engine.input().setFocus(row, event.id);
    drag_ = {.row = &row, .began = event, .lastY = event.position.y, .sampledOffset = offset()};
    frames_ = services_.engine.events().listen<FrameEvent>(
        [this](const FrameEvent& frame) { trackVelocity(frame.time); });
}

void ZMTableView::follow(const TouchEvent& event) {
    drag_->awaitsHighlight = false;
    if (!keepsSelection_)
        highlight({});
    const double delta = event.position.y - std::exchange(drag_->lastY, event.position.y);
    const bool resists =
        (showsFirstEntry() && offset() > params_.top) || (showsLastEntry() && offset() < params_.bottom);
    setOffset(offset() + (resists ? delta / 2 : delta));
}

bool ZMTableView::release(const Row& row, const TouchEvent& event) {
    const bool isTap = event.phase == TouchEvent::Phase::Ended &&
                       row.contentBounds().contains(event.position) &&
                       std::abs(event.position.y - drag_->began.position.y) < kTapSlop;
    drag_.reset();
    frames_ = services_.engine.events().listen<FrameEvent>([this](const FrameEvent&) { scrollList(); });
    if (!keepsSelection_)
        highlight({});
    else if (isTap)
        highlight(row.item());
    return isTap && params_.onRelease ? params_.onRelease(event, row.item()) : true;
}

void ZMTableView::trackVelocity(Milliseconds now) {
    velocity_ = (offset() - std::exchange(drag_->sampledOffset, offset())) / kFrameTime.count();
    if (drag_->awaitsHighlight && now - drag_->began.time > kHighlightDelay) {
        drag_->awaitsHighlight = false;
        highlight(drag_->row->item());
    }
}

void ZMTableView::scrollList() {
    if (std::abs(velocity_) < kLeastVelocity) {
        velocity_ = 0;
        frames_.reset();
    }
    velocity_ *= kFriction;
    setOffset(std::floor(offset() + velocity_ * kFrameTime.count()));

    // A long list may rest up to half a row past its end.
    const double slack = length_ > viewSize_ ? params_.rowSize / 2 : 0;
    if (offset() > 0 || offset() < endOffset() - slack)
        scrollTo(offset(), kSettleTime);
}

void ZMTableView::halt() {
    velocity_ = 0;
    drag_.reset();
    frames_.reset();
    tween_.cancel();
}

void ZMTableView::highlight(std::optional<std::size_t> item) {
    highlighted_ = item;
    for (const auto& row : rows_)
        row->setHighlighted(row->item() == item);
}

} // namespace mw::zm
