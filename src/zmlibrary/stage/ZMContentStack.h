/// The screen manager: contents lie on a stack, the top one drawn last.
#pragma once

#include "zmlibrary/stage/Content.h"
#include "zmlibrary/stage/LoadingConfig.h"

namespace mw::zm {

struct StageServices;

struct ContentStackConfig {
    GameObjectCallbacks callbacks{};
    GameObjectNotifications notifications{};
    /// The area that a local touch lock on the stack covers; by default a little more than the screen.
    std::optional<double> width{};
    std::optional<double> height{};
    std::optional<double> anchorX{};
    std::optional<double> anchorY{};
};

/// Make one with `stage.add<ZMContentStack>(services)` and start it. Stopping it pops every content; pausing
/// it does not reach them. A touch lock on the stack lies above all its contents.
///
/// Positions count from 1 at the bottom, or downwards from -1 at the top. For a push, 0 is a new top and -1
/// directly beneath the top; otherwise 0 is the top too.
class ZMContentStack : public Group, public ZMGameObject {
public:
    /// How far a stack's bounds, and the locks of the library's contents, reach beyond the screen.
    static constexpr double kMargin = 8;

    explicit ZMContentStack(const StageServices& services, ContentStackConfig config = {});

    [[nodiscard]] const StageServices& services() const { return services_; }

    [[nodiscard]] int getAmountContents() const { return static_cast<int>(stack_->numChildren()); }
    [[nodiscard]] bool isEmpty() const { return getAmountContents() == 0; }
    /// Null when no content stands there.
    [[nodiscard]] Content* peekContent(int index = 0) const;
    [[nodiscard]] std::optional<int> getIndexOfContent(const Content& content) const;
    /// Empty for a content that was pushed as a module.
    [[nodiscard]] const std::string& getPathOfContent(const Content& content) const {
        return content.route().path();
    }
    /// Bottom to top.
    [[nodiscard]] std::vector<std::string> paths() const;

    /// A path that names no content gives the placeholder. A plain push does not start the content.
    std::shared_ptr<Content> pushContentAtIndex(int index, Route route);
    std::shared_ptr<Content> pushContent(Route route) { return pushContentAtIndex(0, std::move(route)); }
    std::shared_ptr<Content> pushContentAndStart(Route route);
    /// Null, with nothing pushed, when `above` is not on this stack.
    std::shared_ptr<Content> pushUnderContent(const Content& above, Route route);
    std::shared_ptr<Content> pushUnderContentAndStart(const Content& above, Route route);

    /// Shows the loading content first, or in the simulator only waits a tick. Then it calls the
    /// configuration's callback, and builds and starts the content.
    void pushContentAndStartWithLoading(Route route) {
        pushContentAndStartWithConfigurableLoading({}, std::move(route));
    }
    void pushContentAndStartWithConfigurableLoading(LoadingConfig loading, Route route);

    /// Stops and removes a content, and then every marked content that comes to the top. An empty stack gives
    /// a warning and null; otherwise a position without a content is an error.
    std::shared_ptr<Content> popContentAtIndex(int index);
    std::shared_ptr<Content> popContent() { return popContentAtIndex(-1); }
    void popAllContents();

    /// Pops the top content. A covered one is stopped and marked, and stays on show until it is uncovered.
    /// Harmless for a content that is leaving or has left.
    void popOrStopContent(Content& content);
    void stopContent(Content& content) { content.gameObject_stop(); }
    void setWillPopContent(Content& content) { content.willAutoPop_ = true; }

protected:
    /// An override must call it.
    void onStop() override;

private:
    [[nodiscard]] int resolve(int index) const { return index < 1 ? index + getAmountContents() + 1 : index; }
    [[nodiscard]] std::shared_ptr<Content> build(Route route);
    void addBounds(const ContentStackConfig& config);

    const StageServices& services_;
    std::shared_ptr<Group> stack_;
};

} // namespace mw::zm
