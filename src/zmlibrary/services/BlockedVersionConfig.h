#pragma once

#include <functional>
#include <string_view>

namespace mw::zm {

/// The configuration of the notice that the app is too old.
struct BlockedVersionConfig {
    static constexpr std::string_view kPath =
        "zmlibrary.ZMContents.ZMContentBlockedVersion.ZMContentBlockedVersion";

    /// Gets "later" or "update" once the notice has closed.
    std::function<void(std::string_view choice)> callback{};
    /// The notice stops and removes its stack as it closes.
    bool finishStack = false;
    bool canClose = true;
};

} // namespace mw::zm
