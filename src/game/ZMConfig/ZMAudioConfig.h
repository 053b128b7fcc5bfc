/// The game's sounds. `ZMAudio` plays them by these names; story entries name their music the same way.
#pragma once

#include <string_view>

namespace mw::zm {
// A declaration is enough to name the return type below. Code that calls `audioConfig` needs the
// full definition from the library's own header.
struct ZMAudioConfig;
}

namespace mw::game {

// Holds an entry for each name in `sounds`; a constant added there also needs a line in `effects`
// or `themes`, or the table will not know it.
[[nodiscard]] zm::ZMAudioConfig audioConfig();

// Key in the configuration's groups that lists the effects, from Button to PictureButton.
inline constexpr std::string_view kGeneralSoundGroup = "kGeneralSoundGroup";
// Key in the configuration's groups that lists the music themes.
inline constexpr std::string_view kBGMSoundGroup = "kBGMSoundGroup";

namespace sounds {
// Each constant's text equals its identifier. Text that names a sound from outside the code has to
// match it exactly, so renaming one means changing both.
inline constexpr std::string_view Button = "Button";
inline constexpr std::string_view ButtonBack = "ButtonBack";
inline constexpr std::string_view ButtonRead = "ButtonRead";
inline constexpr std::string_view ButtonGarden = "ButtonGarden";
inline constexpr std::string_view ButtonMagicBook = "ButtonMagicBook";
inline constexpr std::string_view ButtonAvatar = "ButtonAvatar";
// Stands for four recordings, entered as variants of one sound.
inline constexpr std::string_view ButtonCat = "ButtonCat";
inline constexpr std::string_view MenuOpen = "MenuOpen";
inline constexpr std::string_view PopupOpen = "PopupOpen";
inline constexpr std::string_view PopupClose = "PopupClose";
inline constexpr std::string_view Swipe = "Swipe";
inline constexpr std::string_view OptionCheck = "OptionCheck";
inline constexpr std::string_view OptionConfirm = "OptionConfirm";
inline constexpr std::string_view Spell = "Spell";
inline constexpr std::string_view SpellWrong = "SpellWrong";
inline constexpr std::string_view NextEntry = "NextEntry";
inline constexpr std::string_view ChangeDestiny = "ChangeDestiny";
inline constexpr std::string_view UseEnergy = "UseEnergy";
inline constexpr std::string_view CheckboxOn = "CheckboxOn";
inline constexpr std::string_view CheckboxOff = "CheckboxOff";
inline constexpr std::string_view PurchaseSuccessful = "PurchaseSuccessful";
inline constexpr std::string_view PurchaseFailed = "PurchaseFailed";
inline constexpr std::string_view GardenButterflyCollect = "GardenButterflyCollect";
inline constexpr std::string_view GardenPlantGrow = "GardenPlantGrow";
inline constexpr std::string_view GardenPlantSeed = "GardenPlantSeed";
// Loops forever once started, as GardenWater and EnergyShop do, so whoever plays one of these must
// also end it.
inline constexpr std::string_view GardenPlantFondle = "GardenPlantFondle";
inline constexpr std::string_view GardenWater = "GardenWater";
// The one effect with a minimum interval, 20 ms.
inline constexpr std::string_view CryptexLetter = "CryptexLetter";
inline constexpr std::string_view CryptexCorrectAnswer = "CryptexCorrectAnswer";
inline constexpr std::string_view CryptexWrongAnswer = "CryptexWrongAnswer";
inline constexpr std::string_view EnergyShop = "EnergyShop";
inline constexpr std::string_view CharacterCustomizationEquip = "CharacterCustomizationEquip";
inline constexpr std::string_view CharacterCustomizationTabPress = "CharacterCustomizationTabPress";
inline constexpr std::string_view CharacterCustomizationTabRelease = "CharacterCustomizationTabRelease";
inline constexpr std::string_view PictureButton = "PictureButton";

// From here on the names are background music, looping without end.
inline constexpr std::string_view MenuTheme = "MenuTheme";
// Shares its recording with MainTheme but has no fade.
inline constexpr std::string_view MagicBookTheme = "MagicBookTheme";
inline constexpr std::string_view MainTheme = "MainTheme";
inline constexpr std::string_view HappyTheme01 = "HappyTheme01";
inline constexpr std::string_view HappyTheme02 = "HappyTheme02";
inline constexpr std::string_view SadTheme = "SadTheme";
inline constexpr std::string_view BattleTheme = "BattleTheme";
inline constexpr std::string_view ThrillerTheme = "ThrillerTheme";
} // namespace sounds

} // namespace mw::game
