/*
 * Keeps an avatar and its rows in a save database in step. The constructor rebuilds the avatar
 * from the rows of its slot. After that, each insertion or removal changes the avatar first and
 * then the rows, within a transaction whose outcome the caller gets.
 */
#include "game/PersistentAvatar/PersistentAvatar.h"

#include "game/Avatar/Avatar.h"
#include "game/Avatar/AvatarFactory.h"
#include "game/Character/DB/SlotRecords.h"
#include "game/Models/SuspendedConnection.h"
#include "zmlibrary/storage/sql/Databases.h"
#include "zmlibrary/zmskeleton/SkeletonServices.h"

namespace mw::game {
namespace {

using SavedElements = zm::Table<SlotElementSaveRow>;

zm::Sql holds(int slotId, int elementId) {
    return {"slotsave_id = ? and element_id = ?", {slotId, elementId}};
}

} // namespace

// `suspension_` is made from `save_`, so `save_` must stay declared before it.
PersistentAvatar::PersistentAvatar(const AvatarFactory& factory, int slotId)
    : ZMGameObject(factory.services()), slotId_(slotId),
      save_(factory.services().databases.openSave<SlotSaveRow, SlotElementSaveRow>(kSaveFile)),
      suspension_(closeWhileSuspended(save_, factory.services().engine.events())) {
    const auto slot = zm::Table<SlotSaveRow>(save_).find(slotId);
    if (!slot)
        throw Error("ERROR : PersistentAvatar : new - no save slot " + std::to_string(slotId));
    // The rows read below go straight to the inner avatar, so loading writes nothing back to the
    // save.
    avatar_ = gameObject_insert(add<Avatar>(factory, slot->elementId));
    for (const auto& saved : SavedElements(save_).findBy(&SlotElementSaveRow::slotSaveId, slotId))
        avatar_->insertElement(saved.elementId);
}

Status PersistentAvatar::insertElement(int elementId) {
    avatar_->insertElement(elementId);
    SavedElements rows(save_);
    zm::Transaction transaction(save_);
    // Looked up first, so that a second insertion of the same element adds no second row.
    if (!rows.first(holds(slotId_, elementId)))
        rows.create({.elementId = elementId, .slotSaveId = slotId_}, transaction);
    return transaction.commit();
}

Status PersistentAvatar::removeElement(int elementId) {
    avatar_->removeElement(elementId);
    SavedElements rows(save_);
    zm::Transaction transaction(save_);
    if (const auto row = rows.first(holds(slotId_, elementId)))
        rows.remove(*row, transaction);
    // The status tells of the save alone, as the avatar has changed by now. Removing an element
    // without a row commits no change.
    return transaction.commit();
}

} // namespace mw::game
