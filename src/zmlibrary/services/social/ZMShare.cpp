/*
 * Shares a text or an image by the best way the device offers. share() checks the parameters at
 * once and leaves the work to the next tick, where shareNow builds the items and picks the share
 * sheet, a post on the social network or the phone platform's bridge. Only the post on the network
 * reports its outcome to the player, in an alert.
 */
#include "zmlibrary/services/social/ZMShare.h"

#include "base/Json.h"
#include "engine/native/Dialogs.h"
#include "zmlibrary/core/ZMBuildSettingsInfo.h"
#include "zmlibrary/core/ZMRequire.h"
#include "zmlibrary/services/LibraryServices.h"
#include "zmlibrary/services/social/ZMFB.h"
#include "zmlibrary/storage/ZMI18n.h"

namespace mw::zm {
namespace {

constexpr int kFirstIosWithShareSheet = 7;

// Without a message, the hashtags are left out as well. Otherwise they follow the translated text:
// "Play" with the tags fun and win becomes "Play #fun #win".
ShareItems itemsOf(const LibraryServices& services, ShareParams params) {
    ShareItems items{.service = params.serviceName,
                     .url = params.url.empty() ? services.links.maker : params.url,
                     .image = params.image};
    if (params.message.empty())
        return items;
    // emplace keeps a "store_name" that the caller has already given.
    params.messageOptions.values.emplace("store_name", services.i18n.t(services.fb.getStoreName()));
    items.message = services.i18n.t(params.message, params.messageOptions);
    for (const std::string& tag : params.hashtags)
        items.message += " #" + tag;
    return items;
}

void post(const LibraryServices& services, const ShareParams& params, const ShareItems& items) {
    const auto tellOutcome = [&services](const SocialEvent& event) {
        // An exchange that succeeded can still carry an error in its decoded body, so both are
        // checked.
        const bool failed = event.isError || (event.decoded && event.decoded->contains("error"));
        services.engine.dialogs().showAlert(
            {.title = "Facebook Share",
             .message = failed ? "Error sharing on Facebook" : "Facebook shared sucessfully.",
             .buttons = {"Ok"}});
    };
    // An image takes precedence over a wall post. A wall post needs a caption; without one, the
    // console gets a line and the player sees no alert.
    if (items.image)
        services.fb.postPhotoToUserAlbum(*items.image, {}, tellOutcome, {});
    else if (params.caption.empty())
        services.engine.console().print("Error :: ZMShare :: postToWall is missing field 'caption'");
    else
        services.fb.postToWall({.name = params.appName.empty() ? services.build.appName : params.appName,
                                .caption = params.caption,
                                .description = items.message,
                                .further = {{"link", items.url}}},
                               tellOutcome, {});
}

void shareNow(const LibraryServices& services, const ShareParams& params) {
    // The platform without a network post shares through its bridge, and nothing happens when the
    // loader has none.
    const ZMDevices& platform = services.platform;
    const ShareItems items = itemsOf(services, params);
    // iOS 6 and any simulator fall through to the network post, while Android needs no minimum
    // version.
    const bool hasSheet =
        platform.android || (platform.ios && platform.majorVersion >= kFirstIosWithShareSheet);
    if (hasSheet && !platform.simulator)
        services.popups.showShareSheet(items, {});
    else if (!platform.winphone)
        post(services, params, items);
    else if (const auto bridge = services.modules.require<ShareBridge>(ShareBridge::kModulePath))
        bridge->share(items);
}

} // namespace

void ZMShare::share(const LibraryServices& services, ShareParams params) {
    // These checks throw to the caller directly; from inside the timer the caller could no longer
    // catch them.
    if (params.message.empty() && !params.image)
        throw Error("[ERROR - ZMShare] Configure 'message' or 'image' on 'ZMShare params'.");
    if (params.image && params.image->filename.empty())
        throw Error("[ERROR - ZMShare] Image table must have fields 'filename' and 'baseDir'.");
    // The parameters move into the task, but services is held by reference and must still exist on
    // the next tick.
    services.timers.schedule(0ms, [&services, params = std::move(params)] { shareNow(services, params); })
        .detach();
}

} // namespace mw::zm
