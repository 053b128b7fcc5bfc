/*
 * Draws a labelled square that starts hidden, fades in when started and fades out when touched or
 * finished. Both fades go through fadeTo, which locks the whole stack until the transition
 * completes or is cancelled. The base class's finish runs only after the fade out has ended.
 */
#include "zmlibrary/stage/ZMContents/ZMDefaultContent.h"

#include "engine/scene/Shapes.h"
#include "engine/scene/SystemText.h"
#include "zmlibrary/stage/StageServices.h"
#include "zmlibrary/stage/ZMContentStack.h"

namespace mw::zm {
namespace {

constexpr Size kMarkerSize{100, 100};
constexpr Color kMarkerColor{0.75, 0.25, 1, 0.75};
constexpr double kLabelSize = 10;
constexpr std::string_view kFade = "fade";

} // namespace

ZMDefaultContent::ZMDefaultContent(const StageServices& services, ZMContentStack& stack, Route route)
    : Content(stack, std::move(route)) {
    const Vec2 center = services.screen.center();
    add<Rect>(Bounds::around(center, kMarkerSize))->setFillColor(kMarkerColor);
    const SystemTextStyle label{
        .font = "Helvetica", .fontSize = kLabelSize, .width = kMarkerSize.width, .align = Align::Center};
    add<SystemText>(services.engine.fonts(), "ContentStack\nDefault Content", label)->setPosition(center);
    setVisible(false);
    setAlpha(0);
}

void ZMDefaultContent::onStart() {
    setVisible(true);
    fadeTo(1, [] {});
    touches_ = onTouch([this](const TouchEvent& event) {
        // Only the beginning of a touch dismisses the marker, but every phase is reported as
        // handled.
        if (event.phase == TouchEvent::Phase::Began)
            finish();
        return true;
    });
}

void ZMDefaultContent::finish(std::function<void()> callback, bool) {
    // Dropping the listener first keeps a further touch from starting a second finish during the
    // fade.
    touches_.reset();
    fadeTo(0, [this, callback = std::move(callback)] {
        setVisible(false);
        // The qualified call reaches the base class; a plain finish would come back here and fade
        // again.
        Content::finish(callback);
    });
}

void ZMDefaultContent::fadeTo(double alpha, const std::function<void()>& then) {
    const auto done = [this, then] {
        ZMTouchLocker::unlockTouch(contentStack());
        then();
    };
    // One closure serves both endings, so a cancelled fade cannot leave the stack locked. The lock
    // follows the transition because, if starting it cuts an earlier fade short, that fade's
    // unlock would otherwise lift the new lock.
    transitionTo(*this, {.alpha = alpha, .onComplete = done, .onCancel = done}, kFade);
    contentStack().services().touchLocker.lockGlobalTouch(contentStack(), ZMContentStack::kMargin);
}

} // namespace mw::zm
