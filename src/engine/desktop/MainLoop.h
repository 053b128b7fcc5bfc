#pragma once

namespace mw {

class Engine;
class WindowHost;

/// Raises the start event, runs the engine in the window until that is closed, the game asks to end or the
/// desktop signals it to (`ExitSignals`), and raises suspend and exit. A frame in which nothing changed is
/// not drawn, and a minimised game sleeps.
void runMainLoop(Engine& engine, WindowHost& window);

} // namespace mw
