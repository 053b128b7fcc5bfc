/*
 * Shows the vase's progress as a bar from 0 to 1, beside the time to the next reward and a sign
 * for full energy. The constructor fills in the current values. From the start on, updates of the
 * vase refresh the bar and the time, and changes of credit refresh the sign.
 */
#include "game/Screens/ContentGarden/RewardGauge.h"

#include "game/Managers/FlowerVaseManager/FlowerVaseManager.h"
#include "game/Managers/Reward/EnergyManager.h"
#include "game/Screens/ContentGarden/GardenStylesheet.h"
#include "game/Util.h"
#include "zmlibrary/controls/ZMLoadingBar.h"
#include "zmlibrary/storage/ZMI18n.h"
#include "zmlibrary/style/ZMStyle.h"

namespace mw::game {
namespace {

namespace styles = GardenStylesheet;
using namespace GardenStylesheet::gauge;

// The fill is an image 2 units wide, stretched from its left end: scale 1.5 makes it 3 units wide
// when empty, and 64 makes it 128 when full.
zm::ZMLoadingBar::Params barParams(double value) {
    return {.initialValue = value,
            .maxValue = 1,
            .x = 0,
            .y = 0,
            .backgroundImage = styles::image::BarBase,
            .fillImages = {{.image = styles::image::BarFill, .speed = kFillSpeed}},
            .foregroundImage = styles::image::BarTop,
            .fillOffset = kFillStart,
            .fillAnchor = {0, 0.5},
            .scale = {.minXScale = kEmptyScale, .maxXScale = kFullScale},
            .mask = styles::kBarMask,
            .animation = zm::ZMLoadingBar::Kind::Scale};
}

} // namespace

RewardGauge::RewardGauge(const zm::CoreServices& core, const zm::ZMStyle& style, const zm::ZMI18n& i18n,
                         EnergyManager& energy, const FlowerVaseManager& flowerVases,
                         const FlowerVase& flowerVase)
    : ZMGameObject(core), energy_(energy), flowerVases_(flowerVases), flowerVase_(flowerVase) {
    energyBar_ = add<zm::ZMLoadingBar>(core, style, barParams(progress()));

    timeGroup_ = add<Group>();
    timeGroup_->setPosition(kTime);
    timeGroup_->insert(style.newImage(styles::image::TimeHolder));
    timeText_ = timeGroup_->insert(style.newText({.style = styles::text::TimeText}));
    timeText_->setPosition(kTimeLabel);

    fullEnergyGroup_ = add<Group>();
    fullEnergyGroup_->setPosition(kFull);
    fullEnergyGroup_->insert(style.newImage(styles::image::FullHolder));
    const auto full = fullEnergyGroup_->insert(
        style.newText({.style = styles::text::FullText, .label = i18n.t("GardenFullEnergyLabel")}));
    full->setPosition(kFullLabel);
    // Translations differ in length, so the label is fitted after it has its text.
    Util::shrinkToWidth(*full, kMaxFullWidth);

    refreshTime();
    refreshFullSign();
}

void RewardGauge::onStart() {
    whileAlive(energy_.onCreditChanged.connect([this] { refreshFullSign(); }));
    whileAlive(flowerVases_.events().onUpdate.connect([this](const VaseUpdate& update) {
        if (update.id != flowerVase_.id())
            return;
        // An update that leaves the progress as the bar has it does not disturb the fill.
        // Otherwise the bar is stopped before it takes the new value.
        if (progress() != energyBar_->value()) {
            energyBar_->stop();
            energyBar_->setValue(progress(), true);
        }
        // Outside the check above, since the time can change while the progress does not.
        refreshTime();
    }));
}

void RewardGauge::onStop() {
    energyBar_->stop();
}

// The bar's first value and its later ones all come from here, so the comparison in `onStart` is
// between clamped numbers.
double RewardGauge::progress() const {
    return zm::ZMRealWorldClocks::clampElapsedFraction(flowerVase_.getProgress());
}

void RewardGauge::refreshTime() {
    const auto wait = flowerVases_.timeToNextReward();
    // With no wait to show, the holder disappears together with its text.
    timeGroup_->setVisible(wait.has_value());
    if (wait)
        timeText_->setText(Util::newTimeLabel(*wait));
}

void RewardGauge::refreshFullSign() {
    fullEnergyGroup_->setVisible(energy_.isMaxed());
}

} // namespace mw::game
