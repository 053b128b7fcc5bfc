/*
 * Records what the story gives, on the disk or for the run alone, and tells the caller whether
 * anything changed. The choice is made anew for each gift, so a story that moves into memory
 * affects the gifts that follow.
 */
#include "game/Screens/ContentEntry/StoryGrants.h"

#include "game/Configs/GameDB.h"
#include "game/GameServices.h"
#include "game/Managers/EquipmentShopManager/EquipmentGroup.h"
#include "game/Managers/MagicBook/MagicBookManager.h"
#include "game/Screens/Common/Interstitials.h"
#include "zmlibrary/services/prompts/ZMInteractionManager.h"
#include "zmlibrary/storage/ZMSettingsFile.h"

#include <fmt/format.h>

namespace mw::game {

bool StoryGrants::lasting() const {
    return !services_.gameDB.isPlayedInMemory();
}

bool StoryGrants::countDecision(Block block) {
    zm::ZMSettingsFile& settings = services_.settings;
    const bool kept = lasting();
    const auto write = [&](std::string_view key, auto value, zm::Save when) {
        if (kept)
            settings.write(key, value, when);
        else
            settings.writeForTheRun(key, value);
    };
    // Class and id together make the key, so blocks of different classes may share an id: class X
    // with id 12 gives kHasDecidedX12.
    const std::string decidedKey = fmt::format("kHasDecided{}{}", block.getClass(), block.id);
    const bool first = !settings.read(decidedKey, false);
    if (first)
        write(decidedKey, true, zm::Save::Later);
    // The count rises with every call, also for a block decided before; only the mark tells the
    // first time.
    const int count = settings.read(kDecisionCount, 0) + 1;
    // Listeners are handed the new number here, before it is written to the settings.
    services_.interactions.notificationCenter().notify(kDecisionCount, count);
    write(kDecisionCount, count, zm::Save::Now);
    return first;
}

bool StoryGrants::openChapter(std::string_view key) {
    MagicBookManager& book = services_.magicBook;
    if (!book.isChapterLockedByText(key))
        return false;
    if (lasting())
        book.setChapterLockedByText(key, false);
    else
        book.openForTheRun(key);
    return true;
}

bool StoryGrants::unlockGarment(EquipmentGroup& group) {
    if (!group.isLocked())
        return false;
    if (lasting())
        group.unlock();
    else
        group.unlockForTheRun();
    return true;
}

} // namespace mw::game
