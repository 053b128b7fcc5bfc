#pragma once

#include "engine/native/Popups.h"
#include "engine/system/Translator.h"

namespace mw::zm {

struct LibraryServices;

struct ShareParams {
    /// A localisation key or a finished text. "store_name" is always among its values.
    std::string message;
    TranslateOptions messageOptions;
    std::optional<StoredFile> image;
    /// The maker's site when empty.
    std::string url;
    /// Of a post on the social network; the name is the app's when empty.
    std::string caption;
    std::string appName;
    /// Of Android's share popup.
    std::string serviceName;
    /// Without their "#".
    std::vector<std::string> hashtags;
};

/// How the second phone platform shares. It is provided to the loader as this type.
class ShareBridge {
public:
    static constexpr std::string_view kModulePath = "zmlibrary.ZMWPWrappers.WPShareWrapper";

    virtual ~ShareBridge() = default;
    virtual void share(const ShareItems& items) = 0;
};

namespace ZMShare {

/// Shares on the next tick, through the device's own sheet or else the social network.
/// It needs a message or an image.
void share(const LibraryServices& services, ShareParams params);

} // namespace ZMShare
} // namespace mw::zm
