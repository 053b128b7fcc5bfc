/*
 * Plays a game by script, without a window. Input goes straight to the engine and a frame is run
 * after it, so the game has had a tick to react before the call returns. Taps and drags are built
 * from the single touch steps, and waits are turned into counts of frames.
 */
#include "engine/desktop/Harness.h"

#include "base/Text.h"
#include "engine/input/Input.h"
#include "engine/native/Notifications.h"
#include "engine/render/Viewport.h"
#include "engine/system/EventBus.h"
#include "engine/time/WallClock.h"

namespace mw {
namespace {

/// Noon, UTC, on the first of June 2026.
constexpr WallTime kDefaultStart{Seconds{1'780'315'200}};

EngineOptions onVirtualClock(EngineOptions options) {
    options.now = options.now.value_or(kDefaultStart);
    return options;
}

// Rounds up to whole frames. The small subtraction absorbs floating-point error: a quotient of
// 3.0000000001 gives 3 frames, not 4.
int framesIn(Milliseconds time) {
    return static_cast<int>(std::ceil(time / kFrameTime - 1e-6));
}

} // namespace

Harness::Harness(EngineOptions options) : engine_(host_, onVirtualClock(std::move(options))) {
    // The folder is known only once the engine has been built, and the engine needs the host
    // first.
    host_.pictures = engine_.files().folder(Directory::Documents) / "Pictures";
}

void Harness::wait(Milliseconds time) {
    frames(framesIn(time));
}

void Harness::frames(int count) {
    // A tick may itself suspend the game. If the fourth of 10 does, 6 are left, and the wall clock
    // jumps over them in one go before due notifications are delivered.
    for (; count > 0 && !engine_.isSuspended(); --count)
        engine_.tick();
    if (count > 0) {
        engine_.wallClock().advance(kFrameTime * count);
        engine_.notifications().deliverDue();
    }
}

void Harness::down(Vec2 point, int finger) {
    engine_.input().touch(TouchEvent::Phase::Began, point, finger);
    frames();
}

void Harness::move(Vec2 point, int finger) {
    engine_.input().touch(TouchEvent::Phase::Moved, point, finger);
    frames();
}

void Harness::up(Vec2 point, int finger) {
    engine_.input().touch(TouchEvent::Phase::Ended, point, finger);
    frames();
}

void Harness::wheel(Vec2 point, double notches) {
    engine_.input().wheel(point, {0, notches});
    frames();
}

void Harness::type(const std::string& text) {
    engine_.events().dispatch(TypedTextEvent{text});
    frames();
}

void Harness::press(const std::string& keyName) {
    // Both phases arrive before the one frame, so the game gets the whole press within a single
    // tick.
    for (const KeyEvent::Phase phase : {KeyEvent::Phase::Down, KeyEvent::Phase::Up})
        engine_.input().key({keyName, phase});
    frames();
}

void Harness::tap(Vec2 point) {
    down(point);
    up(point);
}

void Harness::drag(Vec2 from, Vec2 to, Milliseconds time) {
    down(from);
    // At least one step, so that a drag of no duration still moves to its end before the finger
    // lifts.
    const int steps = std::max(1, framesIn(time));
    for (int step = 1; step <= steps; ++step)
        move(from + (to - from) * step / steps);
    up(to);
}

std::vector<Scene::ShownText> Harness::texts() {
    return engine_.scene().shownTexts(engine_.viewport().screen());
}

std::optional<Vec2> Harness::findText(std::string_view words) {
    std::optional<Vec2> topmost;
    // A later match replaces an earlier one, so this relies on texts() listing the topmost last.
    for (const Scene::ShownText& shown : texts())
        if (text::contains(shown.text, words))
            topmost = shown.center;
    return topmost;
}

Bitmap Harness::screenshot() {
    Bitmap picture = engine_.capture(engine_.scene(), engine_.viewport().screen());
    // Premultiplied colours are already what shows over a black window.
    for (std::size_t alpha = 3; alpha < picture.bytes.size(); alpha += 4)
        picture.bytes[alpha] = 255;
    return picture;
}

} // namespace mw
