#pragma once

#include "game/Character/SlotSave.h"
#include "game/Equipment/Equipment.h"
#include "game/Models/Story/Directions.h"

#include <functional>
#include <optional>
#include <string>

namespace mw::game {

/// What the phone tells a television that mirrors its screens. There it arrives as the payload of the signal
/// {"tvOS", "dataReceived"}.
struct TvMessage {
    /// "PushContentAndStart", "mirrorEquipments", "sound", "background", "character",
    /// "MainCharacterAnimation", "MainCharacterReset", "changeTrivia" or "completeTrivia".
    std::string eventType;
    /// The content to push.
    std::string path{};
    /// The animation or the sound to play.
    std::string name{};
    /// The person whom the pushed content shows.
    std::optional<SlotSave> characterConfig{};
    /// What the heroine is to wear.
    EquipmentMap equipments{};
    /// The scene that the pushed content opens with, or that "background" changes to.
    std::string background{};
    /// Where "character" puts the person of `characterConfig`.
    std::optional<markup::PlaceCharacter> character{};
    /// The language and the riddle that "changeTrivia" asks for.
    std::string locale{};
    int triviaId = 0;
};

/// The channel to the television's companion app. This build has no transport for it, so it never connects
/// and every operation answers false.
class ZMNtvOS {
public:
    bool init() { return false; }
    bool open() { return false; }
    bool connectTV() { return false; }
    bool disconnectTV() { return false; }
    [[nodiscard]] bool isConnected() const { return false; }

    bool sendInformation(const TvMessage&) { return false; }
    bool registerCallback(const std::function<void(const TvMessage&)>&) { return false; }
};

} // namespace mw::game
