/*
 * Builds the energy shop and keeps it current while it is open. The constructor creates the parts
 * and then calls `refresh`, which sets the title, the prices and the state of the video button;
 * once the popup has opened, shop, ad and vase events call it again. Both packs and finished
 * videos go through `ZMShop::buy`, and the purchase notification brings them together in
 * `onDidBuy`, which closes the popup with feedback. What has to happen after closing is handed to
 * `finish` in closures that hold services instead of the popup.
 */
#include "game/Screens/ContentPopupEnergy/ContentPopupEnergy.h"

#include "game/Configs/VideoOfferManagerConfig.h"
#include "game/Managers/FlowerVaseManager/FlowerVaseManager.h"
#include "game/Managers/Reward/EnergyManager.h"
#include "game/Screens/Common/Buttons.h"
#include "game/Screens/Common/EnergyCounter.h"
#include "game/Screens/Common/Screen.h"
#include "game/Screens/ContentGarden/ContentGarden.h"
#include "game/Screens/ContentPopupBase/ContentPopupBaseStylesheet.h"
#include "game/Screens/ContentPopupEnergy/PopupEnergyStylesheet.h"
#include "game/Screens/ContentPopupNotificationOffer/ContentPopupNotificationOffer.h"
#include "game/Screens/MainStack.h"
#include "game/Util.h"
#include "game/ZMConfig/ZMAudioConfig.h"
#include "zmlibrary/monetisation/ads/ZMAds.h"
#include "zmlibrary/monetisation/shop/ZMProducts.h"
#include "zmlibrary/monetisation/shop/ZMShop.h"
#include "zmlibrary/stage/ZMAudio.h"
#include "zmlibrary/storage/ZMI18n.h"
#include "zmlibrary/storage/ZMSettingsFile.h"
#include "zmlibrary/style/ZMGraphicsUtils.h"
#include "zmlibrary/style/ZMStyle.h"

namespace mw::game {
namespace {

namespace styles = PopupEnergyStylesheet;

// Used for the label of the video row and for the credits granted in `onDidBuy`, so the promise
// and the reward cannot drift apart.
constexpr int kVideoAdReward = 1;
constexpr Milliseconds kScreenTopFade = 300ms;
constexpr std::string_view kScreenTopAnimation = "screenTopAnimation";

// The parent shares ownership of the group, so callers may drop the returned pointer once they
// have filled it.
std::shared_ptr<Group> addGroup(Group& parent, Vec2 position) {
    auto group = parent.add<Group>();
    group->setPosition(position);
    return group;
}

// Shrinks the line only for the label given here. A caller that passes an empty label and sets the
// text later has to fit it again, as `refresh` does for the title.
std::shared_ptr<zm::Text> addLine(const zm::StyleServices& services, Group& group, const zm::TextStyle& style,
                                  std::string label, Vec2 position, double maxWidth) {
    auto line = group.insert(services.style.newText({.style = style, .label = std::move(label)}));
    line->setPosition(position);
    Util::shrinkToWidth(*line, maxWidth);
    return line;
}

} // namespace

// `onClose` captures the services and not `this`, because it runs when the popup is gone. It
// serves a plain dismissal; the ways out through `finish` bring their own follow-up and do not
// offer notifications.
ContentPopupEnergy::ContentPopupEnergy(const GameServices& game, zm::ZMContentStack& stack, zm::Route route)
    : ContentPopupBase(game, stack, std::move(route),
                       {.width = styles::kBox.width,
                        .height = styles::kBox.height,
                        .onClose = [&game] { offerLocalNotifications(game.energy, game.popupStack); }}),
      game_(game), videoOfferManager_(game, videoOfferManagerConfig(game.tags)) {
    // Has to come before `refresh`, which asks this manager to check the video allowance.
    videoOfferManager_.init();
    addScreenTop();
    for (const styles::Pack& pack : styles::kPacks)
        addPack(pack);
    addHeader();
    addVideoRow();
    addGardenRow();
    // Comes last because it writes to `title_`, `productPacks_` and `videoButton_`, which the
    // calls above create. Running it here means that the box already shows its texts while it
    // drops in.
    refresh();
}

// This group hangs on the popup itself and not on its box, so it stays at the edges of the screen
// and needs its own fade in `animateIn` and `animateOut`. Positions are centres, hence the half
// sizes: with a left edge at -160 and a button 40 wide, the button would sit at -160 + 3 + 20 =
// -137.
void ContentPopupEnergy::addScreenTop() {
    const zm::ZMScreenDimensions& screen = game_.screen;
    screenTop_ = addGroup(*this, {0, screen.screenTop + styles::kScreenMargin + kRoundButtonSize.height / 2});

    const auto back = newImageButton(game_, styles::image::Back, [this] { closeButtonEvent(); });
    gameObject_insert(screenTop_->insert(back))
        ->setX(screen.screenLeft + styles::kScreenMargin + kRoundButtonSize.width / 2);
    screenTop_
        ->add<EnergyCounter>(game_.style, game_.energy, styles::image::EnergyHolder,
                             route().config<Config>().ignorePendingCredits)
        ->setX(screen.screenRight - styles::kScreenMargin - EnergyCounter::kSize.width / 2);
}

void ContentPopupEnergy::addHeader() {
    using namespace styles::header;
    const auto header = addGroup(popupBox(), {0, kY});
    header->insert(game_.style.newImage(ContentPopupBaseStylesheet::image::Banner));
    addAnimation(*header, styles::kButterflyAnimation, kButterfly);
    // Left empty because the text depends on the vase timer; `refresh` fills it in.
    title_ = addLine(game_, *header, styles::text::Title, "", kTitle, kMaxTitleWidth);

    const auto garden = newImageButton(
        game_, styles::image::GoToGarden, [this] { goToGarden(); }, kGardenButtonSize);
    gameObject_insert(header->insert(garden))->setPosition(kGardenButton);
}

// Adds one pack and remembers its product together with its price line. The pointer kept in
// `productPacks_` is also what `onDidBuy` compares with, so it must be the one that the product
// list hands out.
void ContentPopupEnergy::addPack(const styles::Pack& pack) {
    using namespace styles::pack;
    const zm::Product* const product = game_.products.getProduct(pack.product);
    const auto view = addGroup(popupBox(), {pack.x, kY});
    view->insert(game_.style.newImage(styles::image::PackHolder));
    view->insert(game_.style.newImage({pack.frame, styles::kSheet}))->setY(kPictureY);
    const zm::EmitterConfig sparkles{.filePath = styles::kPackEmitter, .assetsPath = styles::kFolder};
    view->insert(zm::ZMParticleLoader::newEmitter(game_.engine, sparkles))->setY(kPictureY);

    if (pack.popular) {
        view->insert(game_.style.newImage(styles::image::PopularTag))->setPosition(kTag);
        addLine(game_, *view, styles::text::PopularTag, game_.i18n.t("PopupEnergyPopularTagLabel"), kTagLabel,
                kMaxTagWidth)
            ->setRotation(kTagRotation);
    }

    const int energy = product->purchasedCreditsOfType(kCreditEnergy);
    addLine(game_, *view, styles::text::Credits,
            game_.i18n.t("PopupEnergyCreditsLabel", {.values = {{"credits", energy}}}), {0, kCreditsY},
            kMaxTextWidth);
    // The price starts blank, since the shop may not know it yet; `refresh` writes it when the
    // online products have loaded.
    productPacks_.push_back(
        {product, addLine(game_, *view, styles::text::Price, "", {0, kPriceY}, kMaxTextWidth)});

    // Only starts the purchase. Success is reported later by the notification that `onDidBuy`
    // listens to, so nothing is credited or closed here.
    const auto buy = [this, product] {
        game_.audio.playSound(sounds::Button);
        game_.shop.buy(product);
    };
    const auto button = newLabelButton(game_, {.image = styles::image::GreenButton,
                                               .textStyle = styles::text::Button,
                                               .label = game_.i18n.t("PopupEnergyBuyButtonLabel"),
                                               .action = buy});
    gameObject_insert(view->insert(button))->setY(kButtonY);
}

void ContentPopupEnergy::addVideoRow() {
    using namespace styles::video;
    const auto row = addGroup(popupBox(), {0, kY});
    row->insert(game_.style.newImage(styles::image::VideoHolder));
    addAnimation(*row, styles::kVideoAnimation, kAnimation);
    row->insert(game_.style.newText(
        {.style = styles::text::Credits,
         .label = game_.i18n.t("PopupEnergyFreeCreditsLabel", {.values = {{"credits", kVideoAdReward}}}),
         .x = kText.x,
         .y = kText.y,
         .width = kTextWidth,
         .align = Align::Center}));

    // Makes a builder for one state of the button. Both states share the label, the size and the
    // action, so a tap on the grey button also reaches `watchVideo`, which checks again before it
    // shows anything.
    const auto look = [this](const zm::ImageParams& image) {
        return [this, image](zm::ButtonMultiState<bool>&) {
            const LabelButtonParams face{.image = image,
                                         .textStyle = styles::text::Button,
                                         .label = game_.i18n.t("PopupEnergyVideoAdsButtonLabel")};
            return newButtonLook(
                game_, labelledFace(game_.style, face), [this] { watchVideo(); }, face.size);
        };
    };
    videoButton_ = gameObject_insert(row->add<zm::ButtonMultiState<bool>>(
        game_,
        zm::ButtonMultiState<bool>::Config{.size = LabelButtonParams{}.size,
                                           .stateBuilders = {{true, look(styles::image::PurpleButton)},
                                                             {false, look(styles::image::GrayButton)}}}));
    videoButton_->setPosition(kButton);
}

void ContentPopupEnergy::addGardenRow() {
    using namespace styles::gardenRow;
    // Centres icon and label as one unit by moving each half of the other's width plus half the
    // gap. With an icon of 20, a label of 100 and a gap of 5, the label sits at 12.5 and the icon
    // at -52.5, so together they span -62.5 to 62.5. The label is measured after shrinking, or a
    // long translation would push the icon too far out.
    const auto face = [this] {
        auto row = std::make_shared<zm::ZMGraphicsUtils::TintableGroupNoText>();
        const auto icon = row->insert(game_.style.newImage(styles::image::Alert));
        const auto label = addLine(game_, *row, styles::text::GardenRow, game_.i18n.t("PopupEnergyAdsLabel"),
                                   {(icon->width() + kGap) / 2, 0}, kMaxTextWidth);
        icon->setX(-(label->boundsInParent().width() + kGap) / 2);
        return row;
    };
    gameObject_insert(popupBox().insert(newButton(
                          game_, face, [this] { goToGarden(); }, kSize)))
        ->setY(kY);
}

void ContentPopupEnergy::addAnimation(Group& group, const char* file, Vec2 position) {
    const zm::SkeletonConfig animation{.json = file, .playOnStart = {{"idle", true}}};
    gameObject_insert(group.add<zm::ZMSkeleton>(game_, animation))->setPosition(position);
}

// The base class calls `done` when its own animation ends; the fade of the top row runs beside it
// and is not waited for.
void ContentPopupEnergy::animateIn(std::function<void()> done) {
    transitionFrom(*screenTop_, {.time = kScreenTopFade, .alpha = 0}, kScreenTopAnimation);
    ContentPopupBase::animateIn(std::move(done));
}

void ContentPopupEnergy::animateOut(std::function<void()> done) {
    transitionTo(*screenTop_, {.time = kScreenTopFade, .alpha = 0}, kScreenTopAnimation);
    ContentPopupBase::animateOut(std::move(done));
}

// Listeners are registered only now, so signals sent during the opening animation are missed; the
// `refresh` below makes up for them. `whileAlive` ties each connection to the popup, which matters
// because the handlers capture `this`.
void ContentPopupEnergy::onOpened() {
    for (const std::string_view signal :
         {zm::kNotificationLoadedOnlineProducts, zm::kZMAdsIncentivizedInterstitialLoaded,
          zm::kZMAdsIncentivizedInterstitialUnavailable})
        whileAlive(game_.notifications.registerListener(signal, [this] { refresh(); }));
    whileAlive(game_.flowerVases.events().onUpdate.connect([this](const VaseUpdate&) { refresh(); }));
    whileAlive(game_.notifications.registerListener(
        zm::kNotificationDidBuy, [this](const zm::Product* product) { onDidBuy(product); }));
    // The video that was asked for at the opening may have arrived while the box was dropping in.
    refresh();
    game_.audio.playSound(sounds::EnergyShop);
}

// Runs however the popup ends, unlike `onClose`, so the sound is cut off and `closeCallback` is
// called on each way out. The callback may be empty.
void ContentPopupEnergy::onStop() {
    ContentPopupBase::onStop();
    game_.audio.stopSound(sounds::EnergyShop);
    if (const auto& callback = route().config<Config>().closeCallback)
        callback();
}

// Can be called at any time and as often as needed, since it derives everything from the services.
// Without a time to the next reward the title uses the text for an endless wait.
void ContentPopupEnergy::refresh() {
    const auto wait = game_.flowerVases.timeToNextReward();
    title_->setText(
        wait ? game_.i18n.t("PopupEnergyTimerLabel", {.values = {{"timeText", Util::newTimeLabel(*wait)}}})
             : game_.i18n.t("PopupEnergyTimerLabelInfinite"));
    // Must follow `setText`, because the width depends on the new text, which changes with the
    // language and the time left.
    Util::shrinkToWidth(*title_, styles::header::kMaxTitleWidth);

    for (const PackView& pack : productPacks_)
        pack.price->setText(game_.shop.getLocalizedIAPPrice(*pack.product).value_or(""));
    // Switches the button only when the answer has changed, so repeated signals leave its present
    // look alone.
    if (const bool available = checkVideoAvailable(); available != offersVideo())
        videoButton_->setState(available);
}

// Two things are needed: an ad that is ready and enough allowance to pay for the video product.
// The manager's check goes first because it may refill that allowance, and the second test would
// otherwise read the old amount.
bool ContentPopupEnergy::checkVideoAvailable() {
    videoOfferManager_.check();
    return game_.ads.hasIncentivizedOfferAvailable() &&
           game_.products.canBuyProductWithCredits(*game_.products.getProduct(kProductVideoOffer));
}

void ContentPopupEnergy::watchVideo() {
    game_.audio.playSound(sounds::Button);
    // The button shows the state of the last refresh, and the ad or the allowance may have changed
    // since then.
    if (!checkVideoAvailable())
        return;
    // The check may have begun the period that this video counts against, which must outlast a kill.
    game_.settings.save();
    // The ad may outlast the popup, so the callback holds it weakly and does nothing if it no
    // longer exists.
    game_.ads.showIncentivizedOffer([self = weakNode(*this)](bool completed) {
        if (const auto popup = self.lock())
            popup->onVideoOver(completed);
    });
}

// A completed video is booked as a purchase of the video product, which uses up the allowance. The
// energy itself follows in `onDidBuy`, so adding it here would grant it twice.
void ContentPopupEnergy::onVideoOver(bool completed) {
    if (completed)
        game_.shop.buy(game_.products.getProduct(kProductVideoOffer));
    else
        finishWithFeedback(PurchaseFeedback::VideoFailed);
}

// Hears of purchases of other products too; those only announce a credit change and leave the
// popup open. Products are told apart by pointer, so both sides must come from the same product
// list.
void ContentPopupEnergy::onDidBuy(const zm::Product* product) {
    const bool isPack = std::ranges::find(productPacks_, product, &PackView::product) != productPacks_.end();
    const bool isVideo = product == game_.products.getProduct(kProductVideoOffer);
    // A pack brings its credits through the shop, but the video product does not, so its reward is
    // added by hand. `overrideMax` lets it count even when the energy is full.
    if (isVideo)
        game_.energy.incrementCredits(kVideoAdReward, {.overrideMax = true});
    // The shop credits a pack without the energy manager, so nobody has heard of it yet.
    game_.energy.onCreditChanged.emit();
    if (isPack || isVideo)
        finishWithFeedback(isPack ? PurchaseFeedback::PurchaseSuccessful : PurchaseFeedback::VideoSuccessful);
}

// The feedback is pushed only after this popup is gone, so the closure copies `type` and refers to
// the stack, which outlives the popup.
void ContentPopupEnergy::finishWithFeedback(PurchaseFeedback type) {
    finish([&popups = game_.popupStack, type] {
        popups.pushContentAndStart(zm::Route::to<ContentPopupPurchaseFeedback>({type}));
    });
}

void ContentPopupEnergy::goToGarden() {
    game_.audio.playSound(sounds::Button);
    // Whether the screen can be left is asked after closing, not at the tap, because the answer
    // may change in between. The garden receives the route of the screen that is being left.
    finish([&screens = game_.mainStack] {
        if (screens.canLeave())
            screens.leaveFor(zm::Route::to<ContentGarden>({screens.currentScreen()->route()}));
    });
}

} // namespace mw::game
