/// Everything that a device gives a game, in one place.
///
/// The facilities are only declared here, so that this header stays light: include the header of each one
/// that you use. All of them live on one thread and as long as the engine.
#pragma once

#include "base/Console.h"
#include "base/Error.h"
#include "base/Geometry.h"
#include "base/Time.h"
#include "engine/system/Device.h"

#include <cstdint>
#include <optional>

namespace mw {

class Batch;
class Dialogs;
class EventBus;
class Extensions;
class Files;
class Fonts;
class Group;
class Host;
class Http;
class Input;
class Mixer;
class Node;
class Notifications;
class Physics;
class Random;
class Scene;
class Textures;
class Timers;
class Transitions;
class Viewport;
class WallClock;
struct Bitmap;
struct ContentArea;
struct EngineOptions;

class Engine {
public:
    Engine(Host& host, const EngineOptions& options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    [[nodiscard]] Console& console();
    [[nodiscard]] Diagnostics& diagnostics();
    [[nodiscard]] EventBus& events();
    [[nodiscard]] const Device& device() const;
    [[nodiscard]] Random& random();
    [[nodiscard]] WallClock& wallClock();
    [[nodiscard]] Timers& timers();
    [[nodiscard]] Files& files();
    [[nodiscard]] Http& http();
    [[nodiscard]] Mixer& mixer();
    [[nodiscard]] Extensions& extensions();
    [[nodiscard]] Host& host();

    [[nodiscard]] const Viewport& viewport() const;
    [[nodiscard]] Textures& textures();
    [[nodiscard]] Fonts& fonts();
    [[nodiscard]] Scene& scene();
    /// The group in which the game's nodes start.
    [[nodiscard]] Group& stage();
    [[nodiscard]] Transitions& transitions();
    [[nodiscard]] Physics& physics();
    [[nodiscard]] Input& input();
    [[nodiscard]] Dialogs& dialogs();
    [[nodiscard]] Notifications& notifications();

    /// Since the start of the program, not counting suspensions.
    [[nodiscard]] Milliseconds time() const;
    /// Called once, before anything is laid out or loaded.
    void setContentArea(const ContentArea& area);

    /// What the stage shows within `area`, at the device's resolution.
    [[nodiscard]] Bitmap captureBounds(const Bounds& area);
    /// A node alone on a clear ground, cut to `area` of the stage or else to its own bounds.
    [[nodiscard]] Bitmap capture(const Node& node, std::optional<Bounds> area = {});

    /// Asks the host to end the program after this frame.
    void requestExit();
    [[nodiscard]] bool exitRequested() const;

    // The host drives the engine through these.

    /// The game runs at 60 frames a second: every step of `kFrameTime` is taken, whatever is shown. How often
    /// the picture is shown is the platform's to decide, and while all that moves is ambient (`EventBus::
    /// setAmbient`, `Transitions::movingAmbient`) the engine asks for it every this many steps only: 30 times
    /// a second.
    static constexpr int kAmbientSteps = 2;

    /// Runs one step of `kFrameTime`: replies, sounds, timers, transitions, then the frame events.
    void tick();
    /// The engine time from which a step may change anything: the next step's while something moves step by
    /// step (a transition, a listener of the frames or of the sensors, a body, a sound, a request), else when
    /// the next timer is due. While what moves step by step is all ambient, it is at most the next step whose
    /// number is a multiple of `kAmbientSteps`. None while only the host's input can change anything; the
    /// steps in between may then wait and be run later, all at once.
    [[nodiscard]] std::optional<Milliseconds> nextBusyTime() const;
    /// Gathers the picture of the whole screen.
    void draw(Batch& batch);
    void suspend();
    void resume();
    [[nodiscard]] bool isSuspended() const;
    void openWithURL(const std::string& url);
    /// Raises suspend, unless already suspended, and then exit.
    void exit();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace mw
