#pragma once

#include "engine/scene/Group.h"
#include "zmlibrary/core/ZMGameObject.h"
#include "zmlibrary/monetisation/MonetisationServices.h"

namespace mw::zm {
class Text;
class ZMSkeleton;
struct Product;
} // namespace mw::zm

namespace mw::game {

/// The strip along the foot of the screen that sells an end to ads. It slides away for good once they are
/// off.
class RemoveAdsFooter final : public Group, public zm::ZMGameObject {
public:
    explicit RemoveAdsFooter(const zm::MonetisationServices& services);

private:
    void onStart() override;
    [[nodiscard]] std::shared_ptr<Node> newButtonFace(zm::ZMSkeleton& owner);
    /// The text of the key stands in while the store has named no price.
    void showPrice(std::string_view fallbackKey);
    void slideAway();

    const zm::MonetisationServices& services_;
    const zm::Product* product_;
    std::shared_ptr<zm::Text> price_;
};

} // namespace mw::game
