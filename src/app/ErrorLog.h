#pragma once

#include "base/Signal.h"

#include <string>
#include <utility>
#include <vector>

namespace mw {
class Engine;
}

namespace mw::app {

/// Prints every error report, and holds back a copy of those that come before analytics listens. Storage lies
/// beneath analytics, so a damaged save is found before anybody could be told.
class ErrorLog {
public:
    explicit ErrorLog(Engine& engine);
    ErrorLog(const ErrorLog&) = delete;
    ErrorLog& operator=(const ErrorLog&) = delete;

    /// Reports the copies again, now that analytics hears them, and keeps no more.
    void reportEarlyErrors();

private:
    Engine& engine_;
    std::vector<std::pair<std::string, bool>> early_;
    Subscription listening_;
};

} // namespace mw::app
