/*
 * Builds the core's services in member order and bundles references to them in `services_`, which
 * is what the higher layers receive. The constructor then sets the content area, measures the
 * screen and, where the config asks for it, turns on immersive mode and the error display.
 * `releaseDependents` is the other end of that life: it empties the stage first and unloads the
 * modules last.
 */
#include "zmlibrary/core/CoreLayer.h"

#include "engine/native/Extensions.h"
#include "engine/scene/Scene.h"
#include "engine/system/EventBus.h"
#include "zmlibrary/core/AppContentConfig.h"
#include "zmlibrary/core/util/SafeCall.h"

namespace mw::zm {

CoreLayer::CoreLayer(Engine& engine, ZMBuildSettingsInfo build, ZMConfig config)
    : build_(std::move(build)), config_(std::move(config)), platform_(ZMDevices::describe(engine.device())),
      store_(config_.store), notifications_(engine), timers_(engine.timers()), tweens_(engine),
      modules_(engine.console(), engine.diagnostics(), config_.requireConfig),
      services_{engine,   config_,        platform_, screen_, build_,    store_,
                modules_, notifications_, timers_,   tweens_, eventHits_} {
    engine.setContentArea(AppContentConfig::areaFor(engine.device().pixels, platform_));
    // `services_` already refers to `screen_`, so its users see what is filled in here. The
    // measurement takes the viewport, so the content area is set first.
    screen_ = ZMScreenDimensions::measure(engine.viewport(), engine.device());
    if (config_.store.google && config_.forceImmersive)
        keepImmersive();
    if (config_.debug)
        recoverableErrors_ = showSafeCallErrors(engine);
}

void CoreLayer::releaseDependents() {
    services_.engine.stage().removeAll();
    services_.engine.scene().endFrame();
    modules_.unloadAll();
}

void CoreLayer::keepImmersive() {
    auto* const immersive = services_.engine.extensions().find<ImmersiveMode>();
    if (!immersive)
        return;
    immersive->enter();
    // The subscription is a member, so the mode is entered again on each resume for as long as the
    // layer lives.
    resumes_ = services_.engine.events().listen<SystemEvent>([immersive](const SystemEvent& event) {
        if (event.type == SystemEvent::Type::Resume)
            immersive->enter();
    });
}

} // namespace mw::zm
