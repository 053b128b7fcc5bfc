#pragma once

#include "base/Error.h"
#include "engine/scene/Group.h"
#include "game/Character/SlotSave.h"
#include "zmlibrary/core/ZMGameObject.h"

namespace mw::zm {
class Database;
}

namespace mw::game {

class Avatar;
class AvatarFactory;

/// An avatar whose elements are saved as they are inserted, with no equipment in between. It has a save of
/// its own, which is first opened when one is made.
class PersistentAvatar : public Group, public zm::ZMGameObject {
public:
    static constexpr std::string_view kSaveFile = "avatarSave.sqlite";

    /// A slot that the save lacks is an error.
    explicit PersistentAvatar(const AvatarFactory& factory, int slotId = kHeroineSlot);

    /// The save holds each element once, however often it is inserted.
    Status insertElement(int elementId);
    Status removeElement(int elementId);

    [[nodiscard]] const Avatar& avatar() const { return *avatar_; }

private:
    int slotId_;
    zm::Database& save_;
    Subscription suspension_;
    std::shared_ptr<Avatar> avatar_;
};

} // namespace mw::game
