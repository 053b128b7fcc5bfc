/*
 * Draws one group of the row and handles its taps. A tap plays a sound, reports a set to analytics
 * and goes on to the selection, which dresses the heroine, tells the other cells through the
 * shared signal to let go, and then calls back to the owner. A second button, visible only while a
 * locked group is selected, opens the set preview. When the shop announces that the group was
 * unlocked, the cell lets go and runs the same tap path again. What is drawn is refreshed from the
 * group and the character in one place.
 */
#include "game/Screens/ContentCharacterCustomization/EquipmentGroupCell.h"

#include "game/Managers/EquipmentShopManager/EquipmentShopManager.h"
#include "game/Screens/ContentCharacterCustomization/CharacterCustomizationStylesheet.h"
#include "game/Screens/ContentCharacterCustomization/Dressing.h"
#include "game/Screens/ContentPopupSetPreview/ContentPopupSetPreview.h"
#include "game/Screens/ContentPopupSetPreview/SetData.h"
#include "game/Util.h"
#include "game/ZMConfig/ZMAudioConfig.h"
#include "zmlibrary/analytics/ZMAnalytics.h"
#include "zmlibrary/monetisation/shop/ZMShop.h"
#include "zmlibrary/stage/ZMAudio.h"
#include "zmlibrary/stage/ZMContentStack.h"
#include "zmlibrary/style/ZMGraphicsUtils.h"
#include "zmlibrary/style/ZMStyle.h"

#include <fmt/core.h>

namespace mw::game {

namespace styles = CharacterCustomizationStylesheet;

EquipmentGroupCell::EquipmentGroupCell(const WardrobeServices& wardrobe, Params params)
    : ZMGameObject(wardrobe.services), wardrobe_(wardrobe), group_(params.equipmentGroup),
      character_(params.character), selections_(params.selections), isSelected_(params.isSelected),
      onSelect_(std::move(params.onSelect)) {
    button_ = addButton([this] { return newFace(); }, [this] { onSelectGroupEvent(); }, params.onEvent);
    buyButton_ = addButton([this] { return newBuyFace(); }, [this] { buyButtonEvent(); }, params.onEvent);
    buyButton_->setPosition(styles::cell::kBuyPosition);
    // The button sits off the cell's centre, so its touch area is moved back by the same height.
    // At a y of 30 the area is shifted by -30 and lies level with the cell, over the main button.
    buyButton_->zmbutton().setTouchAreaPosition({0, -styles::cell::kBuyPosition.y});
    buyButton_->setVisible(false);
}

void EquipmentGroupCell::select() {
    // A cell that is already selected must not dress her again, since that would take off a colour
    // picked since then and restore the group's own choice. The signals and the callback below
    // still run.
    if (!isSelected_)
        Dressing::wearGroup(wardrobe_, group_, character_);
    group_.markNew();
    selections_.emit(group_);
    isSelected_ = true;
    update();
    if (onSelect_)
        onSelect_();
}

void EquipmentGroupCell::onStart() {
    zm::ZMNotification& notifications = wardrobe_.services.notifications;
    whileAlive(selections_.connect([this](const EquipmentGroup& selected) {
        // Groups are told apart by address, so the cell ignores its own emit. It also means that
        // there must be one object per group.
        if (&selected != &group_)
            deselect();
    }));
    // What has just been bought is selected afresh, which now saves it.
    whileAlive(wardrobe_.shop.events.onUnlocked.connect([this](const EquipmentGroup& unlocked) {
        if (&unlocked != &group_)
            return;
        // Without letting go first, the selection would find the cell still selected and skip the
        // dressing, and the purchase would stay unsaved.
        deselect();
        onSelectGroupEvent();
    }));
    // Prices may arrive after the face was drawn, and until then the price text is empty.
    whileAlive(notifications.registerListener(zm::kNotificationLoadedOnlineProducts, [this] { update(); }));
    whileAlive(notifications.registerListener(zm::kNotificationDidBuy, [this](const zm::Product* bought) {
        if (bought == group_.product() && bought->productIsIAP())
            reportSet("Bought Paid Set");
    }));
}

std::shared_ptr<zm::ButtonSkeleton>
EquipmentGroupCell::addButton(zm::AttachmentBuilder face, zm::ButtonAction action,
                              std::function<bool(const TouchEvent&)> onEvent) {
    return gameObject_insert(add<zm::ButtonSkeleton>(
        wardrobe_.services, zm::ButtonSkeleton::Config{.size = styles::cell::kSize,
                                                       .skeleton = zm::simpleButtonSkeleton(std::move(face)),
                                                       .action = {.onReleaseInBounds = std::move(action),
                                                                  .onEvent = std::move(onEvent)}}));
}

std::shared_ptr<Node> EquipmentGroupCell::newFace() {
    const zm::ZMStyle& style = wardrobe_.services.style;
    const auto& icon = group_.getIcon();
    auto view = std::make_shared<Group>();
    view->insert(style.newImage(group_.isSet() ? styles::image::SetHolder : styles::image::ItemHolder));
    view->insert(
            style.newImage(icon ? zm::ImageParams{*icon, styles::kIconSheet} : styles::image::NoItemHolder))
        ->setPosition(styles::cell::kIconPosition);

    // Made anew with each build of the face, so that the refresh below writes to the nodes just
    // created and not to those of an earlier face.
    Face& face = face_.emplace();
    face.equipState = view->insert(style.newStateImage(styles::image::EquipPressState));
    face.equipState->setPosition(styles::cell::kFootPosition);
    face.glow = view->insert(style.newImage(styles::image::HolderGlow));
    face.price = view->add<Group>();
    face.price->setPosition(styles::cell::kFootPosition);
    face.price->insert(style.newImage(styles::image::PriceHolder));
    face.priceText = face.price->insert(style.newText({.style = styles::text::PriceText}));
    update();
    return view;
}

std::shared_ptr<Node> EquipmentGroupCell::newBuyFace() const {
    auto face = std::make_shared<zm::ZMGraphicsUtils::TintableGroupNoText>();
    face->insert(wardrobe_.services.style.newImage(styles::image::BuyButton));
    const auto label = face->insert(wardrobe_.services.style.newText(
        {.style = styles::text::BuyText, .label = "CharacterCustomizationBuyButton", .localize = true}));
    label->setPosition(styles::cell::kBuyLabelPosition);
    // Done once the label has its text, because a translation can be wider than the button allows.
    Util::shrinkToWidth(*label, styles::cell::kMaxBuyLabelWidth);
    return face;
}

void EquipmentGroupCell::update() {
    // A cell can be selected right after construction, before its button has built a face. Nothing
    // is lost, as building the face ends with this same refresh.
    if (!face_)
        return;
    const bool locked = group_.isLocked();
    face_->glow->setVisible(isSelected_);
    face_->equipState->setVisible(!locked);
    face_->price->setVisible(locked);
    // Both conditions matter: an unselected locked cell shows only its price, and after a purchase
    // the button goes away though the cell stays selected.
    buyButton_->setVisible(locked && isSelected_);
    if (locked) {
        face_->priceText->setText(group_.getUnlockPrice().value_or(""));
        // The width has to be fitted again after each change of text, since prices differ in
        // length.
        Util::shrinkToWidth(*face_->priceText, styles::cell::kMaxPriceWidth);
    } else {
        face_->equipState->setImageState(group_.isEquipped(character_));
    }
}

void EquipmentGroupCell::deselect() {
    // Only the look changes here. The clothes are left to the cell that is being selected, which
    // restores the saved ones before it dresses her.
    isSelected_ = false;
    update();
}

void EquipmentGroupCell::onSelectGroupEvent() {
    wardrobe_.services.audio.playSound(sounds::CharacterCustomizationEquip);
    if (group_.isSet())
        reportSet(group_.isLocked() ? "Equipped Paid Set Not Owned" : "Equipped Paid Set Owned");
    select();
}

void EquipmentGroupCell::buyButtonEvent() {
    wardrobe_.services.audio.playSound(sounds::CharacterCustomizationEquip);
    // Nothing is bought here. The preview gets the group's address, so the group has to outlive
    // that popup, and a purchase comes back through the shop's unlock signal.
    wardrobe_.popups.pushContentAndStart(zm::Route::to<ContentPopupSetPreview>({.equipmentGroup = &group_}));
}

void EquipmentGroupCell::reportSet(std::string_view action) const {
    // A group without set data is passed over silently. For an analytics name of A and a group
    // name of B the label reads "Set A - B".
    if (const SetData* set = SetData::of(group_))
        wardrobe_.services.analytics.sendEventHit(
            "Avatar Editor", action, fmt::format("Set {} - {}", set->analyticsName, group_.getName()));
}

} // namespace mw::game
