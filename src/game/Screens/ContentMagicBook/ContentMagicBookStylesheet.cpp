/*
 * Finds the book's text and image styles by name, so that data such as a section's button name can
 * choose a picture. Each public lookup keeps its own table, built on its first call and constant
 * from then on, and shares lookUp for the search and the failure. The small helpers file and frame
 * tell the two kinds of picture apart: a whole file with a given size, or a named frame of a
 * sheet.
 */
#include "game/Screens/ContentMagicBook/ContentMagicBookStylesheet.h"

#include <fmt/core.h>

namespace mw::game::ContentMagicBookStylesheet {
namespace {

// The keys are views and own no text, so they have to point at something that outlives the map, as
// the string literals below do.
template <class Style>
using Named = std::map<std::string_view, Style>;

// Returns a reference into the map, so it must be given one that lives on after the call. An
// unknown name throws with the name in the message, so a misspelt style shows up at its first use
// and not as a missing picture.
template <class Style>
const Style& lookUp(const Named<Style>& styles, std::string_view name) {
    const auto found = styles.find(name);
    if (found == styles.end())
        throw Error(fmt::format("The magic book has no style '{}'.", name));
    return found->second;
}

// The size is given here because a lone file is drawn at the size the layout wants, such as
// kPageSize for both papers.
zm::ImageParams file(const char* name, Size size) {
    return {.name = kFolder + name, .width = size.width, .height = size.height};
}

// The sheet is given without its ending: "Spells" stands for "Spells-sheet.png" in the book's
// folder. The frame's name comes first in the result and the sheet's path second.
zm::ImageParams frame(const char* sheet, const char* name) {
    return {name, kFolder + sheet + "-sheet.png"};
}

} // namespace

// Any paper other than Light gets the dark seal. Both names must stay in the table of imageStyle,
// or this throws.
const zm::ImageParams& sealImage(Paper paper) {
    return imageStyle(paper == Paper::Light ? "BackgroundLockedLight" : "BackgroundLockedDark");
}

const zm::TextStyle& textStyle(std::string_view name) {
    // Being local and static, the table is filled at the first call and not during start-up, so it
    // does not depend on the order in which the style constants of other files are initialised.
    static const Named<zm::TextStyle> styles{
        {"TitleDark", text::TitleDark},
        {"TitleLight", text::TitleLight},
        {"TextDark", text::TextDark},
        {"TextLight", text::TextLight},
    };
    return lookUp(styles, name);
}

const zm::ImageParams& imageStyle(std::string_view name) {
    // A section's tab needs an entry ending in "On" and one ending in "Off", since
    // ContentMagicBook adds these endings to the section's button name. With only one of the two,
    // building the tab bar throws.
    static const Named<zm::ImageParams> styles{
        {"BackgroundLight", file("spellpage_light.png", kPageSize)},
        {"BackgroundDark", file("spellpage_dark.png", kPageSize)},
        {"BackgroundLockedLight", file("pagelocked_base.png", kSealSize)},
        {"BackgroundLockedDark", file("pagelockeddark_base.png", kSealSize)},

        {"ButtonSpellsOn", frame("ContentMagicBook", "bt_spells_pressed")},
        {"ButtonSpellsOff", frame("ContentMagicBook", "bt_spells_notpressed")},
        {"ButtonPotionsOn", frame("ContentMagicBook", "bt_potions_pressed")},
        {"ButtonPotionsOff", frame("ContentMagicBook", "bt_potions_notpressed")},
        {"ButtonPlantsOn", frame("ContentMagicBook", "bt_herbology_pressed")},
        {"ButtonPlantsOff", frame("ContentMagicBook", "bt_herbology_notpressed")},
        {"ButtonHistoryOn", frame("ContentMagicBook", "bt_history_pressed")},
        {"ButtonHistoryOff", frame("ContentMagicBook", "bt_history_notpressed")},
        {"ButtonFamiliesOn", frame("ContentMagicBook", "bt_families_pressed")},
        {"ButtonFamiliesOff", frame("ContentMagicBook", "bt_families_notpressed")},
        {"ButtonCreaturesOn", frame("ContentMagicBook", "bt_creatures_pressed")},
        {"ButtonCreaturesOff", frame("ContentMagicBook", "bt_creatures_notpressed")},

        {"SpellBackgroundLight", frame("Spells", "spellcircle_light")},
        {"SpellBackgroundDark", frame("Spells", "spellcircle_dark")},
        {"SpellProtectioScru", frame("Spells", "spellimg_protectio")},
        {"SpellRepellenNavittis", frame("Spells", "spellimg_repellen")},
        {"SpellLuminusProtect", frame("Spells", "spellimg_luminus")},
        {"SpellMaximumRepellen", frame("Spells", "spellimg_maximum")},
        {"SpellExterrirRetrahix", frame("Spells", "spellimg_exterrir")},
        {"SpellParvattisNebulosa", frame("Spells", "spellimg_parvattis")},
        {"SpellSecrumEsmagatus", frame("Spells", "spellimg_secrum")},
        {"SpellCuoreCorruptum", frame("Spells", "spellimg_cuore")},
        {"SpellAverttiLucen", frame("Spells", "spellimg_averti")},

        {"PotionCuring", frame("Potions", "potions_curing")},
        {"PotionMemoryLane", frame("Potions", "potions_memory")},
        {"PotionEnhancing", frame("Potions", "potions_enhancing")},

        {"PlantAloe", frame("Plants", "herbology_aloe")},
        {"PlantCarnation", frame("Plants", "herbology_carnation")},
        {"PlantChamomile", frame("Plants", "herbology_chamomile")},
        {"PlantChrysanthemum", frame("Plants", "herbology_chrysanthemum")},
        {"PlantClover", frame("Plants", "herbology_clover")},
        {"PlantDandelion", frame("Plants", "herbology_dandelion")},
        {"PlantHeather", frame("Plants", "herbology_heather")},
        {"PlantHibiscus", frame("Plants", "herbology_hibiscus")},
        {"PlantHolly", frame("Plants", "herbology_holly")},
        {"PlantHoneysuckle", frame("Plants", "herbology_honeysuckle")},
        {"PlantJasmine", frame("Plants", "herbology_jasmine")},
        {"PlantLavender", frame("Plants", "herbology_lavender")},
        {"PlantLilac", frame("Plants", "herbology_lilac")},
        {"PlantLily", frame("Plants", "herbology_lily")},
        {"PlantMarigold", frame("Plants", "herbology_marigold")},
        {"PlantMyrtle", frame("Plants", "herbology_myrtle")},
        {"PlantPoppy", frame("Plants", "herbology_poppy")},
        {"PlantRose", frame("Plants", "herbology_rose")},

        {"HistoryFairygrass1", frame("History", "history_01")},
        {"HistoryFairygrass2", frame("History", "history_02")},
        {"HistoryFairygrass3", frame("History", "history_03")},
        {"FamilyGlowseed", frame("Families", "family_glowseed")},
        {"FamilyUmbrae", frame("Families", "family_umbrae")},
        {"CreatureLightButterflies", frame("Creatures", "creatures_lightbutterflies")},
        {"CreatureTherianthropes", frame("Creatures", "creatures_therianthropes")},
    };
    // The table is never changed after it is built, so callers may keep the reference, as the tabs
    // do for their pictures.
    return lookUp(styles, name);
}

} // namespace mw::game::ContentMagicBookStylesheet
