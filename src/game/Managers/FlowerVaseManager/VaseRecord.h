/// The part of a vase that is saved among the settings. Its countdowns are a document of their own.
#pragma once

#include "game/Managers/FlowerVaseManager/FlowerInfo.h"

#include <set>

namespace mw::zm {
class ZMSettingsFile;
}

namespace mw::game {

/// A vase only ever moves down this list.
enum class VaseState { Available, Planted, Growing, Producing };

struct VaseRecord {
    /// Empty while nothing is planted.
    std::string flowerName{};
    VaseState currentState = VaseState::Available;
    /// A locked care is not needed, and input for it gains nothing.
    std::set<Care> lockedCares{};

    /// Whatever is missing or unknown reads as in a new vase.
    [[nodiscard]] static VaseRecord read(const zm::ZMSettingsFile& settings, int vaseId);
    void write(zm::ZMSettingsFile& settings, int vaseId) const;

    friend bool operator==(const VaseRecord&, const VaseRecord&) = default;
};

} // namespace mw::game
