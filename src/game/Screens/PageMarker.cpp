/*
 * Keeps a row of dots in step with a page scroller by asking it for its focused index on every
 * frame. When the index differs from the last one seen, a sound plays and the lit images fade to
 * match. A touched dot merely tells the controller where to go; its light follows through the same
 * poll as after a swipe.
 */
#include "game/Screens/PageMarker.h"

#include "engine/system/EventBus.h"
#include "game/ZMConfig/ZMAudioConfig.h"
#include "zmlibrary/controls/scroll/LineSnapScroll.h"
#include "zmlibrary/stage/ZMAudio.h"
#include "zmlibrary/style/StyleServices.h"
#include "zmlibrary/style/ZMStyle.h"

namespace mw::game {
namespace {

constexpr double kRoomPerDot = 18;

} // namespace

PageMarker::PageMarker(const zm::StyleServices& services, const zm::LineMosaic& model,
                       zm::LineSnapScroll& controller, const Images& images)
    : ZMGameObject(services), services_(services), controller_(controller) {
    while (lights_.size() < model.builders().size()) {
        const auto dot = add<Group>();
        dot->insert(services.style.newImage(images.off));
        // The lit image lies over the unlit one, so a fade changes just its alpha.
        lights_.emplace_back(dot->insert(services.style.newImage(images.on)))->setAlpha(0);
    }
    zm::distributeAlongAxis(children(), {.segmentSize = kRoomPerDot * static_cast<double>(numChildren())});
}

void PageMarker::onStart() {
    whileAlive(services_.engine.events().listen<FrameEvent>([this](const FrameEvent&) { poll(); }));
    // The init-capture copies the counter and then advances it, so each handler keeps its own page
    // number.
    for (std::ptrdiff_t page = 0; const auto& dot : children())
        whileAlive(dot->onTouch([this, page = page++](const TouchEvent&) {
            controller_.focusOnItem(page);
            return true;
        }));
    poll();
}

void PageMarker::poll() {
    const std::size_t focused = controller_.focusedIndex();
    // The empty index before the first poll equals no page, so that poll always goes on and lights
    // the starting dot.
    if (std::exchange(currentIndex_, focused) == focused)
        return;

    services_.audio.playSound(sounds::Swipe);
    cancelAllTransitions();
    for (std::size_t page = 0; page < lights_.size(); ++page)
        transitionTo(*lights_[page],
                     {.time = 400ms, .alpha = page == focused ? 1 : 0, .easing = easing::inOutCubic});
}

} // namespace mw::game
