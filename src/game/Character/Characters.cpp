/*
 * Holds the avatar factory, the catalogue and the optional save together, and copies the heroine's
 * choice of skin to her relatives' save slots.
 */
#include "game/Character/Characters.h"

#include "zmlibrary/core/ZMDevices.h"
#include "zmlibrary/zmskeleton/SkeletonServices.h"

namespace mw::game {
namespace {

struct Relative {
    const char* skinSlot;
    int slotId;
};

constexpr std::string_view kHeroineSkinSlot = "skin";
constexpr Relative kFamily[] = {{"cordelia_skin", 2}, {"rose_skin", 7}, {"vera_skin", 9}};

} // namespace

// save_ is given a reference to catalogue, which must therefore be declared before it, to be built
// first and destroyed last.
Characters::Characters(const zm::SkeletonServices& services) : avatars(services), catalogue(services) {
    if (!services.platform.tvOS)
        save_.emplace(services, catalogue);
}

CharacterSave& Characters::save() {
    if (!save_)
        throw Error("ERROR : Characters : save - this build has no character save");
    return *save_;
}

Status Characters::shareSkinWithFamily(const Equipment& equipment) {
    if (equipment.slot != kHeroineSkinSlot)
        return {};
    // A skin worn in "skin" is looked up by its name in "cordelia_skin" and saved to slot 2, and
    // so on down the table. A failed save ends the loop.
    for (const auto& [skinSlot, slotId] : kFamily)
        if (const auto skin = catalogue.getEquipmentByParams({.name = equipment.name, .slot = skinSlot}))
            if (Status saved = save().saveEquipments(slotId, {skin->id}); !saved)
                return saved;
    return {};
}

} // namespace mw::game
