#pragma once

#include "base/Text.h"
#include "zmlibrary/style/ImageStyles.h"

namespace mw::game::ContentSpellStylesheet {

inline const std::string kFolder = "assets/ContentSpell/";
inline constexpr const char* kSheet = "assets/ContentSpell/ContentSpell-sheet.png";

/// A spell that can be traced.
struct Spell {
    std::string_view name;
    /// The emitter that follows the finger.
    std::string_view trail;

    /// Names its frames and the animation of its start marker.
    [[nodiscard]] std::string key() const { return text::lowered(name); }
    [[nodiscard]] zm::ImageParams path() const { return {"spellpath_" + key(), kSheet}; }
    [[nodiscard]] zm::ImageParams blur() const { return {"spellpath_" + key() + "_blur", kSheet}; }
};

inline constexpr Spell kSpells[] = {{"Luminus", "light.json"},
                                    {"Parvattis", "dark.json"},
                                    {"Protectio", "light.json"},
                                    {"Repellen", "light.json"},
                                    {"Secrum", "dark.json"}};

namespace image {
inline const zm::ImageParams ButtonBack{"bt_close", kSheet};
}

inline constexpr Color kVeil = kBlack.withAlpha(0.7);
/// The blurred paths are drawn white and take their light from a tint: this one at rest.
inline constexpr Color kBlurTint = Color::hex(0x7fe7e0);
inline constexpr Size kCloseButtonSize{45, 45};
inline constexpr double kCloseButtonMargin = 5;

} // namespace mw::game::ContentSpellStylesheet
