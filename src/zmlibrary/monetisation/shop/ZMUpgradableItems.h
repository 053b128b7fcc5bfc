/// The level of an item whose levels are each tied to a catalogue product: the highest one already bought.
#pragma once

#include <concepts>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

namespace mw::zm {

class ZMProducts;

namespace ZMUpgradableItems {

/// Whatever a game describes an item with, provided that its `levels`, from level 1 up, each name their
/// `product`.
template <class Described>
concept Item = requires(const Described& item) {
    { item.levels.size() } -> std::convertible_to<std::size_t>;
    { item.levels.front().product } -> std::convertible_to<std::string_view>;
};

struct CurrentLevel {
    int level = 1;
    int maxLevel = 0;
};

/// One level of an item, as the game described it.
template <Item Described>
struct ItemLevel {
    std::ranges::range_value_t<decltype(Described::levels)> level;
    int currentLevel = 1;
    int maxLevel = 0;
    const Described* item = nullptr;
};

/// 1 when none of the products is bought; a product that the catalogue lacks is not.
[[nodiscard]] CurrentLevel currentLevelOf(const ZMProducts& products,
                                          const std::vector<std::string_view>& levels);

/// Nothing for an item without levels.
template <Item Described>
[[nodiscard]] std::optional<CurrentLevel> getCurrentLevelForItem(const ZMProducts& products,
                                                                 const Described& item) {
    if (item.levels.empty())
        return std::nullopt;
    std::vector<std::string_view> levels;
    for (const auto& level : item.levels)
        levels.emplace_back(level.product);
    return currentLevelOf(products, levels);
}

/// Nothing for a level that the item does not have.
template <Item Described>
[[nodiscard]] std::optional<ItemLevel<Described>> getItemLevel(const Described& item, int level) {
    const auto count = static_cast<int>(item.levels.size());
    if (level < 1 || level > count)
        return std::nullopt;
    return ItemLevel<Described>{item.levels[level - 1], level, count, &item};
}

template <Item Described>
[[nodiscard]] std::optional<ItemLevel<Described>> getItem(const ZMProducts& products, const Described& item) {
    const auto current = getCurrentLevelForItem(products, item);
    return current ? getItemLevel(item, current->level) : std::nullopt;
}

} // namespace ZMUpgradableItems
} // namespace mw::zm
