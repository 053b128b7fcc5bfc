#pragma once

#include "game/Screens/ContentGarden/GardenTool.h"

namespace mw::game {

class TutorialStatus;

/// A packet that plants its flower when it is dropped on a vase.
class Seeds final : public GardenTool {
public:
    Seeds(const zm::CoreServices& core, const zm::ZMStyle& style, TutorialStatus& tutorial,
          std::string_view flowerName, Params params);

private:
    void onToolTouch(const TouchEvent& event) override;
    void onSetOff(const zm::Latch& target) override;

    TutorialStatus& tutorial_;
    std::string flowerName_;
};

} // namespace mw::game
