/// A product on offer for a limited time of the wall clock, perhaps at a discount at first, while the game's
/// conditions hold; once over it comes back after a delay, or at once in a new version.
#pragma once

#include "base/Signal.h"
#include "base/Time.h"
#include "zmlibrary/storage/ZMAsyncData.h"

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace mw::zm {

struct ClockAnnouncement;
struct MonetisationServices;
struct Product;
class ZMOffer;
class ZMRealWorldClocks;

/// Posted at the end of every update of an offer.
inline constexpr std::string_view kZMOfferUpdatedNotification = "kZMOfferUpdatedNotification";

struct OfferUpdated {
    std::string offerId;
};

struct ZMOfferConfig {
    struct Discount {
        /// From the start of the offer.
        Seconds duration{};
        /// Offered in place of the product while the discount runs.
        const Product* product = nullptr;
        /// The game's own, handed back by `getDiscount`.
        std::any value{};
    };

    using Rule = std::function<bool(const ZMOffer&)>;
    using Hook = std::function<void(ZMOffer&)>;

    /// From the catalogue, which outlives the offer: a purchase is recognised by the product's address.
    const Product* product = nullptr;
    std::optional<Discount> discount{};
    /// A version other than the one last offered starts the offer without waiting for `delay`.
    std::string version{};
    /// After the end of the offer, before the same version starts again.
    Seconds delay{};
    Seconds duration{};
    /// Each must hold for the offer to start and to go on.
    std::vector<Rule> conditions{};
    /// Each must hold for the offer to start.
    std::vector<Rule> triggers{};
    Hook onStart{};
    Hook onStop{};
    Hook onDidBuy{};
};

/// Runs on a wall clock of its own, keyed by its id, which survives restarts; the rest of its state is built
/// again from the clock's first tick. Its record, in a document that other offers may share, keeps the
/// version last started, the end of the last run and every purchase.
class ZMOffer {
public:
    struct Params {
        ZMRealWorldClocks& realWorldClocks;
        /// Under which the clocks tick.
        ZMAsyncData::Path notificationsPrefix;
        std::string saveFilename;
        std::string offerId;
        ZMOfferConfig offerConfig;
    };

    struct DiscountState {
        const std::any& value;
        const Product* product;
        bool active;
        /// Nothing once the discount is over.
        std::optional<Milliseconds> remainingTime;
    };

    /// Inactive until it starts, or until its clock ticks.
    ZMOffer(const MonetisationServices& services, Params params);
    ZMOffer(const ZMOffer&) = delete;
    ZMOffer& operator=(const ZMOffer&) = delete;

    /// Starts or stops it as its rules say. `elapsed` since the start comes from a tick of its clock, and
    /// keeps it running.
    void update(std::optional<Seconds> elapsed = {});
    void startOffer();
    void stopOffer();
    /// Updates, then hands the product now offered to the shop.
    void buy();

    [[nodiscard]] const std::string& offerId() const { return offerId_; }
    [[nodiscard]] bool isActive() const { return active_; }
    /// Until the clock's end, as of its last tick.
    [[nodiscard]] std::optional<Seconds> remainingSeconds() const { return remainingSeconds_; }
    /// Nothing for an offer without a discount.
    [[nodiscard]] std::optional<DiscountState> getDiscount() const;
    [[nodiscard]] const Product* getProduct() const { return config_.product; }
    /// The discount's product while the discount runs.
    [[nodiscard]] const Product* getOfferedProduct() const;
    [[nodiscard]] const std::string& getCurrentVersion() const { return config_.version; }
    [[nodiscard]] std::optional<std::string> getLastVersionPurchased() const;

private:
    void onTick(const ClockAnnouncement& tick);
    void onPurchase(const Product* product);
    [[nodiscard]] bool holds(const std::vector<ZMOfferConfig::Rule>& rules) const;
    [[nodiscard]] bool mayStartAgain() const;
    void load();
    void save();
    void call(const ZMOfferConfig::Hook& hook);
    [[nodiscard]] WallTime now() const;

    const MonetisationServices& services_;
    ZMRealWorldClocks& clocks_;
    std::string saveFilename_;
    std::string offerId_;
    ZMOfferConfig config_;

    std::optional<std::string> lastVersionOffered_;
    /// The epoch when it never ended.
    WallTime lastTimeOffered_{};
    /// The version of each purchase, oldest first.
    std::vector<std::string> purchaseHistory_;

    bool active_ = false;
    bool discountActive_ = false;
    std::optional<Milliseconds> discountRemainingTime_;
    std::optional<Seconds> remainingSeconds_;

    Subscription ticks_;
    Subscription purchases_;
};

} // namespace mw::zm
