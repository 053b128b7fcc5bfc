/// The timed offers of a configuration, and which of them are running.
#pragma once

#include "zmlibrary/monetisation/offers/ZMOffer.h"
#include "zmlibrary/storage/clocks/ZMRealWorldClocks.h"

#include <map>

namespace mw::zm {

/// Builds the offers and starts their clocks, which it owns; an offer whose clock ran on while the game was
/// closed is running again at once, or over.
class ZMOffersManager {
public:
    struct Config {
        /// Only these offers are built, and this is their order.
        std::vector<std::string> offersPriority{};
        std::map<std::string, ZMOfferConfig, std::less<>> offersConfig{};
        /// Of every offer's record.
        std::string saveFilename{};
        ZMRealWorldClocks::Config clock{};
    };

    ZMOffersManager(const MonetisationServices& services, Config config);
    ZMOffersManager(const ZMOffersManager&) = delete;
    ZMOffersManager& operator=(const ZMOffersManager&) = delete;

    /// Updates every offer and gives those that are then running, in order of priority.
    [[nodiscard]] std::vector<ZMOffer*> checkForActiveOffers();

    /// Null for an id that is not among the priorities.
    [[nodiscard]] ZMOffer* offer(std::string_view offerId) const;
    [[nodiscard]] ZMRealWorldClocks& realWorldClocks() { return clocks_; }

private:
    ZMRealWorldClocks clocks_;
    /// After the clocks, so that they go first.
    std::vector<std::unique_ptr<ZMOffer>> offers_;
};

} // namespace mw::zm
