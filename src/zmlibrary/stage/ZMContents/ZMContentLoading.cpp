#include "zmlibrary/stage/ZMContents/ZMContentLoading.h"

#include "engine/render/Textures.h"
#include "engine/render/Viewport.h"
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
        return {.name = "loop",
                .frames = frameIndexesFromImageSheetByName(
                    info, {"loading1", "loading2", "loading3", "loading4", "loading4"}),
                .time = kCycleTime};
    }

    void onStart() override { play(); }
};

std::shared_ptr<Image> firstLaunchImage(const CoreServices& services) {
    Engine& engine = services.engine;
    for (const LaunchImage& candidate :
         launchImages(services.platform, services.screen, engine.viewport().pixelsPerUnit())) {
        if (const Result<TexturePtr> texture = engine.textures().loadExact(candidate.file)) {
            auto image = std::make_shared<Image>(*texture, candidate.size);
            image->setRotation(candidate.rotation);
            // A tablet that is given a phone's picture would show bars beside it.
            image->setScale(
                std::max(fillProportion(services.screen.size(), image->boundsInParent().size()), 1.0));
            return image;
        }
    }
    return nullptr;
}

} // namespace

ZMContentLoading::ZMContentLoading(const StageServices& services, ZMContentStack& stack, Route route)
    : Content(stack, std::move(route)) {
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
    if (auto* const gameObject = dynamic_cast<ZMGameObject*>(animation.get()))
        gameObject_insert(*gameObject);
}

void ZMContentLoading::onStart() {
    const Config& config = route().config<Config>();
    startTimer(config.loadingTime, [this, &config] { finish(config.callback); });
}

} // namespace mw::zm
