/*
 * Covers the screen with a launch picture and an animation, then finishes after a set time. The
 * constructor locks touches and lays out the nodes; onStart sets the timer, and its end passes the
 * configured callback to finish. ZMContentStack uses that callback to push the content that was
 * being waited for.
 */
#include "zmlibrary/stage/ZMContents/ZMContentLoading.h"

#include "zmlibrary/stage/ImageSheets.h"
#include "zmlibrary/stage/StageServices.h"
#include "zmlibrary/stage/ZMContentStack.h"
#include "zmlibrary/stage/ZMContents/LaunchImage.h"

namespace mw::zm {
namespace {

constexpr std::string_view kImageSheet = "zmlibrary/ZMAssets/ZMContentLoading/ZMContentLoading-sheet.png";
constexpr Milliseconds kCycleTime = 700ms;
constexpr double kDistanceBelowCenter = 100;

class LoadingSprite final : public Sprite, public ZMGameObject {
public:
    LoadingSprite(const StageServices& services, const Sheet& sheet)
        : Sprite(services.engine.events(), sheet.image, {loop(*sheet.info)}), ZMGameObject(services) {}

private:
    /// The last frame lingers for two slots.
    static SpriteSequence loop(const SheetInfo& info) {
        // Naming loading4 twice gives it two of the five slots.
        return {.name = "loop",
                .frames = frameIndexesFromImageSheetByName(
                    info, {"loading1", "loading2", "loading3", "loading4", "loading4"}),
                .time = kCycleTime};
    }

    // Playing waits for the start, so the sprite stands still unless it is registered with a game
    // object that starts it.
    void onStart() override { play(); }
};

} // namespace

ZMContentLoading::ZMContentLoading(const StageServices& services, ZMContentStack& stack, Route route)
    : Content(stack, std::move(route)) {
    // The parameter was moved into the base class, so the configuration must be read from the
    // stored route.
    const Config& config = this->route().config<Config>();
    const Vec2 center = services.screen.center();
    services.touchLocker.lockGlobalTouch(*this, ZMContentStack::kMargin);
    if (const auto image = firstLaunchImage(services))
        insert(image)->setPosition(center);

    const std::shared_ptr<Node> animation =
        config.loadingBuilder
            ? config.loadingBuilder()
            : std::make_shared<LoadingSprite>(services, services.sheets.newImageSheet(kImageSheet));
    insert(animation)->setPosition(config.loadingX.value_or(center.x),
                                   config.loadingY.value_or(center.y + kDistanceBelowCenter));
    // A node from loadingBuilder need not be a game object. One that is, like LoadingSprite, is
    // registered so that it takes part in this content's life cycle.
    if (auto* const gameObject = dynamic_cast<ZMGameObject*>(animation.get()))
        gameObject_insert(*gameObject);
}

void ZMContentLoading::onStart() {
    const Config& config = route().config<Config>();
    // The closure keeps a reference to the configuration, which relies on this content holding its
    // route until the timer fires.
    startTimer(config.loadingTime, [this, &config] { finish(config.callback); });
}

} // namespace mw::zm
