/*
 * Ties a content to its stack, whose services it shares; `finish` has the stack pop or stop it
 * before running any callback.
 */
#include "zmlibrary/stage/Content.h"

#include "zmlibrary/stage/StageServices.h"
#include "zmlibrary/stage/ZMContentStack.h"

namespace mw::zm {

Content::Content(ZMContentStack& stack, Route route)
    : ZMGameObject(stack.services()), contentStack_(stack), route_(std::move(route)) {}

void Content::finish(std::function<void()> callback, bool) {
    contentStack_.popOrStopContent(*this);
    if (callback)
        callback();
}

} // namespace mw::zm
