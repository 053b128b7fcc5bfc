/*
 * Keeps the contents as children of a private group, so position n is child n - 1 and the last
 * child is the top. Pushes end in pushContentAtIndex, which builds a content from its route and
 * inserts it unstarted; the AndStart variants then start it. Pops end in popContentAtIndex, which
 * stops and removes a content and carries on through marked ones beneath. Since the contents lie
 * in a group of their own, a touch lock added to the outer group stays above contents that are
 * pushed later.
 */
#include "zmlibrary/stage/ZMContentStack.h"

#include "engine/scene/Shapes.h"
#include "zmlibrary/core/ZMRequire.h"
#include "zmlibrary/stage/StageServices.h"
#include "zmlibrary/stage/ZMContents/ZMContentLoading.h"
#include "zmlibrary/stage/ZMContents/ZMDefaultContent.h"

#include <fmt/core.h>

namespace mw::zm {
namespace {

// Lets null through, because pushUnderContentAndStart hands on null when the other content is not
// on the stack.
std::shared_ptr<Content> started(std::shared_ptr<Content> content) {
    if (content)
        content->gameObject_start();
    return content;
}

} // namespace

ZMContentStack::ZMContentStack(const StageServices& services, ContentStackConfig config)
    : ZMGameObject(services, std::move(config.callbacks), std::move(config.notifications)),
      services_(services) {
    addBounds(config);
    stack_ = add<Group>();
}

void ZMContentStack::addBounds(const ContentStackConfig& config) {
    const ZMScreenDimensions& screen = services_.screen;
    const Size size{config.width.value_or(screen.screenWidth + 2 * kMargin),
                    config.height.value_or(screen.screenHeight + 2 * kMargin)};
    const auto bounds = add<Rect>(size);
    // The anchor is a fraction of the size and puts the top left corner kMargin outside the
    // screen's. With screenLeft 0 and a screen 320 wide, the width is 336 and the anchor 8 / 336,
    // so the left edge lies at -8. A configured width changes the divisor too, which keeps that
    // edge in place.
    bounds->setAnchor(config.anchorX.value_or((kMargin - screen.screenLeft) / size.width),
                      config.anchorY.value_or((kMargin - screen.screenTop) / size.height));
    bounds->setVisible(false);
}

Content* ZMContentStack::peekContent(int index) const {
    // For 0, resolve gives the place above the top, which suits a push but not a look, so 0 is
    // handled apart. With three contents, 0 and -1 both give 3, -3 gives 1, and -4 gives 0 and
    // therefore null.
    const int position = index == 0 ? getAmountContents() : resolve(index);
    if (position < 1 || position > getAmountContents())
        return nullptr;
    // The cast relies on stack_ holding nothing but contents, so no other kind of node may be
    // inserted there.
    return static_cast<Content*>(stack_->children()[position - 1].get());
}

std::optional<int> ZMContentStack::getIndexOfContent(const Content& content) const {
    const auto index = stack_->indexOf(content);
    return index ? std::optional(static_cast<int>(*index) + 1) : std::nullopt;
}

std::vector<std::string> ZMContentStack::paths() const {
    std::vector<std::string> paths;
    for (int position = 1; position <= getAmountContents(); ++position)
        paths.push_back(getPathOfContent(*peekContent(position)));
    return paths;
}

std::shared_ptr<Content> ZMContentStack::build(Route route) {
    // A module carried by the route wins over a lookup by path.
    if (const ContentModule module = route.module())
        return module(*this, std::move(route));
    if (const auto module = services_.modules.require<ContentModule>(route.path()))
        return (*module)(*this, std::move(route));
    // The placeholder gets a route of its own and the requested one is dropped, so paths() does
    // not report the path that failed.
    return std::make_shared<ZMDefaultContent>(services_, *this, Route::to<ZMDefaultContent>());
}

std::shared_ptr<Content> ZMContentStack::pushContentAtIndex(int index, Route route) {
    // With three contents, 0 resolves to 4 and appends, while -1 resolves to 3 and lifts the old
    // top to 4. The lower limit of 1 lets -1 work on an empty stack, where it resolves to 0.
    const int position = std::max(resolve(index), 1);
    std::shared_ptr<Content> content = build(std::move(route));
    stack_->insertAt(position - 1, content);
    return content;
}

std::shared_ptr<Content> ZMContentStack::pushContentAndStart(Route route) {
    return started(pushContent(std::move(route)));
}

std::shared_ptr<Content> ZMContentStack::pushUnderContent(const Content& above, Route route) {
    const auto position = getIndexOfContent(above);
    // The new content takes the position of the other one, which moves up by one: under a content
    // at 2, the new one stands at 2 and the other at 3.
    return position ? pushContentAtIndex(*position, std::move(route)) : nullptr;
}

std::shared_ptr<Content> ZMContentStack::pushUnderContentAndStart(const Content& above, Route route) {
    return started(pushUnderContent(above, std::move(route)));
}

void ZMContentStack::pushContentAndStartWithConfigurableLoading(LoadingConfig loading, Route route) {
    // The caller's callback is moved into the closure before the closure replaces it in the
    // configuration, so one callback does both steps in order. The route is copied at the push, as
    // the closure's captures are const.
    loading.callback = [this, callback = std::move(loading.callback), route = std::move(route)] {
        if (callback)
            callback();
        pushContentAndStart(route);
    };
    if (services_.platform.simulator)
        startTimer(0ms, std::move(loading.callback));
    else
        pushContentAndStart(Route::to<ZMContentLoading>(std::move(loading)));
}

std::shared_ptr<Content> ZMContentStack::popContentAtIndex(int index) {
    if (isEmpty()) {
        services_.engine.console().print(
            "WARNING : ZMContentStack : attempting to popContent on an empty contentStack .");
        return nullptr;
    }
    Content* const found = peekContent(index);
    if (!found)
        throw Error(
            fmt::format("WARNING : ZMContentStack : popContentAtIndex : there is no content at index {} .",
                        resolve(index)));

    // Stopping cancels transitions, whose callbacks may pop this content, or push others, before we go on.
    auto content = std::static_pointer_cast<Content>(found->shared_from_this());
    // The shared pointer taken above keeps the content alive after it leaves the group, so it can
    // still be returned.
    content->gameObject_stop();
    content->removeSelf();
    // Each pop looks only at the new top, and the recursion does the rest. From A, B marked, C
    // marked, D, popping D also removes C and B and stops at A; the caller gets D.
    if (const Content* top = peekContent(); top && top->willAutoPop_)
        popContent();
    return content;
}

void ZMContentStack::popAllContents() {
    // The count is read anew each round, since one pop may remove several contents and callbacks
    // may push more.
    while (!isEmpty())
        popContent();
}

void ZMContentStack::popOrStopContent(Content& content) {
    if (&content == peekContent()) {
        popContent();
    } else {
        // The mark comes before the stop, so that if stopping uncovers this content, the pop that
        // does so already sees the mark.
        setWillPopContent(content);
        stopContent(content);
    }
}

void ZMContentStack::onStop() {
    ZMGameObject::onStop();
    popAllContents();
}

} // namespace mw::zm
