/*
 * Plants the packet's flower in the vase it latches to and sends the packet back to its place of
 * rest, while `GardenTool` handles selection and dragging.
 */
#include "game/Screens/ContentGarden/Seeds.h"

#include "game/Screens/Common/TutorialStatus.h"
#include "game/Screens/ContentGarden/VaseDisplay.h"

namespace mw::game {

Seeds::Seeds(const zm::CoreServices& core, const zm::ZMStyle& style, TutorialStatus& tutorial,
             std::string_view flowerName, Params params)
    : GardenTool(core, style, std::move(params), {.latchesTo = {VaseDisplay::kLatchType}}),
      tutorial_(tutorial), flowerName_(flowerName) {}

void Seeds::onToolTouch(const TouchEvent& event) {
    GardenTool::onToolTouch(event);
    if (event.phase == TouchEvent::Phase::Began &&
        tutorial_.awaits(tutorialFlags::CompletedGardenSeedTutorial))
        tutorial_.interactedWith(this);
}

void Seeds::onSetOff(const zm::Latch& target) {
    // A target that is no vase gives null here: nothing is planted, and what remains is the
    // report.
    if (auto* const vase = dynamic_cast<VaseDisplay*>(target.node())) {
        vase->plantFlower(flowerName_);
        latchTo(latch());
    }
    reportLatch();
}

} // namespace mw::game
