#pragma once

#include "game/GameServices.h"
#include "game/Screens/ContentPopupPurchaseFeedback/ContentPopupPurchaseFeedback.h"
#include "zmlibrary/controls/buttons/ButtonMultiState.h"
#include "zmlibrary/monetisation/shop/ZMTrialsManager.h"

namespace mw::zm {
class Text;
struct Product;
} // namespace mw::zm

namespace mw::game {

namespace PopupEnergyStylesheet {
struct Pack;
}

/// Where the player gets more energy: from a pack, from a video, or by going to the garden.
class ContentPopupEnergy final : public ContentPopupBase {
public:
    static constexpr std::string_view kPath = paths::kPopupEnergy;
    static constexpr bool kNeedsConfig = false;
    using Config = PopupEnergyConfig;

    ContentPopupEnergy(const GameServices& game, zm::ZMContentStack& stack, zm::Route route);

    /// As of the last refresh; the video button is purple while this holds, and grey otherwise.
    [[nodiscard]] bool offersVideo() const { return videoButton_->currentState(); }

private:
    struct PackView {
        const zm::Product* product;
        std::shared_ptr<zm::Text> price;
    };

    void addScreenTop();
    void addHeader();
    void addPack(const PopupEnergyStylesheet::Pack& pack);
    void addVideoRow();
    void addGardenRow();
    void addAnimation(Group& group, const char* file, Vec2 position);

    void animateIn(std::function<void()> done) override;
    void animateOut(std::function<void()> done) override;
    void onOpened() override;
    void onStop() override;

    void refresh();
    /// Refills the allowance first, if that is due.
    [[nodiscard]] bool checkVideoAvailable();
    void watchVideo();
    void onVideoOver(bool completed);
    void onDidBuy(const zm::Product* product);
    void finishWithFeedback(PurchaseFeedback type);
    void goToGarden();

    const GameServices& game_;
    zm::ZMTrialsManager videoOfferManager_;
    std::vector<PackView> productPacks_;
    std::shared_ptr<Group> screenTop_;
    std::shared_ptr<zm::Text> title_;
    std::shared_ptr<zm::ButtonMultiState<bool>> videoButton_;
};

} // namespace mw::game
