#pragma once

#include "game/Screens/ContentCharacterCustomization/CharacterCustomizationConfig.h"
#include "zmlibrary/controls/buttons/ButtonMultiState.h"
#include "zmlibrary/zmskeleton/SkeletonServices.h"

namespace mw::game {

class EquipmentShopManager;

/// The tab of one category, at its place on an edge of the screen. It carries a pulsing mark while the
/// category has something new.
class CategoryButton final : public Group, public zm::ZMGameObject {
public:
    using Category = CharacterCustomizationConfig::Category;

    /// `onOpen` hears a tap on the tab while it is closed.
    CategoryButton(const zm::SkeletonServices& services, EquipmentShopManager& shop, const Category& category,
                   std::function<void()> onOpen);

    /// An open tab is lit, and slides a little way into the screen.
    void setOpen(bool open);
    [[nodiscard]] bool isOpen() const { return button_->currentState(); }
    [[nodiscard]] bool showAlert() const { return showAlert_; }
    [[nodiscard]] const Category& category() const { return category_; }
    [[nodiscard]] Node& touchArea() const { return button_->zmbutton().touchArea(); }

private:
    void onStart() override;
    void update();
    [[nodiscard]] std::shared_ptr<zm::ButtonBase> newState(bool open);
    [[nodiscard]] std::shared_ptr<Node> newFace(bool open);

    const zm::SkeletonServices& services_;
    EquipmentShopManager& shop_;
    const Category& category_;
    std::function<void()> onOpen_;
    double restingX_;
    bool showAlert_ = false;
    std::shared_ptr<zm::ButtonMultiState<bool>> button_;
    std::weak_ptr<Node> alert_;
};

} // namespace mw::game
