#pragma once

#include "engine/scene/Group.h"
#include "zmlibrary/core/ZMGameObject.h"
#include "zmlibrary/style/TextStyles.h"

namespace mw {
class WebView;
struct PageRequest;
} // namespace mw

namespace mw::zm {

struct LibraryServices;

/// One web page over the whole screen, under a title and a close button. It is on no stack. It also closes
/// on the back key and, with an alert, when its page can't be had.
class ZMContentWebview final : public Group, public ZMGameObject {
public:
    struct Config {
        std::string title;
        TextStyle titleStyle{std::string(kSystemFont), 20, kWhite};
        std::string link;
        /// Whether an address may load; without it all do.
        std::function<bool(ZMContentWebview&, const PageRequest&)> urlRequestListener;
        /// Called once, when the view has stopped; this is where to remove it.
        std::function<void(ZMContentWebview&)> onClose;
    };

    /// Builds one on top of the stage and starts it.
    static ZMContentWebview& open(const LibraryServices& services, Config config);

    ZMContentWebview(const LibraryServices& services, Config config);

    void finish() { gameObject_stop(); }
    /// For a page that has a title of its own, such as one that the first page leads to.
    void setTitle(std::string title);
    /// For the request listener, whose page is still at work.
    void finishSoon();

private:
    void addHeader();
    bool onRequest(const PageRequest& request);

    void onStart() override;
    void onStop() override;

    const LibraryServices& services_;
    Config config_;
    std::shared_ptr<Text> title_;
    std::shared_ptr<WebView> page_;
};

} // namespace mw::zm
