#pragma once

#include <chrono>

namespace mw {

class Engine;
class ExitSignals;
class WindowHost;

/// Raises the start event, runs the engine in the window until that is closed, the game asks to end or the
/// desktop signals it to (`signals`, made before the window, so that what came while the game was built
/// counts), and raises suspend and exit. A frame in which nothing changed is not drawn; a still game sleeps
/// until its next input or timer needs it, and a minimised one until it is restored. The game's time counts
/// from `firstFrame`, when the window first showed something (`StepPacer`).
void runMainLoop(Engine& engine, WindowHost& window, std::chrono::steady_clock::time_point firstFrame,
                 const ExitSignals& signals);

} // namespace mw
