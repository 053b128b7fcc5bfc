/// Things with levels, each level bought with credits through the shop.
#pragma once

#include "base/JsonFwd.h"
#include "base/Signal.h"
#include "zmlibrary/monetisation/shop/ZMShop.h"

#include <functional>
#include <variant>

namespace mw::zm {

struct MonetisationServices;

/// Credit name to quantity.
using UpgradePrice = std::map<std::string, int, std::less<>>;

/// Levels run from 1 to the highest. The level is one more than the purchase count of a product of the
/// upgradable's own, which the catalogue's books keep under its name like any other: that name must be no
/// catalogue product's. Each upgrade is paid in one of the game's currencies, which may set its price.
class ZMUpgradable {
public:
    /// Its payload is the upgradable, as `const ZMUpgradable*`.
    static constexpr std::string_view didUpgradeNotification = "kZMUpgradableDidUpgradeNotification";

    /// Nothing where the level has no price in that currency.
    using PriceFunction =
        std::function<std::optional<UpgradePrice>(const ZMUpgradable&, std::string_view currency, int level)>;
    using PriceTable = std::map<std::string, UpgradePrice, std::less<>>;
    /// By currency, or worked out.
    using Price = std::variant<PriceTable, PriceFunction>;
    /// Works out whatever the game shows with a level.
    using Info = std::function<Json(const ZMUpgradable&, int level)>;

    struct Level {
        std::optional<Price> chargeCredits{};
        std::optional<Info> info{};
    };

    struct Config {
        /// From level 1 up.
        std::vector<Level> levels{};
        /// For every level, in place of theirs.
        std::optional<Price> chargeCredits{};
        std::optional<Info> info{};
        /// The number of levels when absent.
        std::optional<int> maxLevel{};
        /// Keeps the shop from reporting upgrades.
        bool disableAnalytics = true;
    };

    /// Information that is the same at every level.
    [[nodiscard]] static Info fixedInfo(Json info);

    ZMUpgradable(const MonetisationServices& services, std::string name, Config configuration);
    ZMUpgradable(const ZMUpgradable&) = delete;
    ZMUpgradable& operator=(const ZMUpgradable&) = delete;

    [[nodiscard]] const std::string& name() const { return product_.name; }
    [[nodiscard]] const Config& configuration() const { return configuration_; }
    /// What the shop buys, and posts when it has.
    [[nodiscard]] const Product& product() const { return product_; }

    [[nodiscard]] int getLevel() const;
    [[nodiscard]] int getMaxLevel() const { return maxLevel_; }
    /// Back to level 1.
    void resetLevel();

    /// Nothing above the highest level; an empty object for a level without information.
    [[nodiscard]] std::optional<Json> getInfoForLevel(int level) const;
    [[nodiscard]] std::optional<Json> getLevelInfo() const;
    [[nodiscard]] std::optional<Json> getNextLevelInfo() const;

    /// Nothing above the highest level, or where the level has no price in that currency.
    [[nodiscard]] std::optional<UpgradePrice> getPriceForLevel(int level, std::string_view currency) const;
    [[nodiscard]] std::optional<UpgradePrice> getNextLevelPrice(std::string_view currency) const {
        return getPriceForLevel(getLevel() + 1, currency);
    }

    [[nodiscard]] bool canUpgradeWithCurrency(std::string_view currency);
    /// Hands the next level to the shop, which decides and posts as for any product; false only at the
    /// highest level. The upgradable must outlive any alert of the shop about it.
    bool upgrade(std::string_view currency, const ShortfallOffer& offer = {});

private:
    [[nodiscard]] bool isAtMaxLevel() const { return getLevel() + 1 > maxLevel_; }
    /// Null for a level that has no entry of its own.
    [[nodiscard]] const Level* levelEntry(int level) const;
    void setPriceForLevel(int level, std::string_view currency);

    const MonetisationServices& services_;
    Config configuration_;
    int maxLevel_;
    Product product_;
    Subscription purchases_;
};

} // namespace mw::zm
