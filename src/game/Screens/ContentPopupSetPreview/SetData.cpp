/*
 * Holds the fixed table of sets and finds the entry for a group by comparing product names. A set
 * missing from the table cannot be previewed, as ContentPopupSetPreview throws when the lookup
 * gives null.
 */
#include "game/Screens/ContentPopupSetPreview/SetData.h"

#include "game/Managers/EquipmentShopManager/EquipmentGroup.h"
#include "game/ZMConfig/Products.h"
#include "zmlibrary/monetisation/ZMProductsConfig.h"

namespace mw::game {
namespace {

constexpr SetData kSets[] = {
    {kProductAvatarSetHarry, "SetNameHarry", "SetDescriptionHarry", "preview_set_harry", "School Witch Set"},
    {kProductAvatarSetMerlin, "SetNameMerlin", "SetDescriptionMerlin", "preview_set_merlin",
     "Merlin Witch Set"},
    {kProductAvatarSetStar, "SetNameStar", "SetDescriptionStar", "preview_set_star", "Star Witch Set"},
    {kProductAvatarSetWicked, "SetNameWicked", "SetDescriptionWicked", "preview_set_wicked",
     "Mischievous Witch Set"},
};

} // namespace

// A group without a product also gives null. The result points into the static table, so callers
// may keep it and must not delete it.
const SetData* SetData::of(const EquipmentGroup& group) {
    for (const SetData& set : kSets)
        if (group.product() && group.product()->name == set.product)
            return &set;
    return nullptr;
}

} // namespace mw::game
