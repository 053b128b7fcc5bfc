#pragma once

#include "zmlibrary/services/ZMContents/StylesheetRef.h"

#include <functional>
#include <optional>

namespace mw::zm {

struct BlockedVersionStylesheet;

/// An app's own look and words for the notice that it is too old.
struct BlockedVersionDefaults {
    StylesheetRef<BlockedVersionStylesheet> stylesheet{};
    std::string title = "This game is outdated,\n please update!";
    bool canClose = true;
};

/// For one showing of that notice. What is absent comes from the app's defaults.
struct BlockedVersionConfig {
    static constexpr std::string_view kPath =
        "zmlibrary.ZMContents.ZMContentBlockedVersion.ZMContentBlockedVersion";

    /// Gets "later" or "update" once the notice has closed.
    std::function<void(std::string_view choice)> callback{};
    /// The notice stops and removes its stack as it closes.
    bool finishStack = false;
    std::optional<bool> canClose{};
    std::optional<std::string> title{};
    std::optional<StylesheetRef<BlockedVersionStylesheet>> stylesheet{};
};

} // namespace mw::zm
