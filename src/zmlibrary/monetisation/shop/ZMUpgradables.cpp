#include "zmlibrary/monetisation/shop/ZMUpgradables.h"

#include "base/Json.h"
#include "zmlibrary/monetisation/MonetisationServices.h"
#include "zmlibrary/monetisation/shop/ZMProducts.h"

namespace mw::zm {

ZMUpgradable::Info ZMUpgradable::fixedInfo(Json info) {
    return [info = std::move(info)](const ZMUpgradable&, int) { return info; };
}

ZMUpgradable::ZMUpgradable(const MonetisationServices& services, std::string name, Config configuration)
    : services_(services), configuration_(std::move(configuration)),
      maxLevel_(configuration_.maxLevel.value_or(static_cast<int>(configuration_.levels.size()))),
      product_{
          .name = std::move(name), .consumable = true, .disableAnalytics = configuration_.disableAnalytics},
      purchases_(services.notifications.registerListener(kNotificationDidBuy, [this](const Product* bought) {
          if (bought && bought->name == product_.name)
              services_.notifications.notify(didUpgradeNotification, static_cast<const ZMUpgradable*>(this));
      })) {}

int ZMUpgradable::getLevel() const {
    return services_.products.getPurchaseCount(product_) + 1;
}

void ZMUpgradable::resetLevel() {
    services_.products.resetPurchaseCount(product_);
}

std::optional<Json> ZMUpgradable::getInfoForLevel(int level) const {
    if (level > maxLevel_)
        return std::nullopt;
    std::optional<Info> info = configuration_.info;
    if (const Level* entry = levelEntry(level); !info && entry)
        info = entry->info;
    return info ? (*info)(*this, level) : Json::object();
}

std::optional<Json> ZMUpgradable::getLevelInfo() const {
    return getInfoForLevel(getLevel());
}

std::optional<Json> ZMUpgradable::getNextLevelInfo() const {
    return getInfoForLevel(getLevel() + 1);
}

std::optional<UpgradePrice> ZMUpgradable::getPriceForLevel(int level, std::string_view currency) const {
    if (level > maxLevel_)
        return std::nullopt;
    std::optional<Price> price = configuration_.chargeCredits;
    if (const Level* entry = levelEntry(level); !price && entry)
        price = entry->chargeCredits;
    if (!price)
        return std::nullopt;
    if (const auto* function = std::get_if<PriceFunction>(&*price))
        return (*function)(*this, currency, level);
    const auto& byCurrency = std::get<PriceTable>(*price);
    const auto found = byCurrency.find(currency);
    return found == byCurrency.end() ? std::nullopt : std::optional(found->second);
}

bool ZMUpgradable::canUpgradeWithCurrency(std::string_view currency) {
    if (isAtMaxLevel())
        return false;
    setPriceForLevel(getLevel() + 1, currency);
    return services_.products.canBuyProductWithCredits(product_);
}

bool ZMUpgradable::upgrade(std::string_view currency, const ShortfallOffer& offer) {
    if (isAtMaxLevel())
        return false;
    setPriceForLevel(getLevel() + 1, currency);
    services_.shop.buy(&product_, {.offer = offer});
    return true;
}

const ZMUpgradable::Level* ZMUpgradable::levelEntry(int level) const {
    const std::vector<Level>& levels = configuration_.levels;
    return level >= 1 && level <= std::ssize(levels) ? &levels[level - 1] : nullptr;
}

void ZMUpgradable::setPriceForLevel(int level, std::string_view currency) {
    product_.chargeCredits.reset();
    if (const auto price = getPriceForLevel(level, currency)) {
        CreditAmounts& amounts = product_.chargeCredits.emplace();
        for (const auto& [credit, quantity] : *price)
            amounts.push_back({credit, quantity});
    }
}

} // namespace mw::zm
