#pragma once

#include "game/Screens/ContentGarden/GardenTool.h"

namespace mw::game {

/// A packet that plants its flower when it is dropped on a vase.
class Seeds final : public GardenTool {
public:
    Seeds(const GameServices& game, std::string_view flowerName, Params params);

private:
    void onToolTouch(const TouchEvent& event) override;
    void onSetOff(const zm::Latch& target) override;

    std::string flowerName_;
};

} // namespace mw::game
