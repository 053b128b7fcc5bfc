/// Small things that several of the garden's objects are made with.
#pragma once

#include "engine/scene/Group.h"
#include "zmlibrary/style/ZMParticleLoader.h"

namespace mw::game {

/// An invisible rectangle that takes touches.
std::shared_ptr<Node> addTouchRect(Group& group, const Bounds& area);

/// Whether a touch has moved further than this from its beginning, along either axis.
[[nodiscard]] bool hasStrayed(const TouchEvent& event, double distance);

/// Of the emitter file of this name in the garden's folder.
[[nodiscard]] zm::EmitterConfig gardenEmitter(std::string_view name);

} // namespace mw::game
