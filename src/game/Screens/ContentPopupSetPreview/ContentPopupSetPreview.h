#pragma once

#include "game/Screens/ContentPopupBase/ContentPopupBase.h"

namespace mw::game {

class EquipmentGroup;
struct SetData;

/// Shows a set that is for sale, and buys it. The wardrobe learns of the purchase from the group.
class ContentPopupSetPreview final : public ContentPopupBase {
public:
    static constexpr std::string_view kPath = paths::kPopupSetPreview;

    struct Config {
        /// Its product must be one of the sets.
        EquipmentGroup* equipmentGroup = nullptr;
    };
    static constexpr bool kNeedsConfig = true;

    ContentPopupSetPreview(const zm::SkeletonServices& services, zm::ZMContentStack& stack,
                           const zm::Route& route);

private:
    void addPicture(const SetData& set);
    void addPrice();
    void addButtonsAndDescription(const SetData& set);
    void close(bool buying);

    EquipmentGroup& group_;
};

} // namespace mw::game
