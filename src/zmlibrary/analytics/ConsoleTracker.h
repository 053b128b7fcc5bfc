#pragma once

#include "zmlibrary/analytics/AnalyticsTracker.h"

#include <memory>

namespace mw {
class Console;
}

namespace mw::zm {

/// The tracker of debug builds: it prints a line for each call and sends nothing.
[[nodiscard]] std::shared_ptr<AnalyticsTracker> newConsoleTracker(Console& console);

} // namespace mw::zm
