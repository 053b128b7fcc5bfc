/*
 * Covers the stage with a launch image and a bar that fills over a fixed load time, then runs a
 * callback. Entering a scene this way first preloads it and then shows the screen; the full bar
 * hides the screen and switches scenes. The bar follows a timer and does not measure the loading.
 */
#include "zmlibrary/controls/ZMLoadingScreen.h"

#include "engine/scene/Image.h"
#include "engine/scene/Shapes.h"
#include "engine/scene/Transitions.h"
#include "zmlibrary/stage/ZMContents/LaunchImage.h"
#include "zmlibrary/style/StyleServices.h"
#include "zmlibrary/style/text/ZMBitmapText.h"

namespace mw::zm {
namespace {

constexpr double kBarBelowCenter = 100;
constexpr Size kFrameSize{204, 20};
constexpr Size kTrackSize{200, 15};
constexpr double kCornerRadius = 8;
constexpr double kFillStartWidth = 10;
constexpr double kFillStartX = -98;
constexpr Color kBarColor = Color::gray(0.86);
constexpr Color kTipColor = Color::gray(0.29);
constexpr double kTipSize = 11;
constexpr auto kTip = "Loading...";
constexpr Milliseconds kFadeInTime = 250ms;

} // namespace

void ZMLoadingScreen::gotoSceneWithLoading(const std::string& targetScreen, const Params& params) {
    const ZMDevices& platform = services_.platform;
    if (!platform.ios && !platform.android && !platform.winphone)
        return scenes_.gotoScene(targetScreen, params.sceneParams);

    // Before the screen is covered, which a scene that fails to load would leave it for good.
    scenes_.loadScene(targetScreen, params.sceneParams);
    // The callback runs once the bar is full, when `params` may be gone, so it holds its own
    // copies of the scene's name and parameters.
    show(params, [this, targetScreen, sceneParams = params.sceneParams] {
        hideLoadingScreen();
        scenes_.gotoScene(targetScreen, sceneParams);
    });
}

void ZMLoadingScreen::hideLoadingScreen() {
    if (const auto group = loadingGroup_.lock())
        group->removeSelf();
}

void ZMLoadingScreen::show(const Params& params, std::function<void()> onFull) {
    hideLoadingScreen();
    Group& group = *services_.engine.stage().add<Group>();
    // The stage owns the group; the weak pointer lets `isShown` and `hideLoadingScreen` notice
    // when it has gone.
    loadingGroup_ = weakNode(group);
    if (const auto image = firstLaunchImage(services_))
        group.insert(image)->setPosition(services_.screen.center());
    addBar(group, params, std::move(onFull));
}

void ZMLoadingScreen::addBar(Group& group, const Params& params, std::function<void()> onFull) {
    const auto bar = group.add<Group>();
    bar->setPosition(params.barX.value_or(services_.screen.centerX),
                     params.barY.value_or(services_.screen.centerY + kBarBelowCenter));
    bar->add<Rect>(kFrameSize, kCornerRadius)->setFillColor(kBarColor);
    bar->add<Rect>(kTrackSize, kCornerRadius);
    const auto fill = bar->add<Rect>(Size{kFillStartWidth, kTrackSize.height}, kCornerRadius);
    fill->setFillColor(kBarColor);
    fill->setX(kFillStartX);
    bar->insert(services_.bitmapText.newText({kTip, params.textFont, kTipSize}))->setFillColor(kTipColor);

    Transitions& transitions = services_.engine.transitions();
    transitions.from(*bar, {.time = kFadeInTime, .alpha = 0});
    // Half the width grows by 95, from 5 to 100, while x moves by 98, so the left end nearly stays
    // put and the bar grows to the right.
    transitions.to(
        *fill, {.time = params.loadTime, .x = 0, .width = kTrackSize.width, .onComplete = std::move(onFull)});
}

} // namespace mw::zm
