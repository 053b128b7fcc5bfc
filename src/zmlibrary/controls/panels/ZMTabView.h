#pragma once

#include "zmlibrary/controls/buttons/StyledButtons.h"
#include "zmlibrary/core/util/Layout.h"

namespace mw::zm {

/// A row or column of tabs, and an area that shows the content of one of them. Indices count from 0.
class ZMTabView : public Group {
public:
    /// Asked whenever a tab is chosen. A content that has been replaced is removed for good, so it answers a
    /// new one; or null, to leave everything as it is.
    using ContentCallback = std::function<std::shared_ptr<Node>(int index)>;
    using Listener = std::function<void(ZMTabView&, Node& content)>;

    struct Tab {
        std::string label;
        StyleRef<ButtonStyle> defaultStyle;
        StyleRef<ButtonStyle> selectedStyle;
        /// Played on a tap.
        std::string sound;
        /// The rest of each look. Of the release actions only that of the selected look is kept.
        ButtonParams defaultParams;
        ButtonParams selectedParams;
    };

    struct Area {
        /// Of the top left corner.
        double x = 0;
        double y = 0;
        /// Its place among the tab view's children, 0 being the bottom; the buttons lie above when absent.
        std::optional<std::size_t> zIndex;
        std::optional<ImageParams> backgroundImage;
    };

    struct Callbacks {
        Listener onInsert;
        /// Called while the content is still there.
        Listener onRemove;
    };

    struct Params {
        Area buttonViewParams;
        Area contentViewParams;
        /// Along which the tabs follow each other.
        Axis orientation = Axis::X;
        int initialContentIndex = 0;
        std::vector<Tab> buttons;
        /// The gap between two tabs.
        Vec2 buttonOffset;
        ContentCallback contentCallback;
        Callbacks callbacks;
        /// A content keeps its own anchor, instead of being placed by its top left corner.
        bool ignoreReferencePoint = false;
    };

    ZMTabView(const StyleServices& services, Params params);

    void setContentIndex(int index);
    /// Null when there is none.
    [[nodiscard]] Node* getContent() const { return content_.lock().get(); }
    void insertTabViewContent(const std::shared_ptr<Node>& content);
    void removeTabViewContent();

    /// These change the looks of the tabs and nothing else.
    void selectButton(int index) { deselectAllButtons(index); }
    void deselectAllButtons(std::optional<int> selectedIndex = {});
    [[nodiscard]] const std::vector<std::shared_ptr<ZMStateButton>>& buttons() const { return buttons_; }

private:
    std::shared_ptr<Group> addArea(const StyleServices& services, const Area& area);
    [[nodiscard]] std::shared_ptr<ZMStateButton> newTab(const StyleServices& services, const Tab& tab,
                                                        int index);

    ContentCallback contentCallback_;
    Callbacks callbacks_;
    bool ignoreReferencePoint_;
    std::shared_ptr<Group> contentView_;
    std::vector<std::shared_ptr<ZMStateButton>> buttons_;
    std::weak_ptr<Node> content_;
};

} // namespace mw::zm
