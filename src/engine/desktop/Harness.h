#pragma once

#include "engine/Engine.h"
#include "engine/EngineOptions.h"
#include "engine/desktop/OffscreenHost.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Scene.h"

namespace mw {

/// An engine off screen on a virtual clock, worked by a scripted player. Coordinates are content units.
class Harness {
public:
    /// The wall clock is virtual even when the options name no start for it.
    explicit Harness(EngineOptions options);

    [[nodiscard]] Engine& engine() { return engine_; }
    [[nodiscard]] OffscreenHost& host() { return host_; }

    /// Runs whole frames until this much time has passed, drawing nothing.
    /// While the game is suspended only the wall clock moves.
    void wait(Milliseconds time);
    void frames(int count = 1);

    /// Each of these runs one frame.
    void down(Vec2 point, int finger = 1);
    void move(Vec2 point, int finger = 1);
    void up(Vec2 point, int finger = 1);
    void wheel(Vec2 point, double notches);
    void type(const std::string& text);
    /// Presses and releases a key.
    void press(const std::string& keyName);
    void back() { press("back"); }

    void tap(Vec2 point);
    void tap(const Node& node) { tap(node.contentBounds().center()); }
    /// A whole touch, moving evenly from one point to the other.
    void drag(Vec2 from, Vec2 to, Milliseconds time = 300ms);

    [[nodiscard]] std::vector<Scene::ShownText> texts();
    /// The centre of the topmost visible text that contains `words`.
    [[nodiscard]] std::optional<Vec2> findText(std::string_view words);
    /// The whole screen, dialogs included.
    [[nodiscard]] Bitmap screenshot();

private:
    OffscreenHost host_;
    Engine engine_;
};

} // namespace mw
