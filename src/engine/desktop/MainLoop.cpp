#include "engine/desktop/MainLoop.h"

#include "base/Text.h"
#include "engine/Engine.h"
#include "engine/desktop/ExitSignals.h"
#include "engine/desktop/StepPacer.h"
#include "engine/desktop/WindowHost.h"
#include "engine/input/Input.h"
#include "engine/native/Notifications.h"
#include "engine/render/Viewport.h"
#include "engine/system/EventBus.h"

#include <SDL.h>

#include <thread>

namespace mw {
namespace {

using Clock = StepPacer::Clock;
using Phase = TouchEvent::Phase;

constexpr int kSuspendedWaitMs = 250;
constexpr int kMouseTouchId = 1;

class MainLoop {
public:
    MainLoop(Engine& engine, WindowHost& window, Clock::time_point firstFrame, const ExitSignals& signals)
        : engine_(engine), window_(window), signals_(signals), pacer_(firstFrame) {}

    void run() {
        while (!engine_.exitRequested() && !signals_.raised()) {
            SDL_Event event;
            if (engine_.isSuspended() && SDL_WaitEventTimeout(&event, kSuspendedWaitMs))
                handle(event);
            while (SDL_PollEvent(&event))
                handle(event);
            if (engine_.isSuspended()) {
                engine_.notifications().deliverDue();
                continue;
            }
            flushMoves();
            step();
            wait(draw());
        }
    }

private:
    void step() {
        for (int steps = pacer_.due(Clock::now()); steps > 0; --steps)
            engine_.tick();
    }

    /// Answers whether the picture stayed as it was.
    bool draw() {
        engine_.draw(next_);
        // After a change to the window, all of it is drawn again.
        const bool exposed = std::exchange(exposed_, false);
        const bool changed = exposed || !next_.drawsSameAs(shown_);
        if (changed) {
            // The pictures that only the frame before drew, such as those of a screen that has just gone,
            // are let go before the new frame's pictures are read, rather than a frame after.
            shown_.begin(shown_.view(), shown_.pixelsPerUnit());
            window_.present(next_, exposed);
        }
        std::swap(next_, shown_);
        return !changed;
    }

    /// Until the next step, or while nothing moves until input comes or the engine wants its steps again.
    void wait(bool stillPicture) {
        const Clock::time_point now = Clock::now();
        const Clock::time_point until = pacer_.sleep(engine_, stillPicture, now);
        if (!pacer_.asleep()) {
            std::this_thread::sleep_until(until);
            return;
        }
        const auto timeout = std::chrono::ceil<std::chrono::milliseconds>(until - now).count();
        SDL_Event event;
        if (timeout > 0 && SDL_WaitEventTimeout(&event, static_cast<int>(timeout))) {
            // What was due before the input came is run before it is heard.
            step();
            handle(event);
        }
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
        case SDL_QUIT:
            return engine_.requestExit();
        case SDL_WINDOWEVENT:
            return handle(event.window);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
                touch(event.type == SDL_MOUSEBUTTONDOWN ? Phase::Began : Phase::Ended,
                      fromMouse(event.button.x, event.button.y), kMouseTouchId);
            return;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                moves_[kMouseTouchId] = fromMouse(event.motion.x, event.motion.y);
            return;
        case SDL_MOUSEWHEEL:
            return engine_.input().wheel(fromMouse(event.wheel.mouseX, event.wheel.mouseY),
                                         {event.wheel.preciseX, -event.wheel.preciseY});
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return handle(event.tfinger);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return handle(event.key);
        case SDL_TEXTINPUT:
            return engine_.events().dispatch(TypedTextEvent{event.text.text});
        default:
            return;
        }
    }

    void handle(const SDL_WindowEvent& event) {
        exposed_ = true;
        if (event.event == SDL_WINDOWEVENT_MINIMIZED) {
            engine_.suspend();
        } else if (engine_.isSuspended() &&
                   (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED)) {
            pacer_.restart(Clock::now());
            engine_.resume();
        }
    }

    void handle(const SDL_TouchFingerEvent& event) {
        if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT)
            return;
        const int id = kMouseTouchId + 1 + static_cast<int>(event.fingerId & 0xffffff);
        const Vec2 position = fromWindow({event.x, event.y});
        if (event.type == SDL_FINGERMOTION)
            moves_[id] = position;
        else
            touch(event.type == SDL_FINGERDOWN ? Phase::Began : Phase::Ended, position, id);
    }

    void handle(const SDL_KeyboardEvent& event) {
        const bool back = event.keysym.sym == SDLK_ESCAPE || event.keysym.sym == SDLK_AC_BACK;
        if (!back || !event.repeat)
            engine_.input().key({back ? "back" : text::lowered(SDL_GetKeyName(event.keysym.sym)),
                                 event.type == SDL_KEYDOWN ? KeyEvent::Phase::Down : KeyEvent::Phase::Up});
    }

    void touch(Phase phase, Vec2 position, int id) {
        // A finger gets to where it is lifted before it lifts; hovering before a press means nothing.
        if (const auto move = moves_.extract(id); move && phase == Phase::Ended)
            engine_.input().touch(Phase::Moved, move.mapped(), id);
        engine_.input().touch(phase, position, id);
    }

    void flushMoves() {
        for (const auto& [id, position] : std::exchange(moves_, {}))
            engine_.input().touch(Phase::Moved, position, id);
    }

    [[nodiscard]] Vec2 fromMouse(int x, int y) const {
        const Size size = window_.windowSize();
        return fromWindow({x / size.width, y / size.height});
    }

    [[nodiscard]] Vec2 fromWindow(Vec2 shareOfWindow) const {
        const Vec2 share = window_.toPicture(shareOfWindow);
        const Bounds screen = engine_.viewport().screen();
        return screen.topLeft() + Vec2{share.x * screen.width(), share.y * screen.height()};
    }

    Engine& engine_;
    WindowHost& window_;
    /// A sleeping game hears a signal at the end of its wait: a suspended one waits a quarter of a second at
    /// most, a still one `StepPacer::kLongestSleep`.
    const ExitSignals& signals_;
    StepPacer pacer_;
    /// Where each finger has got to; only the last move of a frame is passed on.
    std::map<int, Vec2> moves_;
    Batch shown_;
    Batch next_;
    bool exposed_ = true;
};

} // namespace

void runMainLoop(Engine& engine, WindowHost& window, std::chrono::steady_clock::time_point firstFrame,
                 const ExitSignals& signals) {
    engine.events().dispatch(SystemEvent{SystemEvent::Type::Start});
    MainLoop(engine, window, firstFrame, signals).run();
    engine.exit();
}

} // namespace mw
