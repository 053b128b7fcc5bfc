/*
 * Builds the bottom strip of one category: background bands, a scrolling row of group cells and,
 * when the selected group offers a choice, a second row of colour cells. The rows hold builders
 * and make their cells on demand, so the strip keeps the selection and the signals that the cells
 * share. On start it scrolls to the equipped group, whose cell selects itself as it is built. Each
 * selection comes back through a callback that records the group and replaces the colour row.
 */
#include "game/Screens/ContentCharacterCustomization/EquipmentStrip.h"

#include "game/Managers/EquipmentShopManager/EquipmentShopManager.h"
#include "game/Screens/ContentCharacterCustomization/CharacterCustomizationStylesheet.h"
#include "game/Screens/ContentCharacterCustomization/EquipmentColorCell.h"
#include "game/Screens/ContentCharacterCustomization/EquipmentGroupCell.h"
#include "zmlibrary/style/ZMStyle.h"

namespace mw::game {
namespace {

namespace styles = CharacterCustomizationStylesheet;

std::shared_ptr<EquipmentStrip::Row> newRow(const zm::CoreServices& core, zm::ZMAudio& audio,
                                            const styles::Row& measures) {
    const zm::ZMScreenDimensions& screen = core.screen;
    auto row = std::make_shared<EquipmentStrip::Row>(
        core, audio,
        zm::LineMosaic::Config{.scrollableCoord = zm::Axis::X,
                               .maxLimitedSize = measures.lineLimit,
                               .maxScrollableSize = screen.screenWidth + styles::kRowLookAhead},
        zm::LineMosaicScroll::Config{.scrollSize = screen.screenWidth});
    // The row is placed by the middle of its cells, hence the half height. With the screen's
    // bottom at 320, a row height of 10 and cells 80 high, y is 320 - 10 - 40 = 270.
    row->setPosition(screen.screenLeft + measures.left,
                     screen.screenBottom - measures.height - measures.cell.height / 2);
    return row;
}

zm::PageBuilderPtr addCell(EquipmentStrip::Row& row, const styles::Row& measures,
                           std::function<std::shared_ptr<Node>()> build) {
    return row.model().insertBuilder(
        {.scrollSize = {measures.cell.width, measures.cell.height}, .build = std::move(build)});
}

} // namespace

EquipmentStrip::EquipmentStrip(const WardrobeServices& wardrobe, Character& character,
                               std::string_view categoryName)
    : ZMGameObject(wardrobe.services), wardrobe_(wardrobe), character_(character) {
    addBands();
    groupRow_ =
        gameObject_insert(insert(newRow(wardrobe.services, wardrobe.services.audio, styles::kGroupRow)));
    for (EquipmentGroup* group : wardrobe.shop.shownGroups(categoryName)) {
        // The builder runs later and perhaps repeatedly, so it keeps the group's pointer, and the
        // shop's groups must outlive the strip. Should several groups be equipped, the last one is
        // the scroll target.
        const auto builder =
            addCell(*groupRow_, styles::kGroupRow, [this, group] { return newGroupCell(*group); });
        if (group->isEquipped(character))
            equippedBuilder_ = builder;
    }
}

void EquipmentStrip::onStart() {
    // With nothing equipped in this category the row stays at its beginning, and no group is
    // selected until the player taps one.
    if (!equippedBuilder_)
        return;
    const double center = groupRow_->model().getTargetPositionForBuilder(*equippedBuilder_).scrollCoord;
    // The inset leaves the equipped cell that far in from the scroll position, not right at it.
    groupRow_->controller().setScrollPosition(center - styles::kWornCellInset);
}

void EquipmentStrip::finalize() {
    gameObject_stop();
    Group::finalize();
}

void EquipmentStrip::addBands() {
    for (const zm::ImageParams* tile : {&styles::image::DarkBand, &styles::image::BrownBand}) {
        const auto band = insert(wardrobe_.services.style.newTiledImage(
            {.image = *tile, .width = wardrobe_.services.screen.screenWidth}));
        band->setAnchor(0.5, 1);
        band->setPosition(wardrobe_.services.screen.centerX, wardrobe_.services.screen.screenBottom);
    }
}

std::shared_ptr<Node> EquipmentStrip::newGroupCell(EquipmentGroup& group) {
    // Recorded by the strip because a cell that scrolls away is rebuilt later, and is then told by
    // this pointer that it is selected.
    const auto onSelect = [this, &group] {
        selectedEquipmentGroup_ = &group;
        setColorPicker(group);
    };
    // The touch listener comes from the row's own controller, which lets the row follow touches
    // that land on a cell's buttons.
    auto cell = std::make_shared<EquipmentGroupCell>(
        wardrobe_, EquipmentGroupCell::Params{.equipmentGroup = group,
                                              .character = character_,
                                              .selections = groupSelections_,
                                              .isSelected = &group == selectedEquipmentGroup_,
                                              .onEvent = groupRow_->controller().newTouchListenerForObjects(
                                                  [](const TouchEvent&) { return true; }),
                                              .onSelect = onSelect});
    // Applies only while nothing has been selected. Once there is a selection, a rebuilt cell of
    // the equipped group must not take it back from the group that the player chose, nor undress
    // what is being tried on.
    if (!selectedEquipmentGroup_ && group.isEquipped(character_))
        cell->select();
    return cell;
}

void EquipmentStrip::setColorPicker(const EquipmentGroup& group) {
    // The old row goes first, whatever the new group is, so that colours of the previous group
    // never remain below a set, a locked group or one with a single variant.
    if (const auto old = std::exchange(colorRow_, nullptr))
        old->removeSelf();
    const std::vector<ShopEquipment> variants = group.getEquipments();
    if (variants.size() <= 1 || group.isLocked() || group.isSet())
        return;

    colorRow_ = insert(newRow(wardrobe_.services, wardrobe_.services.audio, styles::kColorRow));
    // Each builder copies its variant, because the list is local and is gone by the time a cell is
    // built on scrolling. The group is held by reference, as in the cells themselves.
    for (const ShopEquipment& variant : variants)
        addCell(*colorRow_, styles::kColorRow, [this, &group, variant] {
            return std::make_shared<EquipmentColorCell>(wardrobe_, group, variant, character_, colorChoices_);
        });
    gameObject_insert(*colorRow_);
}

} // namespace mw::game
