/*
 * Builds the configured offers in priority order on one shared set of clocks, then lets the clocks
 * tick once so that each offer learns its state. Later checks update the offers in that same
 * order.
 */
#include "zmlibrary/monetisation/offers/ZMOffersManager.h"

#include "zmlibrary/monetisation/MonetisationServices.h"

#include <fmt/format.h>

namespace mw::zm {

ZMOffersManager::ZMOffersManager(const MonetisationServices& services, Config config)
    : clocks_(services, config.clock) {
    clocks_.gameObject_start();
    for (const std::string& offerId : config.offersPriority) {
        const auto found = config.offersConfig.find(offerId);
        if (found == config.offersConfig.end())
            throw Error(
                fmt::format("ERROR : ZMOffersManager : new - no configuration for the offer '{}'", offerId));
        offers_.push_back(std::make_unique<ZMOffer>(
            services, ZMOffer::Params{.realWorldClocks = clocks_,
                                      .notificationsPrefix = config.clock.notificationsPrefix,
                                      .saveFilename = config.saveFilename,
                                      .offerId = offerId,
                                      .offerConfig = found->second}));
    }
    // Must follow the loop: an offer hears its clock only once it is built, and would otherwise
    // still look inactive although its clock ran on.
    clocks_.update();
}

std::vector<ZMOffer*> ZMOffersManager::checkForActiveOffers() {
    std::vector<ZMOffer*> active;
    for (const auto& offer : offers_) {
        // Asks the rules anew, so this call can itself start or stop offers and run their hooks.
        offer->update();
        if (offer->isActive())
            active.push_back(offer.get());
    }
    return active;
}

ZMOffer* ZMOffersManager::offer(std::string_view offerId) const {
    for (const auto& offer : offers_)
        if (offer->offerId() == offerId)
            return offer.get();
    return nullptr;
}

} // namespace mw::zm
