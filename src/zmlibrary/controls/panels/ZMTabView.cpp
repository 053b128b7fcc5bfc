/*
 * Lays out a strip of two-state buttons and swaps the content shown beside them. A tap runs the
 * release action made in newTab, which calls setContentIndex; that asks the content callback for a
 * node, marks the matching button and hands the node to insertTabViewContent, which removes the
 * old content before placing the new. The current content is held weakly, since the content view
 * is its parent.
 */
#include "zmlibrary/controls/panels/ZMTabView.h"

#include "zmlibrary/stage/ZMAudio.h"
#include "zmlibrary/style/StyleServices.h"
#include "zmlibrary/style/ZMStyle.h"

namespace mw::zm {
namespace {

void anchorTopLeft(Node& node) {
    node.setAnchor(0, 0);
    if (Group* group = node.asGroup())
        group->setAnchorChildren(true);
}

} // namespace

ZMTabView::ZMTabView(const StyleServices& services, Params params)
    : contentCallback_(std::move(params.contentCallback)), callbacks_(std::move(params.callbacks)),
      ignoreReferencePoint_(params.ignoreReferencePoint),
      contentView_(addArea(services, params.contentViewParams)) {
    // Added after the content view, so without a zIndex the buttons land above it.
    const auto buttonView = addArea(services, params.buttonViewParams);
    Vec2 position;
    for (int index = 0; index < std::ssize(params.buttons); ++index) {
        const auto button = buttonView->insert(newTab(services, params.buttons[index], index));
        button->setState(index == params.initialContentIndex);
        anchorTopLeft(*button);
        button->setPosition(position);
        // Tabs 100 wide with an offset of {5, 0} along X stand at 0, 105 and 210.
        position += params.buttonOffset;
        position += params.orientation == Axis::X ? Vec2{button->width(), 0} : Vec2{0, button->height()};
        buttons_.push_back(button);
    }
    // Comes last because it marks a button and may call onInsert, which should find the row
    // complete.
    setContentIndex(params.initialContentIndex);
}

void ZMTabView::setContentIndex(int index) {
    // The callback is asked before anything changes, so a null answer keeps both the content and
    // the looks of the tabs.
    if (const auto content = contentCallback_ ? contentCallback_(index) : nullptr) {
        deselectAllButtons(index);
        insertTabViewContent(content);
    }
}

void ZMTabView::insertTabViewContent(const std::shared_ptr<Node>& content) {
    // Inserting the content that is already shown does nothing and calls no listener.
    if (content.get() == getContent())
        return;
    removeTabViewContent();
    contentView_->insert(content);
    if (!ignoreReferencePoint_)
        anchorTopLeft(*content);
    content->setPosition({});
    // Recorded before the listener runs, so getContent answers the new content inside onInsert.
    content_ = weakNode(*content);
    if (callbacks_.onInsert)
        callbacks_.onInsert(*this, *content);
}

void ZMTabView::removeTabViewContent() {
    Node* const content = getContent();
    if (!content)
        return;
    if (callbacks_.onRemove)
        callbacks_.onRemove(*this, *content);
    content->removeSelf();
}

void ZMTabView::deselectAllButtons(std::optional<int> selectedIndex) {
    for (int index = 0; index < std::ssize(buttons_); ++index) {
        // An empty selectedIndex equals no index, so all the buttons are deselected. The same
        // happens for an index outside the row.
        buttons_[index]->setState(index == selectedIndex);
        if (index == selectedIndex)
            buttons_[index]->toFront();
    }
}

std::shared_ptr<Group> ZMTabView::addArea(const StyleServices& services, const Area& area) {
    auto view = std::make_shared<Group>();
    view->setPosition(area.x, area.y);
    if (area.backgroundImage)
        anchorTopLeft(*view->insert(services.style.newImage(*area.backgroundImage)));
    insertAt(area.zIndex.value_or(numChildren()), view);
    return view;
}

std::shared_ptr<ZMStateButton> ZMTabView::newTab(const StyleServices& services, const Tab& tab, int index) {
    ButtonParams normal = tab.defaultParams;
    ButtonParams selected = tab.selectedParams;
    normal.style = tab.defaultStyle;
    selected.style = tab.selectedStyle;
    normal.label = selected.label = tab.label;
    // Replaces any release action in the tab's defaultParams. The sound plays before the content
    // is asked for, so it is heard even when the callback answers null.
    normal.onRelease = [this, &audio = services.audio, sound = tab.sound, index] {
        if (!sound.empty())
            audio.playSound(sound);
        setContentIndex(index);
    };
    return newStateButton(services, {.states = {{normal, false}, {selected, true}}});
}

} // namespace mw::zm
