#pragma once

#include "base/Signal.h"
#include "game/Screens/ContentCharacterCustomization/WardrobeServices.h"
#include "zmlibrary/controls/scroll/LineMosaicScroll.h"
#include "zmlibrary/controls/scroll/ScrollPages.h"

namespace mw::game {

class Character;
class EquipmentGroup;

/// The open category along the bottom of the screen: a row of its groups, and above that the colours of the
/// selected one. As it starts it scrolls to the group that the heroine has saved, and selects it.
class EquipmentStrip final : public Group, public zm::ZMGameObject {
public:
    using Row = zm::ScrollPages<zm::LineMosaicScroll>;

    EquipmentStrip(const WardrobeServices& wardrobe, Character& character, std::string_view categoryName);

protected:
    void onStart() override;
    void finalize() override;

private:
    void addBands();
    [[nodiscard]] std::shared_ptr<Node> newGroupCell(EquipmentGroup& group);
    void setColorPicker(const EquipmentGroup& group);

    WardrobeServices wardrobe_;
    Character& character_;
    std::shared_ptr<Row> groupRow_;
    /// Null unless the selected group has colours to choose from.
    std::shared_ptr<Row> colorRow_;
    zm::PageBuilderPtr equippedBuilder_;
    /// Cells come and go as the row scrolls, so the selection is kept here.
    const EquipmentGroup* selectedEquipmentGroup_ = nullptr;
    Signal<const EquipmentGroup&> groupSelections_;
    Signal<> colorChoices_;
};

} // namespace mw::game
