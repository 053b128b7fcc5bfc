/*
 * Keeps two selections, origin and destination. While the origin is selected, each touch that
 * begins on the rectangle flips the destination. `setDestination` must come before the start,
 * which listens to the rectangle it makes.
 */
#include "game/Screens/ContentGarden/TapInteraction.h"

#include "game/Screens/ContentGarden/GardenParts.h"

namespace mw::game {

void TapInteraction::Selectable::select(bool on) {
    // Set before the callback, so a callback that calls `cleanSelection` has the last word.
    selected = on;
    if (const auto& callback = on ? end.onSelect : end.onDeselect)
        callback();
}

void TapInteraction::setDestination(const Node& object, const Bounds& area, End destination) {
    destination_ = {std::move(destination)};
    touchRect_ = addTouchRect(*object.parent(), area);
    // The rectangle lies in the parent's coordinates, so the area is shifted by the object's
    // position.
    touchRect_->translate(object.x(), object.y());
}

void TapInteraction::toggleSelection() {
    // A destination that stayed selected without its origin would swallow every touch.
    if (origin_.selected)
        cleanSelection();
    else
        origin_.select(true);
}

void TapInteraction::cleanSelection() {
    origin_.select(false);
    destination_.selected = false;
}

void TapInteraction::onStart() {
    whileAlive(touchRect_->onTouch([this](const TouchEvent& event) {
        if (event.phase == TouchEvent::Phase::Began && origin_.selected)
            destination_.select(!destination_.selected);
        return destination_.selected;
    }));
}

} // namespace mw::game
