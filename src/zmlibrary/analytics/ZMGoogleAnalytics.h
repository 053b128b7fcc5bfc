/// The bridge to the tracker of release builds.
#pragma once

#include "zmlibrary/analytics/AnalyticsTracker.h"

#include <memory>

namespace mw::zm {

struct CoreServices;

/// The native extension that talks to the analytics service.
class ZMNGoogleAnalytics : public AnalyticsTracker {};

namespace ZMGoogleAnalytics {

/// Where the tracker of a Microsoft build is provided to the loader, as an `AnalyticsTracker`.
inline constexpr std::string_view kMicrosoftTrackerPath = "zmlibrary.ZMWPWrappers.ZMGAWrapper";

/// Never null: without the extension, a tracker that drops every call.
[[nodiscard]] std::shared_ptr<AnalyticsTracker> load(const CoreServices& services);

} // namespace ZMGoogleAnalytics
} // namespace mw::zm
