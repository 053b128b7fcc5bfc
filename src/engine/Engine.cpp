/*
 * Builds and owns the parts of the engine and runs them in step. The host calls `tick` for the
 * logic, `draw` for the picture and `nextBusyTime` to learn how long it may wait. Time is a count
 * of steps, from which the timers and the frame events get theirs. `suspend`, `resume` and `exit`
 * share one flag, so that listeners hear of suspending and resuming in turn.
 */
#include "engine/Engine.h"

#include "base/Random.h"
#include "engine/EngineOptions.h"
#include "engine/audio/Mixer.h"
#include "engine/input/Input.h"
#include "engine/native/Dialogs.h"
#include "engine/native/Extensions.h"
#include "engine/native/Host.h"
#include "engine/native/Notifications.h"
#include "engine/net/Http.h"
#include "engine/physics/Physics.h"
#include "engine/render/Batch.h"
#include "engine/render/Bitmap.h"
#include "engine/render/DebugDrawing.h"
#include "engine/render/Fonts.h"
#include "engine/render/Textures.h"
#include "engine/render/Viewport.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transitions.h"
#include "engine/system/EventBus.h"
#include "engine/time/Timers.h"
#include "engine/time/WallClock.h"

namespace mw {
namespace {

// An accelerometer listener is counted here but not in `ambientListenersOf`, so one added by the
// game makes `nextBusyTime` ask for every step.
std::size_t stepListenersOf(const EventBus& events) {
    return events.listenerCount<FrameEvent>() + events.listenerCount<LateFrameEvent>() +
           events.listenerCount<AccelerometerEvent>();
}

std::size_t ambientListenersOf(const EventBus& events) {
    return events.ambientListenerCount<FrameEvent>() + events.ambientListenerCount<LateFrameEvent>();
}

} // namespace

/// In dependency order.
struct Engine::Parts {
    // `Engine::parts_` is still null while this runs, so `dialogs` and `notifications` may keep
    // the engine but not call its accessors yet.
    Parts(Engine& engine, Host& ownHost, const EngineOptions& options)
        : host(ownHost), device(options.device), random(options.seed), wallClock(options.now),
          files(options.folders),
          mixer(files, options.silent ? Mixer::Output::Silent : Mixer::Output::Device), dialogs(engine),
          notifications(engine) {}

    Host& host;
    Device device;
    Random random;
    WallClock wallClock;
    Files files;
    Console console;
    Diagnostics diagnostics;
    // Members are made in this order and destroyed in reverse. Below `timers`, this would be
    // handed out as a reference before it exists.
    EventBus events{console};
    Extensions extensions;
    Timers timers{events};
    Http http{files};
    Mixer mixer;
    // `setContentArea` assigns a new value to this same object, so a reference to it stays good.
    Viewport viewport{device.pixels};
    Textures textures{files, viewport, console};
    Fonts fonts{files, viewport};
    Transitions transitions{events};
    Physics physics{events};
    Scene scene;
    Input input{scene, events};
    Dialogs dialogs;
    Notifications notifications;
    DebugDrawing debugDrawing{events};

    /// Those of the engine's own parts, which a step that they alone hear changes nothing for.
    std::size_t ownStepListeners = 0;
    std::int64_t frame = 0;
    bool suspended = false;
    bool exitRequested = false;
};

Engine::Engine(Host& host, const EngineOptions& options)
    : parts_(std::make_unique<Parts>(*this, host, options)) {
    // Taken when all parts are made, so that the listeners they add in their constructors are not
    // mistaken for the game's.
    parts_->ownStepListeners = stepListenersOf(events());
    if (device().pixels.width > device().pixels.height)
        input().sensors().rotate(Orientation::LandscapeRight);
}

Engine::~Engine() {
    // Nodes go first, while all that their destructors may use is still there.
    for (Group* const layer : {&scene().overlay(), &stage()})
        layer->removeAll();
    scene().endFrame();
}

// clang-format off
Console& Engine::console() { return parts_->console; }
Diagnostics& Engine::diagnostics() { return parts_->diagnostics; }
EventBus& Engine::events() { return parts_->events; }
Random& Engine::random() { return parts_->random; }
WallClock& Engine::wallClock() { return parts_->wallClock; }
Timers& Engine::timers() { return parts_->timers; }
Files& Engine::files() { return parts_->files; }
Http& Engine::http() { return parts_->http; }
Mixer& Engine::mixer() { return parts_->mixer; }
Extensions& Engine::extensions() { return parts_->extensions; }
Host& Engine::host() { return parts_->host; }
Textures& Engine::textures() { return parts_->textures; }
Fonts& Engine::fonts() { return parts_->fonts; }
Scene& Engine::scene() { return parts_->scene; }
Transitions& Engine::transitions() { return parts_->transitions; }
Physics& Engine::physics() { return parts_->physics; }
Input& Engine::input() { return parts_->input; }
Dialogs& Engine::dialogs() { return parts_->dialogs; }
Notifications& Engine::notifications() { return parts_->notifications; }
Group& Engine::stage() { return parts_->scene.stage(); }
const Device& Engine::device() const { return parts_->device; }
const Viewport& Engine::viewport() const { return parts_->viewport; }
bool Engine::exitRequested() const { return parts_->exitRequested; }
bool Engine::isSuspended() const { return parts_->suspended; }
// clang-format on

Milliseconds Engine::time() const {
    // Multiplied rather than summed, so that rounding errors don't pile up: step 90 is at 1500 ms.
    return kFrameTime * parts_->frame;
}

void Engine::setContentArea(const ContentArea& area) {
    parts_->viewport = Viewport(device().pixels, area);
}

Bitmap Engine::captureBounds(const Bounds& area) {
    return capture(stage(), area);
}

Bitmap Engine::capture(const Node& node, std::optional<Bounds> area) {
    const Bounds view = area.value_or(node.contentBounds());
    Batch batch;
    batch.begin(view, viewport().pixelsPerUnit());
    // The parent's transform puts the node where it stands in the content; a node without a parent
    // is a root and needs none.
    node.render(batch, {.transform = node.parent() ? node.parent()->toContent() : Transform{}});
    if (&node == &scene())
        parts_->debugDrawing.apply(batch);

    const Bounds screen = viewport().screen();
    // The area's share of the screen becomes the same share of the device's pixels: a quarter of
    // 1080 gives 270. An empty area still gives one pixel, so that no side is zero.
    const auto pixels = [](double share, int whole) {
        return std::max(1, static_cast<int>(std::lround(share * whole)));
    };
    return host().rasterize(batch, {pixels(view.width() / screen.width(), device().pixels.width),
                                    pixels(view.height() / screen.height(), device().pixels.height)});
}

void Engine::requestExit() {
    parts_->exitRequested = true;
}

void Engine::tick() {
    // Counted first, so that `time()` already tells this step's time to the replies, timers and
    // listeners below.
    ++parts_->frame;
    if (wallClock().isVirtual())
        wallClock().advance(kFrameTime);

    events().guard([this] { http().poll(); });
    events().guard([this] { mixer().update(kFrameTime); });
    timers().advanceTo(time());
    transitions().advance(kFrameTime);
    events().dispatch(FrameEvent{time(), parts_->frame});
    events().dispatch(LateFrameEvent{});
    scene().endFrame();
}

std::optional<Milliseconds> Engine::nextBusyTime() const {
    const Parts& parts = *parts_;
    const Milliseconds nextStep = kFrameTime * (parts.frame + 1);
    const std::size_t ambient = ambientListenersOf(parts.events);
    // The engine's own and the ambient listeners don't count: with 3 own and 1 ambient, a total of
    // 4 is idle and a fifth makes it busy.
    if (parts.transitions.moving() || parts.physics.moving() || parts.http.busy() ||
        stepListenersOf(parts.events) > parts.ownStepListeners + ambient)
        return nextStep;
    std::optional<Milliseconds> due = parts.timers.nextDue();
    const auto sooner = [&due](Milliseconds time) { due = std::min(due.value_or(time), time); };
    if (const std::optional<Seconds> quiet = parts.mixer.quietFor())
        sooner(time() + *quiet);
    // The next even step: from step 5 it is step 6, from step 6 it is step 8.
    if (ambient > 0 || parts.transitions.movingAmbient())
        sooner(kFrameTime * ((parts.frame / kAmbientSteps + 1) * kAmbientSteps));
    // A timer that is overdue, or a mixer that wants attention at once, is served by the next step
    // at the earliest.
    return due ? std::optional(std::max(*due, nextStep)) : std::nullopt;
}

void Engine::draw(Batch& batch) {
    batch.begin(viewport().screen(), viewport().pixelsPerUnit());
    scene().render(batch, {});
    parts_->debugDrawing.apply(batch);
}

// A second call does nothing, so listeners don't get two suspend events in a row. The mixer stops
// after the event, when the listeners have had their say about the sounds.
void Engine::suspend() {
    if (isSuspended())
        return;
    input().cancelTouches();
    parts_->suspended = true;
    notifications().dropDue();
    events().dispatch(SystemEvent{SystemEvent::Type::Suspend});
    mixer().suspend();
}

void Engine::resume() {
    if (!std::exchange(parts_->suspended, false))
        return;
    mixer().resume();
    events().dispatch(SystemEvent{SystemEvent::Type::Resume});
    notifications().openDelivered();
}

void Engine::openWithURL(const std::string& url) {
    events().dispatch(SystemEvent{SystemEvent::Type::Open, url});
}

// The engine stays marked as suspended while the exit event is heard.
void Engine::exit() {
    suspend();
    events().dispatch(SystemEvent{SystemEvent::Type::Exit});
}

} // namespace mw
