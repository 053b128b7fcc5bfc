/// Where the program says things that are not meant for the player.
#pragma once

#include "base/Signal.h"

#include <string_view>

namespace mw {

/// Lines of text for the developer. The host sends them to the terminal; tests collect them.
class Console {
public:
    void print(std::string_view line) { onLine.emit(line); }

    Signal<std::string_view> onLine;
};

/// Lets a low layer report a failure to analytics, which lies above it and listens here.
class Diagnostics {
public:
    void reportError(std::string_view description, bool fatal = false) { onError.emit(description, fatal); }

    Signal<std::string_view, bool> onError;
};

} // namespace mw
