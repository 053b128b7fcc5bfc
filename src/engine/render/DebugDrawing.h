/// Ways of drawing the screen that show how it is made.
#pragma once

#include "base/Geometry.h"
#include "base/Signal.h"

namespace mw {

class Batch;
class EventBus;

/// Sent on the event bus to choose one. `Wireframe` shows only the edges of the triangles, and `Hybrid` adds
/// the outlines of the physics bodies to the usual picture.
enum class DrawMode { Default, Wireframe, Hybrid };

/// Asks for the corners of each physics body, in content coordinates.
struct BodyOutlinesEvent {
    std::vector<std::vector<Vec2>>& outlines;
};

class DebugDrawing {
public:
    explicit DebugDrawing(EventBus& events);

    /// Turns a finished picture into that of the chosen mode.
    void apply(Batch& batch) const;

private:
    EventBus& events_;
    DrawMode mode_ = DrawMode::Default;
    Subscription choices_;
};

} // namespace mw
