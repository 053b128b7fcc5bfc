/*
 * Turns a vase's record into one JSON object under a settings key made from its id, and back, with
 * the state saved by name and each care's lock as a boolean.
 */
#include "game/Managers/FlowerVaseManager/VaseRecord.h"

#include "base/Json.h"
#include "zmlibrary/storage/ZMSettingsFile.h"

#include <fmt/core.h>

namespace mw::game {
namespace {

/// In the order of `VaseState`.
constexpr std::array<std::string_view, 4> kStateNames{"kStateAvailable", "kStatePlanted", "kStateGrowing",
                                                      "kStateProducing"};

std::string settingsKey(int vaseId) {
    return fmt::format("kFlowerVase{}Save", vaseId);
}

std::string lockField(Care care) {
    return fmt::format("CareLock{}", toText(care));
}

} // namespace

VaseRecord VaseRecord::read(const zm::ZMSettingsFile& settings, int vaseId) {
    const Json& saved = settings.read(settingsKey(vaseId));
    VaseRecord record{.flowerName = textAt(saved, "flowerName").value_or("")};
    // The name's position is the enum's value, so "kStateGrowing" is found at 2 and becomes
    // Growing. A missing or unknown name leaves the default, Available.
    const auto state = std::ranges::find(kStateNames, textAt(saved, "currentState").value_or(""));
    if (state != kStateNames.end())
        record.currentState = static_cast<VaseState>(state - kStateNames.begin());
    for (const Care care : kCares)
        if (boolAt(saved, lockField(care)).value_or(false))
            record.lockedCares.insert(care);
    return record;
}

void VaseRecord::write(zm::ZMSettingsFile& settings, int vaseId) const {
    Json saved{{"flowerName", flowerName},
               {"currentState", kStateNames.at(static_cast<std::size_t>(currentState))}};
    // Open locks are written too, as false; reading takes an absent field for the same.
    for (const Care care : kCares)
        saved[lockField(care)] = lockedCares.contains(care);
    settings.write(settingsKey(vaseId), saved);
}

} // namespace mw::game
