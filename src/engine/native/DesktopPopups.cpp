/*
 * Stands in for a phone's store page, mail composer, share sheet and photo library with what a
 * desktop offers. Addresses go to the host's browser or mail program, while a page shipped with
 * the game can also open in a web view on a sheet above the scene. Sharing uses the same kind of
 * sheet: its confirming button saves the picture, copies the text and reports on both in an alert.
 * The wording is asked for again at each use, so a change of language shows in the next sheet.
 */
#include "engine/native/DesktopPopups.h"

#include "base/Text.h"
#include "engine/Engine.h"
#include "engine/native/Dialogs.h"
#include "engine/native/Host.h"
#include "engine/native/Panel.h"
#include "engine/render/Textures.h"
#include "engine/scene/Image.h"
#include "engine/scene/Scene.h"
#include "engine/system/Encoding.h"
#include "engine/time/WallClock.h"
#include "engine/web/ShippedPages.h"
#include "engine/web/WebView.h"

#include <fmt/chrono.h>

#include <ctime>

namespace mw {
namespace {

constexpr double kPageHeight = 330;
constexpr double kPreviewHeight = 170;

/// A panel that its buttons and the back key close.
class Sheet final : public Panel {
public:
    using Panel::Panel;

    /// The back key presses the first.
    void closeWith(const std::vector<std::string>& labels, std::function<void(std::size_t)> onClose = {}) {
        onClose_ = std::move(onClose);
        addButtons(labels, [this](std::size_t button) { close(button); });
    }

private:
    // Back counts as the first button, so the first label given to `closeWith` has to be the one
    // that declines or merely closes.
    void onBack() override { close(0); }
    // The sheet leaves the overlay before the callback runs, so an alert that the callback opens
    // doesn't have to share the screen with it.
    void close(std::size_t button) {
        removeSelf();
        if (onClose_)
            onClose_(button);
    }

    std::function<void(std::size_t)> onClose_;
};

// Keeps the text between tags and drops the tags themselves. "<p>Hi<br>you</p>" becomes "Hi", a
// line break, "you" and another line break. Tags are matched in lower case only.
std::string plainText(std::string_view html) {
    std::string plain;
    while (!html.empty()) {
        const std::size_t open = std::min(html.find('<'), html.size());
        plain += html.substr(0, open);
        html.remove_prefix(open);
        if (html.starts_with("<br") || html.starts_with("</p>"))
            plain += '\n';
        // A tag that is never closed swallows the rest of the text. When no text is left, `size()
        // - 1` wraps round to the largest value and adding 1 brings it back to 0, so nothing is
        // removed and the loop ends.
        html.remove_prefix(std::min(html.find('>'), html.size() - 1) + 1);
    }
    // "&amp;" has to come last: "&amp;lt;" then ends as the literal "&lt;", where the opposite
    // order would turn it into "<".
    return text::replaced(text::replaced(text::replaced(plain, "&lt;", "<"), "&gt;", ">"), "&amp;", "&");
}

// Trimming removes the joining line break when the message or the address is missing, and leaves
// an empty string when both are, which `handOver` takes as nothing to copy.
std::string sharedText(const ShareItems& items) {
    return std::string(text::trimmed(items.message + '\n' + items.url));
}

} // namespace

bool DesktopPopups::openURL(const std::string& url) {
    const Url address = Url::parse(url);
    if (!isShipped(address))
        return engine_.host().openURL(url);
    // A shipped address that matches no installed page gives false here and is never passed on to
    // the host.
    const auto page = findShipped(engine_.files(), address, options_.texts().language);
    return page && (engine_.host().openURL(fileUrl(*engine_.files().path(*page))) || showInWindow(url));
}

bool DesktopPopups::showStorePage(const StoreApp& app, std::string_view) {
    // The identifier is escaped because it becomes part of an address.
    const std::string url = text::replaced(options_.storePage, "{app}", encoding::urlEscape(app.bundleID));
    return Url::parse(url).isWeb() ? openURL(url) : showInWindow(url);
}

bool DesktopPopups::showInWindow(const std::string& url) {
    const Texts texts = options_.texts();
    // Looked up before anything is built, so a missing page returns false without leaving an empty
    // sheet on the screen.
    if (!findShipped(engine_.files(), Url::parse(url), texts.language))
        return false;
    const auto page = std::make_shared<WebView>(
        engine_, WebView::Options{.area = Bounds::at({}, {Panel::kInnerWidth, kPageHeight}),
                                  .language = texts.language});
    const auto sheet = engine_.scene().overlay().add<Sheet>(engine_);
    // Rows stack in the order they are added, so the page goes in before `closeWith` puts the
    // button beneath it.
    sheet->addRow(page);
    sheet->closeWith({texts.close});
    page->request(url);
    return true;
}

bool DesktopPopups::canComposeMail() {
    return engine_.host().canOpenURL("mailto:");
}

bool DesktopPopups::composeMail(const MailOptions& mail) {
    std::vector<std::string> recipients;
    for (const std::string& address : mail.to)
        recipients.push_back(text::replaced(encoding::urlEscape(address), "%40", "@"));
    const std::string body = mail.isBodyHtml ? plainText(mail.body) : mail.body;
    // Line breaks in a "mailto" body are written as a carriage return and a line feed, and must be
    // converted before escaping, which would hide them.
    return engine_.host().openURL(fmt::format("mailto:{}?subject={}&body={}", text::join(recipients, ","),
                                              encoding::urlEscape(mail.subject),
                                              encoding::urlEscape(text::replaced(body, "\n", "\r\n"))));
}

void DesktopPopups::showShareSheet(ShareItems items, std::function<void(bool)> onClose) {
    const Texts texts = options_.texts();
    const auto sheet = engine_.scene().overlay().add<Sheet>(engine_);
    sheet->addTitle(texts.shareTitle);
    if (items.image) {
        if (const auto picture = engine_.textures().loadExact(items.image->filename, items.image->baseDir)) {
            (*picture)->enableMipmaps();
            const auto preview = std::make_shared<Image>(*picture);
            // The smaller ratio keeps the picture within both limits without distorting it. At a
            // height of 850 the second ratio is 170 / 850 = 0.2. Nothing caps the scale at 1, so a
            // small picture is enlarged.
            preview->setScale(
                std::min(Panel::kInnerWidth / preview->width(), kPreviewHeight / preview->height()));
            sheet->addRow(preview);
        }
    }
    sheet->addMessage(items.message);
    // Cancel comes first because the back key presses button 0. The items are moved into the
    // callback, so the sheet must have taken its picture and message from them by now.
    sheet->closeWith({texts.cancel, texts.shareConfirm},
                     [this, items = std::move(items), onClose = std::move(onClose)](std::size_t button) {
                         // The caller hears true only if the second button was pressed and
                         // everything offered was handed over.
                         const bool shared = button == 1 && handOver(items);
                         if (onClose)
                             onClose(shared);
                     });
}

bool DesktopPopups::handOver(const ShareItems& items) {
    const Texts texts = options_.texts();
    std::vector<std::string> report;
    // Each part that fails turns this false, but the other part is still tried and gets its own
    // line in the report.
    bool complete = true;
    if (items.image) {
        const auto saved = saveToPhotoLibrary(*items.image);
        report.push_back(saved ? texts.pictureSaved + '\n' + saved->string() : texts.pictureNotSaved);
        complete = saved.ok();
    }
    if (const std::string text = sharedText(items); !text.empty()) {
        const bool copied = engine_.host().copyText(text);
        report.push_back(copied ? texts.textCopied : texts.textNotCopied);
        complete = complete && copied;
    }
    engine_.dialogs().showAlert(
        {.title = texts.shareTitle, .message = text::join(report, "\n\n"), .buttons = {texts.close}});
    return complete;
}

Result<std::filesystem::path> DesktopPopups::saveToPhotoLibrary(const StoredFile& picture) {
    // The picture is read before the folder is looked up, so an unreadable picture is the failure
    // reported when both are at fault.
    const auto bytes = engine_.files().read(picture.filename, picture.baseDir);
    if (!bytes)
        return Failure{"Cannot read the picture " + picture.filename};
    const std::filesystem::path folder = engine_.host().picturesFolder();
    if (folder.empty())
        return Failure{"There is no pictures folder"};

    // A second `Files` whose documents folder is the pictures folder lets the usual existence
    // check and write work there.
    Files library({.documents = folder});
    // A clock that reads no calendar time has no date to give the picture, and its name does without one.
    std::string stem(text::trimmed(options_.appName));
    std::tm local{};
    // Gives a name such as "Game 2024-05-06 07.08.09", with dots because some file systems refuse
    // colons. Trimming drops the leading space left by an empty application name.
    if (const auto now = calendarSeconds(engine_.wallClock().now()); now && localtime_r(&*now, &local))
        stem = text::trimmed(fmt::format("{} {:%Y-%m-%d %H.%M.%S}", options_.appName, local));
    const std::string extension = std::filesystem::path(picture.filename).extension();
    std::string name = stem + extension;
    // A second picture within the same second gets " (2)" before its extension, the next " (3)",
    // so an earlier one isn't overwritten.
    for (int copy = 2; library.exists(name, Directory::Documents); ++copy)
        name = fmt::format("{} ({}){}", stem, copy, extension);

    if (const FileStatus written = library.write(name, Directory::Documents, *bytes); !written)
        return Failure{fmt::format("Cannot write to {}: {}", folder.string(), written.error.message())};
    return folder / name;
}

} // namespace mw
