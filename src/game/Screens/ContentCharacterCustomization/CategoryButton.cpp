/*
 * Runs one wardrobe tab as a button with two states, open and closed, each with its own face. A
 * tap on the closed face only reports through `onOpen_`; the tab changes when its owner calls
 * `setOpen`, which switches the state and slides it. The mark for new items follows the shop:
 * `update` asks it at construction and again whenever a new mark is cleared, and a face built
 * later starts from the remembered answer.
 */
#include "game/Screens/ContentCharacterCustomization/CategoryButton.h"

#include "game/Managers/EquipmentShopManager/EquipmentShopManager.h"
#include "game/Screens/ContentCharacterCustomization/CharacterCustomizationStylesheet.h"
#include "game/Util.h"
#include "game/ZMConfig/ZMAudioConfig.h"
#include "zmlibrary/controls/buttons/ButtonSkeleton.h"
#include "zmlibrary/core/ZMEasing.h"
#include "zmlibrary/stage/ZMAudio.h"
#include "zmlibrary/style/ZMStyle.h"

namespace mw::game {

namespace styles = CharacterCustomizationStylesheet;

CategoryButton::CategoryButton(const zm::SkeletonServices& services, EquipmentShopManager& shop,
                               const Category& category, std::function<void()> onOpen)
    : ZMGameObject(services), services_(services), shop_(shop), category_(category),
      onOpen_(std::move(onOpen)),
      restingX_(services.screen.centerX -
                category.xScale * (services.screen.screenWidth / 2 + styles::tab::kOverhang)) {
    // The anchor lies 22 beyond the screen's edge. On a screen from x = 0 to 320, a left tab rests
    // at 160 - (160 + 22) = -22 and a right one at 342, mirrored by its scale so that both point
    // inwards.
    setPosition(restingX_, services.screen.screenTop + category.y);
    setXScale(category.xScale);
    button_ = gameObject_insert(add<zm::ButtonMultiState<bool>>(
        services, zm::ButtonMultiState<bool>::Config{
                      .size = styles::tab::kSize,
                      .stateBuilders = {{true, [this](auto&) { return newState(true); }},
                                        {false, [this](auto&) { return newState(false); }}}}));
    // The tab's origin is its outer end, not its middle, so the touch area has to be moved to the
    // face's centre.
    button_->zmbutton().setTouchAreaPosition(styles::tab::kCenter);
    update();
}

void CategoryButton::setOpen(bool open) {
    if (open == isOpen())
        return;
    button_->setState(open);
    // Towards the middle from either side: a left tab goes from -22 to -2, a right one from 342 to
    // 322. Closing returns to the resting place exactly, since the target is not reckoned from the
    // current position.
    const double slide = open ? category_.xScale * styles::tab::kOpenSlide : 0;
    transitionTo(*this,
                 {.time = 200ms, .x = restingX_ + slide, .easing = open ? Easing(easing::outSine) : Easing()},
                 "transitionCategoryButton");
}

void CategoryButton::onStart() {
    whileAlive(shop_.events.onNewMarkCleared.connect([this] { update(); }));
}

void CategoryButton::update() {
    showAlert_ = shop_.categoryHasNewEquipments(category_.categoryName);
    // Without a living face there is nothing to change, and `newFace` will read `showAlert_` when
    // it builds one.
    if (const auto alert = alert_.lock())
        alert->setVisible(showAlert_);
}

std::shared_ptr<zm::ButtonBase> CategoryButton::newState(bool open) {
    const auto release = [this, open] {
        services_.audio.playSound(sounds::CharacterCustomizationTabRelease);
        // An open tab still clicks, but does not open its category again.
        if (!open)
            onOpen_();
    };
    return std::make_shared<zm::ButtonBaseSkeleton>(
        services_, zm::ButtonBaseSkeleton::Config{
                       .size = styles::tab::kSize,
                       .skeleton = zm::simpleButtonSkeleton([this, open] { return newFace(open); }),
                       .action = {.onReleaseInBounds = release}});
}

std::shared_ptr<Node> CategoryButton::newFace(bool open) {
    const zm::ZMStyle& style = services_.style;
    auto face = Util::newTintableGroup();
    face->insert(style.newImage(open ? styles::image::CategoryHolderOn : styles::image::CategoryHolderOff))
        ->setPosition(styles::tab::kCenter);
    face->insert(style.newImage({category_.icon, styles::kSheet}))->setPosition(styles::tab::kIconPosition);

    const auto alert = face->insert(style.newImage(styles::image::AlertIcon));
    alert->setPosition(styles::tab::kAlertPosition);
    alert->setVisible(showAlert_);
    // Only the face built last is remembered, and weakly, so the mark does not outlive its face
    // through this.
    alert_ = weakNode<Node>(*alert);
    transitionTo(*alert,
                 {.time = 1s,
                  .xScale = styles::tab::kAlertPulse,
                  .yScale = styles::tab::kAlertPulse,
                  .easing = zm::ZMEasing::loopEasing(easing::inOutSine),
                  .iterations = 0},
                 "alertPulse");
    return face;
}

} // namespace mw::game
