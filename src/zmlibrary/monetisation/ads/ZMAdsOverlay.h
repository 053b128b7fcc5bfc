/// An overlay that frames a full web-view ad with a close button and, until ads are bought off, a button
/// that sells the product that removes them.
#pragma once

#include "base/Signal.h"
#include "engine/scene/Group.h"

#include <vector>

namespace mw::zm {

struct MonetisationServices;
struct Product;

/// Its entry shows the ad; the close button, or any outcome of the purchase, removes both.
class ZMAdsOverlay final : public Group {
public:
    static constexpr Bounds kAdFrame{0, 0, 320, 320};

    /// `adUrl` is the page of the ad.
    ZMAdsOverlay(const MonetisationServices& services, std::string adUrl);

    void enter();
    void hide();

private:
    void addCloseButton();
    void addRemoveAdsButton(const Product& product);
    void buy(const Product& product);

    const MonetisationServices& services_;
    std::string adUrl_;
    std::vector<Subscription> outcomes_;
};

} // namespace mw::zm
