#include "zmlibrary/monetisation/shop/ZMUpgradableItems.h"

#include "zmlibrary/monetisation/shop/ZMProducts.h"

namespace mw::zm::ZMUpgradableItems {

CurrentLevel currentLevelOf(const ZMProducts& products, const std::vector<std::string_view>& levels) {
    CurrentLevel current{.maxLevel = static_cast<int>(levels.size())};
    for (int level = current.maxLevel; level > 1; --level)
        if (const Product* product = products.getProduct(levels[level - 1]);
            product && products.alreadyBoughtProduct(*product))
            return {level, current.maxLevel};
    return current;
}

} // namespace mw::zm::ZMUpgradableItems
