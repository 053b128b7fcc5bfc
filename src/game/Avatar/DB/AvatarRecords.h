/// The rows of the avatar database: the element trees that people and their clothes are drawn from.
#pragma once

#include "zmlibrary/storage/sql/Table.h"

namespace mw::game {

/// The slot of an element that names none, and the only one of a group that lists none.
inline constexpr const char* kDefaultSlot = "default";

struct ElementRow : zm::Persistent {
    int id = 0;
    /// "Color", "Group", "Image" or "Skeleton": the table in which `typeId` is a key.
    std::string typeName;
    int typeId = 0;
    std::string slot = kDefaultSlot;

    static constexpr std::string_view kTable = "element";
    static constexpr std::tuple kColumns{
        zm::Column{"id", &ElementRow::id}, zm::Column{"type_name", &ElementRow::typeName},
        zm::Column{"type_id", &ElementRow::typeId}, zm::Column{"slot", &ElementRow::slot}};
};

struct ChildElementRow : zm::Persistent {
    int id = 0;
    int elementId = 0;
    int childId = 0;

    static constexpr std::string_view kTable = "childelement";
    static constexpr std::tuple kColumns{zm::Column{"id", &ChildElementRow::id},
                                         zm::Column{"element_id", &ChildElementRow::elementId},
                                         zm::Column{"child_id", &ChildElementRow::childId}};
};

/// The channels run from 0 to 255.
struct AvatarColorRow : zm::Persistent {
    int id = 0;
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 0;

    static constexpr std::string_view kTable = "avatarcolor";
    static constexpr std::tuple kColumns{
        zm::Column{"id", &AvatarColorRow::id}, zm::Column{"red", &AvatarColorRow::red},
        zm::Column{"green", &AvatarColorRow::green}, zm::Column{"blue", &AvatarColorRow::blue},
        zm::Column{"alpha", &AvatarColorRow::alpha}};
};

struct AvatarGroupRow : zm::Persistent {
    int id = 0;
    /// A JSON list of names, back to front.
    std::optional<std::string> slots;

    static constexpr std::string_view kTable = "avatargroup";
    static constexpr std::tuple kColumns{zm::Column{"id", &AvatarGroupRow::id},
                                         zm::Column{"slots", &AvatarGroupRow::slots}};
};

struct AvatarImageRow : zm::Persistent {
    int id = 0;
    /// The frame.
    std::string name;
    std::string imageSheet;
    std::string sheetInfo;

    static constexpr std::string_view kTable = "avatarimage";
    static constexpr std::tuple kColumns{zm::Column{"id", &AvatarImageRow::id},
                                         zm::Column{"name", &AvatarImageRow::name},
                                         zm::Column{"image_sheet", &AvatarImageRow::imageSheet},
                                         zm::Column{"sheet_info", &AvatarImageRow::sheetInfo}};
};

struct AvatarSkeletonRow : zm::Persistent {
    int id = 0;
    /// What `SkeletonConfig::parse` reads.
    std::string baseConfig;
    /// A JSON list of the skeleton's slots that take other elements.
    std::string defaultGroups = "[]";

    static constexpr std::string_view kTable = "avatarskeleton";
    static constexpr std::tuple kColumns{zm::Column{"id", &AvatarSkeletonRow::id},
                                         zm::Column{"base_config", &AvatarSkeletonRow::baseConfig},
                                         zm::Column{"default_groups", &AvatarSkeletonRow::defaultGroups}};
};

} // namespace mw::game
