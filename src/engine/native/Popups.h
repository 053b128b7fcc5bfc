/// The places outside the game that a device can take the player to.
#pragma once

#include "base/Error.h"
#include "engine/system/Files.h"

#include <functional>
#include <vector>

namespace mw {

/// One of the game's files.
struct StoredFile {
    std::string filename;
    Directory baseDir = Directory::Temporary;

    friend bool operator==(const StoredFile&, const StoredFile&) = default;
};

/// An app, by its identifier in each store.
struct StoreApp {
    std::string appleID;
    std::string bundleID;
    std::string nookAppEAN;
};

struct MailOptions {
    std::vector<std::string> to;
    std::string subject;
    std::string body;
    bool isBodyHtml = false;
    std::vector<StoredFile> attachment;
};

struct ShareItems {
    /// The one service to offer; empty leaves the choice to the player.
    std::string service;
    std::string message;
    std::string url;
    std::optional<StoredFile> image;
};

/// `DesktopPopups` is the desktop's; a port or a test installs its own among the extensions.
/// Whatever answers true has really opened.
class Popups {
public:
    virtual ~Popups() = default;

    /// Also takes the "resource://" address of a shipped page.
    virtual bool openURL(const std::string& url) = 0;

    [[nodiscard]] virtual bool canShowRatePopup() = 0;
    /// `store` names the one store to use: "apple", "google" or "amazon".
    virtual bool showStorePage(const StoreApp& app, std::string_view store) = 0;

    [[nodiscard]] virtual bool canComposeMail() = 0;
    virtual bool composeMail(const MailOptions& mail) = 0;

    /// `onClose` may be empty; it hears whether the player went through with it.
    virtual void showShareSheet(ShareItems items, std::function<void(bool shared)> onClose) = 0;
    /// Copies a picture into the player's photo library, never over an earlier one, and says where it is.
    virtual Result<std::filesystem::path> saveToPhotoLibrary(const StoredFile& picture) = 0;
};

} // namespace mw
