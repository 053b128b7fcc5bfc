#pragma once

#include "game/Avatar/AvatarFactory.h"
#include "game/Character/CharacterSave.h"
#include "game/Equipment/EquipmentManager.h"

namespace mw::game {

/// What characters are made from: the avatar database, the equipment catalogue and the save slots.
class Characters {
public:
    explicit Characters(const zm::SkeletonServices& services);

    /// Asking the television build for it is an error.
    [[nodiscard]] CharacterSave& save();

    /// Gives Cordelia, Rose and Vera the skin of the same name, when `equipment` is one of the heroine's.
    /// A relative who has no such skin keeps hers.
    Status shareSkinWithFamily(const Equipment& equipment);

    const AvatarFactory avatars;
    const EquipmentManager catalogue;

private:
    std::optional<CharacterSave> save_;
};

} // namespace mw::game
