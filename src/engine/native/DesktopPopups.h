#pragma once

#include "engine/native/Popups.h"

namespace mw {

class Engine;

/// A desktop has no store, share sheet or photo library. It has a page that tells about the app, a pictures
/// folder, a clipboard and, with luck, a browser and a mail program.
class DesktopPopups final : public Popups {
public:
    /// What the sheets say, in the player's language.
    struct Texts {
        /// Also chooses among the translations of a shipped page.
        std::string language = "en";
        std::string close = "Close";
        std::string cancel = "Cancel";
        std::string shareTitle = "Share";
        std::string shareConfirm = "Save and copy";
        /// The picture's path follows it.
        std::string pictureSaved = "The picture is saved as";
        std::string pictureNotSaved = "The picture could not be saved.";
        std::string textCopied = "The text is on the clipboard.";
        std::string textNotCopied = "The text could not be copied.";
    };

    struct Options {
        /// Begins the name of each saved picture.
        std::string appName;
        /// The address of an app's page; "{app}" in it stands for the bundle identifier.
        std::string storePage;
        /// Asked each time, since the player may change the language.
        std::function<Texts()> texts = [] { return Texts(); };
    };

    DesktopPopups(Engine& engine, Options options) : engine_(engine), options_(std::move(options)) {}

    /// A shipped page opens in the browser as its installed file or, without a browser, in the window.
    bool openURL(const std::string& url) override;

    bool canShowRatePopup() override { return true; }
    /// A shipped page opens in the window, any other in the browser.
    bool showStorePage(const StoreApp& app, std::string_view store) override;

    bool canComposeMail() override;
    /// A "mailto" address carries plain text only: markup is taken out and attachments are left behind.
    bool composeMail(const MailOptions& mail) override;

    /// Offers to save the picture and to copy the text, and then says where they went.
    void showShareSheet(ShareItems items, std::function<void(bool)> onClose) override;
    Result<std::filesystem::path> saveToPhotoLibrary(const StoredFile& picture) override;

private:
    bool showInWindow(const std::string& url);
    bool handOver(const ShareItems& items);

    Engine& engine_;
    Options options_;
};

} // namespace mw
