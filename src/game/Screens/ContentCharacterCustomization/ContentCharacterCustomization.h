#pragma once

#include "game/Screens/Common/Screen.h"
#include "game/Screens/ContentCharacterCustomization/WardrobeServices.h"

namespace mw::game {

class CategoryButton;
class Character;
class EquipmentStrip;

/// The wardrobe. Whatever the player chooses is saved at once; only a set that is for sale is worn unsaved,
/// and no longer than the screen lasts.
class ContentCharacterCustomization final : public Screen {
public:
    static constexpr std::string_view kPath = paths::kWardrobe;
    static constexpr bool kNeedsConfig = false;
    using Config = ReturnConfig;

    ContentCharacterCustomization(const GameServices& game, zm::ZMContentStack& stack, zm::Route route);

    [[nodiscard]] const Character& character() const { return *character_; }

private:
    void onStart() override;
    void addRoom();
    void addHeroine();
    /// Clear of the header and of the strips along the bottom, on a screen of any shape.
    static void placeHeroine(Character& heroine, const zm::ZMScreenDimensions& screen);
    void addCategoryButtons();
    void addHeader();

    void setCategory(std::string_view categoryName);
    void backButtonEvent();
    void pictureButtonEvent();
    [[nodiscard]] zm::Route chooseNextScreen();

    /// What the strips and their cells are built with.
    WardrobeServices wardrobe_;
    std::shared_ptr<Character> character_;
    /// Everything that a photo leaves out.
    std::shared_ptr<Group> controls_;
    std::vector<std::shared_ptr<CategoryButton>> categoryButtons_;
    /// Null until the first tap on a tab.
    std::shared_ptr<EquipmentStrip> strip_;
};

} // namespace mw::game
