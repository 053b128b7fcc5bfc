/*
 * Turns touches on a tool into selection, drags and a report of its use. A touch that begins flips
 * the glow and calls `onBeganTouch`; past 4 units it becomes a drag, which sets `triggerOnLatch_`.
 * `reportLatch` later passes that flag on to `onLatch`.
 */
#include "game/Screens/ContentGarden/GardenTool.h"

#include "game/Screens/ContentGarden/GardenParts.h"
#include "game/Screens/ContentGarden/GardenStylesheet.h"
#include "zmlibrary/style/ZMStyle.h"

namespace mw::game {
namespace {

constexpr double kDragDistance = 4;

} // namespace

GardenTool::GardenTool(const zm::CoreServices& core, const zm::ZMStyle& style, Params params, Config config)
    : ZMLatchable(core,
                  [&] {
                      // The base class is built from this config, so its remaining fields are
                      // filled in first.
                      config.size = GardenStylesheet::tool::kSize;
                      config.onTouch = [this](const TouchEvent& event) { onToolTouch(event); };
                      config.onLatch = [this](const zm::Latch& latch) { onSetOff(latch); };
                      return std::move(config);
                  }()),
      params_(std::move(params)) {
    picture_ = add<Group>();
    picture_->insert(style.newImage(params_.imageStyle));
    glow_ = picture_->insert(style.newImage(params_.glowImageStyle));
    glow_->setVisible(false);
    setPosition(latch());
    setCurrentLatch(latch());
}

void GardenTool::toggleSelect(std::optional<bool> state) {
    glow_->setVisible(state.value_or(!isSelected()));
}

void GardenTool::onStart() {
    ZMLatchable::onStart();
    setLatchControlsActive(true);
}

void GardenTool::onToolTouch(const TouchEvent& event) {
    if (event.phase == TouchEvent::Phase::Began) {
        // Before the callback, so that `onBeganTouch` already finds the new selection.
        toggleSelect();
        params_.onBeganTouch();
        // The garden may have answered by taking the tool out of the player's hands.
        startedTouch_ = latchControlsActive();
    } else if (event.isOver()) {
        startedTouch_ = false;
    } else if (startedTouch_ && hasStrayed(event, kDragDistance)) {
        onDragged();
    }
}

void GardenTool::onDragged() {
    triggerOnLatch_ = true;
    // An explicit true, because this runs for each movement of a drag and a toggle would make the
    // glow flicker.
    toggleSelect(true);
}

bool GardenTool::reportLatch() {
    // Cleared before the callback, so one use is reported once.
    if (!std::exchange(triggerOnLatch_, false))
        return false;
    params_.onLatch();
    return true;
}

} // namespace mw::game
