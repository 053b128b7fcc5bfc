/// What the tokens of a story text ask for, as typed values. Malformed story data is a failure here, which
/// the screen reports before it goes on without the token.
#pragma once

#include "base/Time.h"
#include "game/Models/Story/Markup.h"

#include <array>
#include <variant>

namespace mw::game::markup {

/// A still drawing, or a sprite that loops through several frames.
struct Drawing {
    /// At least one. The sheet is named after the first.
    std::vector<std::string> frames{};
    /// One pass through a sprite's frames.
    Milliseconds time{};

    [[nodiscard]] std::string imageSheet() const;
    [[nodiscard]] std::string sheetInfo() const;
};

/// Of an image or a sprite token. A sprite's `format` holds exactly one "%d", which may have a width
/// ("%02d").
[[nodiscard]] Result<Drawing> parseDrawing(const Token& token);

/// The scenes that an entry or a trigger may name.
inline constexpr std::array<std::string_view, 11> kBackgroundStyles{
    "Garden",        "GardenNight", "Kitchen", "KitchenNight", "Restaurant", "Pharmacy",
    "PharmacyNight", "School",      "Shadows", "StreetDay",    "StreetNight"};

[[nodiscard]] std::string backgroundFile(std::string_view style);

struct ShowBackground {
    std::string style{};
};

struct PlaceCharacter {
    /// The character's save slot; 0 or less leaves the place empty.
    int slotId = 0;
    /// The name of the place in the picture.
    std::string backgroundSlot{};
    /// From the centre of the picture.
    double x = 0;
    double y = 0;
    double rotation = 0;
    double xScale = 1;
    double yScale = 1;
    double alpha = 1;
    /// Each is played once after "idle" has begun to loop.
    std::vector<std::string> animations{};
};

struct UnlockEquipment {
    std::string categoryName{};
    std::string equipmentName{};
};

struct UnlockChapter {
    std::string key{};
};

using TriggerAction = std::variant<ShowBackground, PlaceCharacter, UnlockEquipment, UnlockChapter>;

[[nodiscard]] Result<TriggerAction> parseTrigger(const Token& token);

} // namespace mw::game::markup
