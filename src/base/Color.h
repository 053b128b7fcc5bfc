/*
 * A plain value type for colours, with constexpr ways to make, blend, tint and compare them.
 * Nothing clamps a channel, so callers keep the values in range.
 */
#pragma once

#include <cstdint>

namespace mw {

/// A colour with straight alpha; every channel runs from 0 to 1.
struct Color {
    double r = 1;
    double g = 1;
    double b = 1;
    double a = 1;

    [[nodiscard]] static constexpr Color gray(double level, double alpha = 1) {
        return {level, level, level, alpha};
    }
    /// From channels of 0 to 255.
    [[nodiscard]] static constexpr Color bytes(double red, double green, double blue, double alpha = 255) {
        return {red / 255, green / 255, blue / 255, alpha / 255};
    }
    /// From 0xRRGGBB.
    [[nodiscard]] static constexpr Color hex(std::uint32_t rgb, double alpha = 1) {
        // Shifts bind tighter than `&`, so each byte is moved down and then masked: 0xFF8000 gives
        // 255, 128 and 0, which become 1, about 0.502 and 0.
        return bytes(rgb >> 16 & 0xff, rgb >> 8 & 0xff, rgb & 0xff).withAlpha(alpha);
    }

    [[nodiscard]] constexpr Color withAlpha(double alpha) const { return {r, g, b, alpha}; }
    /// This colour at 0, `other` at 1.
    [[nodiscard]] constexpr Color mixed(const Color& other, double share) const {
        // A share outside 0 to 1 runs past either colour.
        return {r + (other.r - r) * share, g + (other.g - g) * share, b + (other.b - b) * share,
                a + (other.a - a) * share};
    }

    friend constexpr Color operator*(const Color& x, const Color& y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    // Compares the doubles exactly, so colours that differ only by rounding are unequal.
    friend constexpr bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color kWhite{1, 1, 1};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kTransparent{0, 0, 0, 0};

} // namespace mw
