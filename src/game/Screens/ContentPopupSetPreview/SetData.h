#pragma once

#include <string_view>

namespace mw::game {

class EquipmentGroup;

/// How one of the sets that the store sells is presented.
struct SetData {
    std::string_view product;
    /// These two are keys of strings.
    const char* name;
    const char* description;
    /// A frame of the preview's sheet.
    const char* previewImage;
    std::string_view analyticsName;

    /// That of the group's product; null when the product is not a set.
    [[nodiscard]] static const SetData* of(const EquipmentGroup& group);
};

} // namespace mw::game
