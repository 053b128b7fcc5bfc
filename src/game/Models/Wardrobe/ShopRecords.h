/// The rows of the wardrobe shop: its shipped groups, and the save of their locks and new marks.
#pragma once

#include "base/Color.h"
#include "zmlibrary/storage/sql/Table.h"

namespace mw::game {

struct ShopEquipmentGroup : zm::Persistent {
    int id = 0;
    std::string name;
    std::optional<std::string> icon;
    bool set = false;
    std::string category;
    std::optional<std::string> product;

    static constexpr std::string_view kTable = "shopequipmentgroup";
    static constexpr std::tuple kColumns{zm::Column{"id", &ShopEquipmentGroup::id},
                                         zm::Column{"name", &ShopEquipmentGroup::name},
                                         zm::Column{"icon", &ShopEquipmentGroup::icon},
                                         zm::Column{"set", &ShopEquipmentGroup::set},
                                         zm::Column{"category", &ShopEquipmentGroup::category},
                                         zm::Column{"product", &ShopEquipmentGroup::product}};
};

/// A variant of a group, or a piece of a set.
struct ShopEquipment : zm::Persistent {
    int id = 0;
    int equipmentId = 0;
    /// A JSON list of four channels from 0 to 255.
    std::optional<std::string> color;
    int groupId = 0;

    /// The colour, if there is one.
    [[nodiscard]] std::optional<Color> swatch() const;

    static constexpr std::string_view kTable = "shopequipment";
    static constexpr std::tuple kColumns{zm::Column{"id", &ShopEquipment::id},
                                         zm::Column{"equipment_id", &ShopEquipment::equipmentId},
                                         zm::Column{"color", &ShopEquipment::color},
                                         zm::Column{"shopequipmentgroup_id", &ShopEquipment::groupId}};
};

struct ShopEquipmentGroupSave : zm::Persistent {
    int id = 0;
    bool unlocked = false;
    bool isNew = false;
    int groupId = 0;

    static constexpr std::string_view kTable = "shopequipmentgroupsave";
    static constexpr std::tuple kColumns{
        zm::Column{"id", &ShopEquipmentGroupSave::id},
        zm::Column{"unlocked", &ShopEquipmentGroupSave::unlocked},
        zm::Column{"is_new", &ShopEquipmentGroupSave::isNew},
        zm::Column{"shopequipmentgroup_id", &ShopEquipmentGroupSave::groupId}};
};

} // namespace mw::game
