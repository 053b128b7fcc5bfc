/*
 * Builds the table of sounds that the game hands to the audio library. Small factories turn a
 * short file name into a filled `SoundInfo`; two lists pair these with the names from the header,
 * one for effects and one for music. `audioConfig` passes both lists through `addGroup`, which
 * enters each sound under its name and also records that name in the list's group.
 */
#include "game/ZMConfig/ZMAudioConfig.h"

#include "zmlibrary/stage/ZMAudioConfig.h"

namespace mw::game {
namespace {

using zm::SoundInfo;
using SoundList = std::vector<std::pair<std::string_view, SoundInfo>>;

// Applied to both the fade in and the fade out of the themes that ask for it.
constexpr Milliseconds kStoryMusicFade = 400ms;

// Overwrites the file and the media API of the `sound` passed in and keeps its other fields, so a
// caller can preset loops or an interval. For example "snd_swipe" becomes
// "assets/Sounds/snd_swipe.ogg".
SoundInfo effect(const std::string& file, SoundInfo sound = {}) {
    sound.file = "assets/Sounds/" + file + ".ogg";
    sound.mediaAPIType = SoundInfo::MediaAPI::Sfx;
    return sound;
}

SoundInfo loopingEffect(const std::string& file) {
    return effect(file, {.loops = SoundInfo::kLoopForever});
}

// One `fade` serves both directions; left out, neither is set. "sadtheme" gives
// "assets/Sounds/Entry/mus_moonwarden_sadtheme_loop.ogg".
SoundInfo music(const std::string& theme, std::optional<Milliseconds> fade = {}) {
    return {.file = "assets/Sounds/Entry/mus_moonwarden_" + theme + "_loop.ogg",
            .isBackground = true,
            .loops = SoundInfo::kLoopForever,
            .fadein = fade,
            .fadeout = fade};
}

SoundList effects() {
    using namespace sounds;
    // The cat's entry sets no file of its own, only four variants that are complete effects
    // themselves.
    return {
        {Button, effect("snd_button")},
        {ButtonBack, effect("snd_button_back")},
        {ButtonRead, effect("snd_button_read")},
        {ButtonGarden, effect("snd_title_button_garden")},
        {ButtonMagicBook, effect("snd_title_button_grimoire")},
        {ButtonAvatar, effect("snd_title_button_wardrobe")},
        {ButtonCat,
         {.variants = {effect("snd_title_cat_reaction_var_01"), effect("snd_title_cat_reaction_var_02"),
                       effect("snd_title_cat_reaction_var_03"), effect("snd_title_cat_reaction_var_04")}}},
        {MenuOpen, effect("snd_menu_open")},
        {PopupOpen, effect("snd_popup_open")},
        {PopupClose, effect("snd_popup_close")},
        {Swipe, effect("snd_swipe")},
        {OptionCheck, effect("snd_option_check")},
        {OptionConfirm, effect("snd_option_confirm")},
        {Spell, effect("snd_anim_cast_spell")},
        {SpellWrong, effect("snd_anim_cast_spell_wrong")},
        {NextEntry, effect("snd_next_entry")},
        {ChangeDestiny, effect("snd_change_destiny")},
        {UseEnergy, effect("snd_use_trial")},
        // Named after the state that the checkbox leaves; the files, after the one it reaches.
        {CheckboxOn, effect("snd_checkbox_off")},
        {CheckboxOff, effect("snd_checkbox_on")},
        {PurchaseSuccessful, effect("snd_purchase_successful")},
        {PurchaseFailed, effect("snd_purchase_failed")},
        {GardenButterflyCollect, effect("snd_garden_butterfly_collect")},
        {GardenPlantGrow, effect("snd_garden_plant_grow")},
        {GardenPlantSeed, effect("snd_garden_plant_seed")},
        {GardenPlantFondle, loopingEffect("snd_garden_plant_take_care")},
        {GardenWater, loopingEffect("snd_garden_water_loop")},
        {CryptexLetter, effect("snd_blocked_page_select", {.minimumInterval = 20ms})},
        {CryptexCorrectAnswer, effect("snd_magic_book_correct_answer")},
        {CryptexWrongAnswer, effect("snd_magic_book_wrong_letter")},
        {EnergyShop, loopingEffect("snd_popup_bundle_chime_loop")},
        {CharacterCustomizationEquip, effect("snd_wardrobe_outfit_equip")},
        {CharacterCustomizationTabPress, effect("snd_wardrobe_tab_press")},
        {CharacterCustomizationTabRelease, effect("snd_wardrobe_tab_release")},
        {PictureButton, effect("snd_take_photo")},
    };
}

SoundList themes() {
    using namespace sounds;
    // MagicBookTheme and MainTheme use the same recording under two names, because only the second
    // fades.
    return {
        {MenuTheme, music("menutheme")},
        {MagicBookTheme, music("maintheme")},
        {MainTheme, music("maintheme", kStoryMusicFade)},
        {HappyTheme01, music("happytheme_01", kStoryMusicFade)},
        {HappyTheme02, music("happytheme_02", kStoryMusicFade)},
        {SadTheme, music("sadtheme", kStoryMusicFade)},
        {BattleTheme, music("battletheme", kStoryMusicFade)},
        {ThrillerTheme, music("thrillertheme", kStoryMusicFade)},
    };
}

// The group receives the name whatever `emplace` did, so a name listed twice would stand twice in
// its group. A group comes into being with its first member; an empty list creates none.
void addGroup(zm::ZMAudioConfig& config, std::string_view group, const SoundList& members) {
    for (const auto& [name, sound] : members) {
        config.sounds.emplace(name, sound);
        config.groups[std::string(group)].emplace_back(name);
    }
}

} // namespace

// Each call builds the whole table afresh and hands it over by value.
zm::ZMAudioConfig audioConfig() {
    zm::ZMAudioConfig config;
    addGroup(config, kGeneralSoundGroup, effects());
    addGroup(config, kBGMSoundGroup, themes());
    return config;
}

} // namespace mw::game
